/*
 * Turns a click into starting or stopping a reading, and leaves the progress of the utterance to
 * `_cycle`, which calls back into `Show` and the subclass hooks.
 */
#include "ui/conversation/response/ReadTextButtonUI.h"

#include "engine/text/TextField.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void ReadTextButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, textToRead, iconPlay, iconStop);
    fields.SetMissingText("ReadTextButtonUI is missing required references");
}

void ReadTextButtonUI::Created() {
    ContextButtonUI::Created();
    iconStop->SetColor(activeForegroundColor);
    _cycle.Release();
    Listen(_button->OnButtonClicked, &ReadTextButtonUI::HandleButtonClicked);
}

void ReadTextButtonUI::StopIfPlaying() {
    _cycle.StopIfPlaying();
}

void ReadTextButtonUI::HandleButtonClicked() {
    // A click while the cycle is busy is dropped before the subclass hears of it.
    if (_cycle.IsBusy()) return;
    OnButtonClicked();
    if (IsPlaying()) {
        StopIfPlaying();
    } else {
        Read();
    }
}

// The new count is stored only once the cycle has started. If the first start fails, the count
// stays 0 and the next try is announced as reading 1 again. The hooks come last because they rely
// on the new count.
Task<> ReadTextButtonUI::Read() {
    const Ref<SpeechSynthesisController> voice = GetSpeechSynthesisController();
    const int timesPlayed = _timesPlayed + 1;
    OnReadTextTriggered.Raise(timesPlayed);
    if (!co_await _cycle.Start(voice, [this] { return SpeakText(textToRead->Text()); })) co_return;
    _timesPlayed = timesPlayed;
    OnButtonClickedFollowUp();
    OnSpeakText();
}

// Loading and playing share the active background; one icon shows at a time.
void ReadTextButtonUI::Show(State state) {
    SetShown(iconPlay, state == State::Idle);
    SetShown(loadingSpinnerImage, state == State::Loading);
    SetShown(iconStop, state == State::Playing);
    SetBackgroundActive(state != State::Idle);
}

}  // namespace Velquor
