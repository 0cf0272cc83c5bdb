/*
 * Has the robot speak one line and moves on once the line or the learner is done. Progress goes
 * from Revealing to Revealed, by a click or by the end of the speech, and then to Ending, after
 * which clicks and speech callbacks are ignored.
 */
#include "onboarding/intro/steps/RobotSpeakTextIntroStep.h"

#include "app/GameManager.h"
#include "onboarding/intro/IntroController.h"
#include "services/audio/AudioManager.h"
#include "services/localization/Localizor.h"
#include "world/robot/Robot.h"

namespace Velquor {
namespace {

constexpr float PAUSE_AFTER_INTERRUPTION = 0.25f;

}  // namespace

void RobotSpeakTextIntroStep::BeginStep() {
    // Runs before the text is resolved, so changes it makes to the context variables still count.
    if (_line.onBegin) _line.onBegin();
    if (!ResolveText()) {
        End();
        return;
    }
    // The callback may come when the step is gone, hence the check of the reference.
    _controller->GetRobot()->Speak(_line.text, [step = Ref<RobotSpeakTextIntroStep>(this)] {
        if (step) step->HandleLineEnded();
    });
}

bool RobotSpeakTextIntroStep::ResolveText() {
    if (!_line.text.empty()) return true;
    if (_line.localizationKey.empty()) {
        Log::Error("RobotSpeakTextIntroStep: Text to speak is not set");
        return false;
    }
    _line.text = Localizor::Text("Tutorial", _line.localizationKey, _controller->GetContextVariables());
    if (_line.text.empty()) Log::Error("RobotSpeakTextIntroStep: Text to speak is empty");
    return !_line.text.empty();
}

void RobotSpeakTextIntroStep::HandleLineEnded() {
    if (_progress == Progress::Ending) return;
    _progress = Progress::Revealed;
    // A line that was never heard can still be read.
    if (_controller->GetRobot()->IsSynthesizing()) IntroController::OnRobotStartSpeaking.Raise(_line.text);

    if (_line.autoEndStep) {
        End();
    } else {
        _controller->TriggerShowContinueHint();
    }
}

// While a line is spoken, the first click reveals its text. The second stops the voice, if it
// still speaks, and goes on after 0.25 s. During synthesis of an unrevealed line, a click only
// makes its sound.
void RobotSpeakTextIntroStep::HandleSkip() {
    if (_progress == Progress::Ending) return;
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
    if (_progress == Progress::Revealed) {
        End(_controller->GetRobot()->IsSpeaking());
    } else if (!_controller->GetRobot()->IsSynthesizing()) {
        _controller->TriggerSkipTextReveal();
        _progress = Progress::Revealed;
    }
}

Task<> RobotSpeakTextIntroStep::End(bool interruptsRobot) {
    // Set before StopSpeaking and the pause, so neither a callback nor another click can end the
    // step again.
    _progress = Progress::Ending;
    _controller->TriggerHideContinueHint();
    if (interruptsRobot) {
        _controller->GetRobot()->StopSpeaking();
        co_await Seconds(PAUSE_AFTER_INTERRUPTION);
    }
    EndStep();
}

}  // namespace Velquor
