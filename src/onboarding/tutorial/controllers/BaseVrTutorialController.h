#pragma once

#include "app/managers/VrManager.h"
#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// A hint about the headset's controllers, which is drawn on the dominant hand.
class BaseVrTutorialController : public BaseTutorialHintController {
public:
    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void Show(bool playSound) override;

private:
    void HandleDominantHandChanged(VrManager::Hand newDominantHand);
};

}  // namespace Velquor
