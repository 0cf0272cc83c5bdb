#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Reassures the learner while the character's voice is slow to arrive.
class LongSynthesisHintTutorialController : public BaseTutorialHintController {
public:
    static constexpr float SHOW_AFTER_NOT_FINISHED_FOR = 3;

    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::LongSynthesisHint; }

private:
    void Bind(ConversationController& conversation) override;
    void Reset() override;

    Timer _synthesis;
};

}  // namespace Velquor
