#pragma once

#include "onboarding/intro/steps/BaseIntroStep.h"

namespace Velquor {

/// The robot says one line. A first click shows all of it, and the next one goes on.
class RobotSpeakTextIntroStep : public BaseIntroStep {
public:
    struct Line {
        /// Spoken as it is. Without it, the key is looked up and its variables are filled in.
        std::string text;
        std::string localizationKey;
        /// The step does not wait for a click once the line has been spoken.
        bool autoEndStep = false;
        std::function<void()> onBegin;
    };

    RobotSpeakTextIntroStep(Ref<IntroController> controller, Line line)
        : BaseIntroStep(controller), _line(std::move(line)) {}

    /// These two count until the step begins.
    void SetTextToSpeak(std::string text) { _line.text = std::move(text); }
    void SetTextToSpeakLocalizationKey(std::string key) { _line.localizationKey = std::move(key); }

    void BeginStep() override;
    void HandleSkip() override;
    void HandleClickAnywhere() override { HandleSkip(); }

private:
    enum class Progress { Revealing, Revealed, Ending };

    bool ResolveText();
    void HandleLineEnded();
    Task<> End(bool interruptsRobot = false);

    Line _line;
    Progress _progress = Progress::Revealing;
};

}  // namespace Velquor
