#pragma once

// A button that has a voice read a text, and stops it again. A subclass says which voice, and how it speaks. The
// template reading/ReadButton has the looks; its comment shows the line that adds the subclass. Main thread.

#include "speech/synthesis/SpeechEvents.h"
#include "ui/conversation/response/ContextButtonUI.h"

namespace Velquor {

class SpeechSynthesisController;

class ReadTextButtonUI : public ContextButtonUI {
public:
    /// A click is about to start the reading of this number, counted from 1.
    Event<int> OnReadTextTriggered;

    bool IsPlaying() const { return _state == State::Playing; }
    void StopIfPlaying();
    /// Also a reading that is still loading, which then is never heard.
    void StopReading();

protected:
    void Describe(Fields& fields) override;
    void Created() override;

    std::string MissingComponentsText() const override { return "ReadTextButtonUI cannot find required components"; }
    void HandleButtonClicked();
    /// For another text: the button lets go of its reading, which plays on, and counts from the start.
    void ResetButtonState();

    Ref<TextField> textToRead;

    /// `SpeakText` sees the count before its reading, and the two calls after it the new count.
    int _timesPlayed = 0;

private:
    enum class State { Idle, Loading, Playing };

    virtual Ref<SpeechSynthesisController> GetSpeechSynthesisController() = 0;
    /// Every click that is not ignored, also one that stops.
    virtual void OnButtonClicked() {}
    /// Queues the reading. The button follows that utterance alone.
    virtual UtteranceId SpeakText(const std::string& text) = 0;
    virtual void OnButtonClickedFollowUp() {}
    virtual void OnSpeakText() {}
    virtual void OnHandleSpeechPlaybackStartedFollowUp() {}
    virtual void OnHandleSpeechPlaybackFinishedFollowUp() {}

    Task<> Read();
    void HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info);
    void HandleSpeechPlaybackFinished(UtteranceId utterance);
    void ReleaseVoice();
    void SetState(State state);

    Ref<Graphic> iconPlay;
    Ref<Graphic> iconStop;

    Ref<SpeechSynthesisController> _activeSpeechController;
    UtteranceId _reading = UtteranceId::None;
    State _state = State::Idle;
    bool _isInterrupting = false;
};

}  // namespace Velquor
