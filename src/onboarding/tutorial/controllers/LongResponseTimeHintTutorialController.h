#pragma once

#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"

namespace Velquor {

/// Reassures the learner while the character's reply takes long.
class LongResponseTimeHintTutorialController : public BaseTutorialHintController {
public:
    static constexpr float SHOW_AFTER_NOT_FINISHED_FOR = 5;

    static inline Event<> OnLongResponseTimeHintShown;
    static inline Event<> OnLongResponseTimeHintHidden;

    using BaseTutorialHintController::BaseTutorialHintController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::LongResponseTimeHint; }

private:
    void Bind(ConversationController& conversation) override;
    void Reset() override;

    void HandleLoadingChanged(bool isLoading);

    Timer _waiting;
    /// While the learner looks at what was recognised, the reply is held back on purpose.
    bool _isWaitingPaused = false;
};

}  // namespace Velquor
