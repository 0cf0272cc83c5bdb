#pragma once

#include "ui/common/animation/TextAnimationHelper.h"
#include "ui/common/buttons/ReadAloudCycle.h"

namespace Velquor {

class AssistantVoiceController;
class ButtonUI;
class Graphic;

/// Reads the explored text with the assistant's voice: once by itself when the popup opens, and slower from then on.
/// One text of the popup glows meanwhile. Main thread.
class WordExplorerReadButton : public Component {
public:
    /// The reading of this number is about to start, counted from 1 since the popup opened.
    Event<int> OnReadTextTriggered;

    void Initialize(Ref<AssistantVoiceController> voice) { _assistantVoiceController = voice; }
    /// Stays silent while another voice, or the learner, is speaking.
    void OnOpened();
    void OnClosed();

    bool IsPlaying() const { return _cycle.IsPlaying(); }
    float GetCurrentPlaybackFraction() const;
    float GetPlaybackSpeedModifier() const;

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    /// The text that glows while the voice plays, and its two colours.
    struct Highlighted {
        Ref<TextField> text;
        Color defaultColor;
        Color highlightColor;
    };

    Ref<TextField> textToRead;

private:
    using State = ReadAloudCycle::State;

    virtual Highlighted HighlightedText() const = 0;
    /// When the highlighter could not be made before a press: whether its text needs a frame to be laid out.
    virtual bool WaitsAFrameForTheHighlighter() const = 0;
    virtual const char* HighlighterMissingText() const = 0;
    virtual void ReportReading(const std::string& targetLanguage) const = 0;

    Task<> HandleButtonClicked();
    Task<> Read();
    void StopIfPlaying();
    void ResetButtonState();
    void Show(State state);
    void Highlight(bool on);

    Ref<Graphic> iconPlay;
    Ref<Graphic> iconStop;
    Ref<Graphic> backgroundImage;
    Ref<Graphic> loadingSpinnerImage;
    Color activeBackgroundColor = Color::White();
    Color activeForegroundColor = Color::White();
    Color defaultBackgroundColor = Color::White();
    Color defaultForegroundColor = Color::White();
    Ref<ButtonUI> button;

    Ref<AssistantVoiceController> _assistantVoiceController;
    int _timesPlayed = 0;
    std::optional<TextAnimationHelper> _textAnimationHelper;
    ReadAloudCycle _cycle{{.show = [this](State state) { Show(state); },
                           .started = [this] { Highlight(true); },
                           .finished = [this] { Highlight(false); }}};
};

class WordExplorerReadWordButton : public WordExplorerReadButton {
    void Describe(Fields& fields) override;
    Highlighted HighlightedText() const override;
    bool WaitsAFrameForTheHighlighter() const override { return false; }
    const char* HighlighterMissingText() const override {
        return "Phonetic text animation helper not initialized, and sceneobject not active";
    }
    void ReportReading(const std::string& targetLanguage) const override;

    Ref<TextField> phoneticText;
    Color phoneticDefaultColor = Color::White();
    Color phoneticHighlightColor = Color::White();
};

class WordExplorerReadPhraseButton : public WordExplorerReadButton {
    void Describe(Fields& fields) override;
    Highlighted HighlightedText() const override;
    bool WaitsAFrameForTheHighlighter() const override { return true; }
    const char* HighlighterMissingText() const override {
        return "Text animation helper not initialized, and sceneobject not active";
    }
    void ReportReading(const std::string& targetLanguage) const override;

    Color textDefaultColor = Color::White();
    Color textHighlightColor = Color::White();
};

}  // namespace Velquor
