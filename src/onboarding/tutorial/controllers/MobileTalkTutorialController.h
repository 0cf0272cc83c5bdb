#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Explains the talk button after a press that gave nothing, unless the learner cancelled it.
class MobileTalkTutorialController : public BaseTutorialHintController {
public:
    static constexpr float SHOW_DURATION = 3;

    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::MobileControlsTalk; }

private:
    void Bind(ConversationController& conversation) override;
    void Reset() override;

    void HandleNothingHeard();

    Timer _shown;
    bool _wasCanceledByUser = false;
};

}  // namespace Velquor
