/*
 * Declares the talk hint's controller, whose state is two timers and two flags.
 */
#pragma once

#include "onboarding/tutorial/controllers/BaseVrTutorialController.h"

namespace Velquor {

/// Points out the controller's talk button until the learner has had something sent.
class VrTalkTutorialController : public BaseVrTutorialController {
public:
    static constexpr float SHOW_AFTER_NOT_TALKING_FOR = 5;
    // Seconds since speech detection last started or stopped.
    static constexpr float SHOW_AGAIN_AFTER = 3;

    using BaseVrTutorialController::BaseVrTutorialController;

    void OnAwake() override;
    void OnUpdate() override;
    TutorialHintType GetTutorialType() const override { return TutorialHintType::VrControlsTalk; }

private:
    void Bind(ConversationController& conversation) override;
    void Reset() override;

    void SetTalking(bool talking);

    // Starts when the character finishes the first line that isn't a repeat.
    Timer _sinceFirstLine;
    Timer _sinceLastPress;
    // Blocks the hint until Reset.
    bool _hasSpoken = false;
    bool isTalking = false;
};

}  // namespace Velquor
