#pragma once

// A button that has a voice read a text, and stops it again. A subclass says which voice, and how it speaks. The
// template reading/ReadButton has the looks; its comment shows the line that adds the subclass. Main thread.

#include "ui/common/buttons/ReadAloudCycle.h"
#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

class SpeechSynthesisController;

class ReadTextButtonUI : public ContextButtonUI {
public:
    /// A click is about to start the reading of this number, counted from 1.
    Event<int> OnReadTextTriggered;

    bool IsPlaying() const { return _cycle.IsPlaying(); }
    void StopIfPlaying();

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    std::string MissingComponentsText() const override { return "ReadTextButtonUI cannot find required components"; }

    Ref<TextField> textToRead;

    /// `SpeakText` sees the count before its reading, and the two calls after it the new count.
    int _timesPlayed = 0;

private:
    using State = ReadAloudCycle::State;

    virtual Ref<SpeechSynthesisController> GetSpeechSynthesisController() = 0;
    /// Every click that is not ignored, also one that stops.
    virtual void OnButtonClicked() {}
    /// Queues the reading. The button follows that utterance alone.
    virtual UtteranceId SpeakText(const std::string& text) = 0;
    virtual void OnButtonClickedFollowUp() {}
    virtual void OnSpeakText() {}
    virtual void OnHandleSpeechPlaybackStartedFollowUp() {}
    virtual void OnHandleSpeechPlaybackFinishedFollowUp() {}

    void HandleButtonClicked();
    Task<> Read();
    void Show(State state);

    Ref<Graphic> iconPlay;
    Ref<Graphic> iconStop;

    ReadAloudCycle _cycle{{.show = [this](State state) { Show(state); },
                           .started = [this] { OnHandleSpeechPlaybackStartedFollowUp(); },
                           .finished = [this] { OnHandleSpeechPlaybackFinishedFollowUp(); }}};
};

}  // namespace Velquor
