#pragma once

#include "app/managers/VrManager.h"
#include "onboarding/tutorial/hints/TutorialHintUI.h"

namespace Velquor {

/// A visual on one of the headset's controllers.
class TutorialVrControlsHintUI : public TutorialHintUI {
public:
    VrManager::Hand GetHand() const { return belongsToHand; }

private:
    void Describe(Fields& fields) override;

    VrManager::Hand belongsToHand = VrManager::Hand::Right;
};

}  // namespace Velquor
