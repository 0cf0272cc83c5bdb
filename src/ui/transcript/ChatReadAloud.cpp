/*
 * Has the voice speak one row at a time and mirrors its progress into that row, from loading to
 * playing to idle, redrawing the cell at each change. Toggle either stops the current reading or
 * schedules Read for the next frame, and the speaker's events do the rest. They are matched by
 * utterance id, so that an interrupted reading cannot alter the row of a newer one. The count of
 * started readings picks the speed.
 */
#include "ui/transcript/ChatReadAloud.h"

#include "app/GameManager.h"
#include "services/AnalyticsManager.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "speech/synthesis/VoiceHelper.h"
#include "ui/transcript/cells/ChatCharacterMessageUI.h"

namespace Velquor {
namespace {

struct Speed {
    float rateModifier = 1;
    std::optional<float> extraRateModifier;
};

/// For the first, the second and every later reading in a row.
constexpr std::array<Speed, 3> CLOUD_SPEEDS = {{{1}, {0.9f}, {0.6f}}};
constexpr std::array<Speed, 3> BACKEND_SPEEDS = {{{1, 1.f}, {1, 0.95f}, {1, 0.85f}}};

// `timesPlayed` counts earlier readings: 0 gives full speed, and 2 or more stays on the last
// entry, such as a rate of 0.6 in CLOUD_SPEEDS.
Speed SpeedFor(VoiceProvider provider, int timesPlayed) {
    const auto& speeds = provider == VoiceProvider::Azure ? CLOUD_SPEEDS : BACKEND_SPEEDS;
    return speeds[std::min<size_t>(timesPlayed, speeds.size() - 1)];
}

}  // namespace

ChatReadAloud::ChatReadAloud(Ref<CharacterVoiceController> voice, CellFinder findCell)
    : _voice(voice), _findCell(std::move(findCell)) {
    SpeechSynthesisController& speaker = *voice->GetSpeechSynthesisController();
    Listen(speaker.OnSpeechPlaybackStarted, &ChatReadAloud::HandlePlaybackStarted);
    Listen(speaker.OnSpeechSpeakWord, &ChatReadAloud::HandleSpeakWord);
    Listen(speaker.OnSpeechPlaybackFinished, [this](UtteranceId id) {
        if (id == _utterance) EndReading();
    });
}

void ChatReadAloud::Toggle(const ChatRow& row, const CharacterVoiceGameV2Dto& voice) {
    if (!_voice->IsInitialized() || (_row && _row->IsReadMessageLoading)) return;
    // Keeps the row and its count, so the next tap on the same row reads it at the following,
    // slower speed.
    if (row == _row && row->Playback) return _voice->StopSpeaking();
    // Resets the count, so a different row starts at full speed.
    if (row != _row) Stop();
    _starting = ReadNextFrame(row, VoiceHelper::ChooseVoiceProvider(voice));
}

Task<> ChatReadAloud::ReadNextFrame(ChatRow row, VoiceProvider provider) {
    co_await NextFrame();
    Read(row, provider);
}

void ChatReadAloud::Stop() {
    // First, or a reading that still waits for its frame would begin after the stop. EndReading
    // writes to `_row`, so it has to run before the reset.
    _starting.Stop();
    _voice->StopSpeaking();
    if (_row) EndReading();
    _row.reset();
    _timesPlayed = 0;
}

void ChatReadAloud::Read(const ChatRow& row, VoiceProvider provider) {
    const Speed speed = SpeedFor(provider, _timesPlayed);
    _utterance = _voice->SpeakText(row->Message, speed.rateModifier, speed.extraRateModifier);
    _row = row;
    row->IsReadMessageLoading = true;
    row->IsTranslationActive = false;
    RefreshCell();
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptMessageReadAloud(EnumName(row->Type), _timesPlayed);
}

void ChatReadAloud::EndReading() {
    // From here on, late events of this utterance no longer match, so they cannot mark the row as
    // playing again.
    _utterance = UtteranceId::None;
    _row->IsReadMessageLoading = false;
    _row->Playback.reset();
    RefreshCell();
}

void ChatReadAloud::HandlePlaybackStarted(const SpeechPlaybackInfo& info) {
    // A reading that was stopped while it loaded could not be silenced until now.
    if (info.Utterance != _utterance) return _voice->StopSpeaking();
    // Counted here and not in Read, so a reading that was stopped while loading does not slow down
    // the next one.
    ++_timesPlayed;
    _row->IsReadMessageLoading = false;
    _row->Playback = info;
    RefreshCell();
}

void ChatReadAloud::HandleSpeakWord(const WordSpeakInfo& info) {
    if (info.Utterance != _utterance) return;
    // The row may have been scrolled out of view, in which case there is no cell to highlight the
    // word in.
    if (const Ref<ChatCharacterMessageUI> cell = _findCell(_row)) cell->OnSpeechSpeakWord(info);
}

void ChatReadAloud::RefreshCell() const {
    if (const Ref<ChatCharacterMessageUI> cell = _findCell(_row)) cell->RefreshCellView();
}

}  // namespace Velquor
