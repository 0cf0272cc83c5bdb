#pragma once

#include "ui/transcript/ChatCellData.h"

namespace Velquor {

class CharacterVoiceController;
class ChatCharacterMessageUI;

/// Reads the character's messages aloud, one at a time and slower with each repeat, and keeps the row and its cell in
/// step with the voice. The transcript's list holds one.
class ChatReadAloud : public Owner {
public:
    /// Gives the cell of a row that is visible.
    using CellFinder = std::function<Ref<ChatCharacterMessageUI>(const ChatRow&)>;

    ChatReadAloud(Ref<CharacterVoiceController> voice, CellFinder findCell);

    /// Reads the row, or stops if it is the one being read. Ignored while a reading is loading.
    void Toggle(const ChatRow& row, const CharacterVoiceGameV2Dto& voice);
    /// Also forgets the repeats.
    void Stop();

private:
    /// A frame after the voice was stopped, so that it has let go of what it said before.
    Task<> ReadNextFrame(ChatRow row, VoiceProvider provider);
    void Read(const ChatRow& row, VoiceProvider provider);
    void EndReading();
    void HandlePlaybackStarted(const SpeechPlaybackInfo& info);
    void HandleSpeakWord(const WordSpeakInfo& info);
    void RefreshCell() const;

    Ref<CharacterVoiceController> _voice;
    CellFinder _findCell;
    /// The row read last.
    ChatRow _row;
    /// The voice's events for any other utterance come from one that was interrupted.
    UtteranceId _utterance = UtteranceId::None;
    int _timesPlayed = 0;
    Task<> _starting;
};

}  // namespace Velquor
