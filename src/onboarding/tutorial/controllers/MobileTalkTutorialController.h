#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Explains the talk button after a press that was let go too soon to be sent, unless the learner cancelled it. A press
/// that was held and still gave nothing is told of by what went wrong, not by this.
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

    void HandleTooShort();

    Timer _shown;
    bool _wasCanceledByUser = false;
};

}  // namespace Velquor
