/*
 * Follows one utterance of a shared voice by its id and turns the voice's playback events into
 * states. `Start` stores the voice and the id and then subscribes; the handlers pass over events
 * of other utterances. `Release` drops the voice and the subscriptions and returns to idle, also
 * when playback finishes.
 */
#include "ui/common/buttons/ReadAloudCycle.h"

#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {
namespace {

constexpr int INTERRUPTION_PAUSE_MS = 50;

}  // namespace

ReadAloudCycle::ReadAloudCycle(Handlers handlers) : _handlers(std::move(handlers)) {}

Task<bool> ReadAloudCycle::Start(Ref<SpeechSynthesisController> voice, std::function<UtteranceId()> speak) {
    _voice = voice;
    if (_voice->IsSpeaking()) {
        _voice->StopSpeaking();
        // `Loading` is set only once the reading is queued, so during the pause it is this flag
        // that makes `IsBusy` true.
        _isInterrupting = true;
        co_await RealMilliseconds(INTERRUPTION_PAUSE_MS);
        _isInterrupting = false;
        // Released meanwhile.
        if (!_voice) co_return false;
    }

    _reading = speak();
    // Nothing was queued, so there is nothing to subscribe to and no new state to show.
    if (_reading == UtteranceId::None) co_return false;
    // Subscribes once `_reading` holds the id that both handlers compare with.
    Listen(_voice->OnSpeechPlaybackStarted, &ReadAloudCycle::HandlePlaybackStarted);
    Listen(_voice->OnSpeechPlaybackFinished, &ReadAloudCycle::HandlePlaybackFinished);
    SetState(State::Loading);
    co_return true;
}

void ReadAloudCycle::StopIfPlaying() {
    if (IsPlaying() && _voice) _voice->StopSpeaking();
}

void ReadAloudCycle::Cancel() {
    // The idle check matters because `_reading` keeps the id of the last utterance after a
    // release.
    if (_state != State::Idle && _voice) _voice->Cancel(_reading);
}

void ReadAloudCycle::HandlePlaybackStarted(const SpeechPlaybackInfo& info) {
    if (info.Utterance != _reading) return;
    SetState(State::Playing);
    if (_handlers.started) _handlers.started();
}

void ReadAloudCycle::HandlePlaybackFinished(UtteranceId utterance) {
    if (utterance != _reading) return;
    // Comes before the callback, so that `finished` finds the cycle idle and its subscriptions
    // gone.
    Release();
    if (_handlers.finished) _handlers.finished();
}

void ReadAloudCycle::Release() {
    // Emptying `_voice` also tells a `Start` that is still in its pause to give up, and lets a
    // repeated call skip the unsubscribing.
    if (const Ref<SpeechSynthesisController> voice = std::exchange(_voice, {})) {
        StopListening(voice->OnSpeechPlaybackStarted);
        StopListening(voice->OnSpeechPlaybackFinished);
    }
    SetState(State::Idle);
}

void ReadAloudCycle::SetState(State state) {
    _state = state;
    // Called without a check, so `show` must be set, while `started` and `finished` may be empty.
    _handlers.show(state);
}

}  // namespace Velquor
