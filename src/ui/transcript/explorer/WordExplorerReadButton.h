#pragma once

#include "ui/common/animation/TextAnimationHelper.h"
#include "ui/conversation/response/ReadTextButtonUI.h"

namespace Velquor {

class AssistantVoiceController;

/// Reads the explored text with the assistant's voice: once by itself when the popup opens, and slower from then on.
/// One text of the popup glows meanwhile.
class WordExplorerReadButton : public ReadTextButtonUI {
public:
    void Initialize(Ref<AssistantVoiceController> voice) { _assistantVoiceController = voice; }
    /// Stays silent while another voice, or the learner, is speaking.
    void OnOpened();
    void OnClosed();

    float GetCurrentPlaybackFraction() const;

protected:
    void Describe(Fields& fields) override;
    void Created() override;
    std::string MissingComponentsText() const override {
        return "WordExplorerReadTextButton is missing required references";
    }

    /// The phonetics of a word, or the phrase that is read. Each kind names these fields after its text.
    Ref<TextField> highlightedText;
    /// Without one, the colour that the text has.
    std::optional<Color> defaultColor;
    Color highlightColor = Color::White();

private:
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() override;
    UtteranceId SpeakText(const std::string& text) override;
    void OnHandleSpeechPlaybackStartedFollowUp() override { Highlight(true); }
    void OnHandleSpeechPlaybackFinishedFollowUp() override { Highlight(false); }

    /// For a button that is not told which text glows.
    virtual Ref<TextField> DefaultHighlightedText() const { return textToRead; }
    void Highlight(bool on);

    Ref<AssistantVoiceController> _assistantVoiceController;
    std::optional<TextAnimationHelper> _textAnimationHelper;
};

class WordExplorerReadWordButton : public WordExplorerReadButton {
    void Describe(Fields& fields) override;
    /// A word's phonetics glow, and the button needs them.
    Ref<TextField> DefaultHighlightedText() const override;
    void OnSpeakText() override;
};

class WordExplorerReadPhraseButton : public WordExplorerReadButton {
    void Describe(Fields& fields) override;
    void OnSpeakText() override;
};

}  // namespace Velquor
