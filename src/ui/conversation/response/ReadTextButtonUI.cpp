#include "ui/conversation/response/ReadTextButtonUI.h"

#include "engine/text/TextField.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr int INTERRUPTION_PAUSE_MS = 50;

}  // namespace

void ReadTextButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, textToRead, iconPlay, iconStop);
    fields.SetMissingText("ReadTextButtonUI is missing required references");
}

void ReadTextButtonUI::Created() {
    ContextButtonUI::Created();
    iconStop->SetColor(activeForegroundColor);
    SetState(State::Idle);
    Listen(_button->OnButtonClicked, &ReadTextButtonUI::HandleButtonClicked);
}

void ReadTextButtonUI::StopIfPlaying() {
    if (IsPlaying() && _activeSpeechController) _activeSpeechController->StopSpeaking();
}

void ReadTextButtonUI::StopReading() {
    if (_state != State::Idle && _activeSpeechController) _activeSpeechController->Cancel(_reading);
}

void ReadTextButtonUI::HandleButtonClicked() {
    if (_state == State::Loading || _isInterrupting) return;
    OnButtonClicked();
    if (IsPlaying()) {
        StopIfPlaying();
    } else {
        Read();
    }
}

Task<> ReadTextButtonUI::Read() {
    _activeSpeechController = GetSpeechSynthesisController();
    const int timesPlayed = _timesPlayed + 1;
    OnReadTextTriggered.Raise(timesPlayed);

    if (_activeSpeechController->IsSpeaking()) {
        _activeSpeechController->StopSpeaking();
        _isInterrupting = true;
        co_await RealMilliseconds(INTERRUPTION_PAUSE_MS);
        _isInterrupting = false;
        if (!_activeSpeechController) co_return;
    }

    _reading = SpeakText(textToRead->Text());
    if (_reading == UtteranceId::None) co_return;
    Listen(_activeSpeechController->OnSpeechPlaybackStarted, &ReadTextButtonUI::HandleSpeechPlaybackStarted);
    Listen(_activeSpeechController->OnSpeechPlaybackFinished, &ReadTextButtonUI::HandleSpeechPlaybackFinished);
    SetState(State::Loading);
    _timesPlayed = timesPlayed;
    OnButtonClickedFollowUp();
    OnSpeakText();
}

void ReadTextButtonUI::HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info) {
    if (info.Utterance != _reading) return;
    SetState(State::Playing);
    OnHandleSpeechPlaybackStartedFollowUp();
}

void ReadTextButtonUI::HandleSpeechPlaybackFinished(UtteranceId utterance) {
    if (utterance != _reading) return;
    ReleaseVoice();
    OnHandleSpeechPlaybackFinishedFollowUp();
}

void ReadTextButtonUI::ResetButtonState() {
    _timesPlayed = 0;
    ReleaseVoice();
}

void ReadTextButtonUI::ReleaseVoice() {
    if (const Ref<SpeechSynthesisController> voice = std::exchange(_activeSpeechController, {})) {
        StopListening(voice->OnSpeechPlaybackStarted);
        StopListening(voice->OnSpeechPlaybackFinished);
    }
    SetState(State::Idle);
}

void ReadTextButtonUI::SetState(State state) {
    _state = state;
    SetShown(iconPlay, state == State::Idle);
    SetShown(loadingSpinnerImage, state == State::Loading);
    SetShown(iconStop, state == State::Playing);
    SetBackgroundActive(state != State::Idle);
}

}  // namespace Velquor
