#pragma once

#include "engine/text/TextAnimator.h"
#include "onboarding/intro/screens/IntroPanelUI.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

class IntroController;
class TextLocalizationFixer;

/// Shows the robot's line, each word as it is spoken. It stays up from the first line until the robot leaves.
class IntroSpeechBubbleUI : public IntroPanelUI {
public:
    /// Lets the rest of the line drop in at once.
    void SkipReveal();
    bool IsRevealing() const { return _isRevealing; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void StartLine(const std::string& text);
    void RevealWord(const WordSpeakInfo& word);
    void RevealUpTo(int end);
    void DropIn(int index);
    void FinishLine();
    int LineLength() const;

    /// Its talk. The bubble reads nothing from it, since the talk's events are static.
    Ref<IntroController> introController;
    Ref<TextField> speechText;

    Ref<TextLocalizationFixer> _textLocalizationFixer;
    std::optional<TextAnimator> _textAnimator;
    std::string _currentLanguageCode;
    int _revealedUntilIndex = 0;
    bool _isRevealing = false;
};

}  // namespace Velquor
