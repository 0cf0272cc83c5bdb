#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Offers advice after each of the character's lines, for as long as the learner has not been understood.
class SpeechNotRecognizedHintTutorialController : public BaseTutorialHintController {
public:
    static constexpr float SHOW_DELAY = 1;
    static constexpr float HIDE_AFTER_DELAY = 3;

    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::SpeechNotRecognizedHint; }

private:
    void Bind(ConversationController& conversation) override;
    void Reset() override;

    Task<> ShowAfterDelay();

    Timer _shown;
    bool _wasNotRecognized = false;
};

}  // namespace Velquor
