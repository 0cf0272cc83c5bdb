#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Shows that the globe can be turned, once for each city list, until the learner touches it.
class EarthInteractionHintTutorialController : public BaseTutorialHintController {
public:
    static constexpr float SHOW_AFTER_NO_INTERACTION_FOR = 3;

    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::EarthInteractionHint; }

private:
    Timer _waiting;
};

}  // namespace Velquor
