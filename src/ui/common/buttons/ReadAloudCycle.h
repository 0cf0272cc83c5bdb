#pragma once

// The play/stop cycle of a read-aloud button, which the button holds: it stops what the voice says, waits a moment,
// queues the button's reading and follows that utterance alone until it has played. The button draws each state.
// Main thread.

#include "engine/Engine.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

class SpeechSynthesisController;

class ReadAloudCycle : public Owner {
public:
    enum class State { Idle, Loading, Playing };

    struct Handlers {
        /// Shows the state.
        std::function<void(State)> show;
        std::function<void()> started;
        std::function<void()> finished;
    };

    explicit ReadAloudCycle(Handlers handlers);

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }
    /// Loading, or waiting for the voice to let go of what it said before.
    bool IsBusy() const { return _state == State::Loading || _isInterrupting; }

    /// Stops the voice first when it speaks something else. `speak` queues the reading, or gives none to start nothing.
    /// Completes with whether the reading was queued.
    Task<bool> Start(Ref<SpeechSynthesisController> voice, std::function<UtteranceId()> speak);
    /// The voice fades the reading out, and the finished playback brings the idle look.
    void StopIfPlaying();
    /// Also a reading that is still loading, which then is never heard.
    void Cancel();
    /// Lets go of the reading, which plays on, and shows the idle look.
    void Release();

private:
    void HandlePlaybackStarted(const SpeechPlaybackInfo& info);
    void HandlePlaybackFinished(UtteranceId utterance);
    void SetState(State state);

    Handlers _handlers;
    Ref<SpeechSynthesisController> _voice;
    UtteranceId _reading = UtteranceId::None;
    State _state = State::Idle;
    bool _isInterrupting = false;
};

}  // namespace Velquor
