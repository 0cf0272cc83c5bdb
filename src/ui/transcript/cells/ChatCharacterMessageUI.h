/*
 * Declares a cell that overrides the base's fill, refresh and button list, and ends each of the
 * first two by applying the row's reading state.
 */
#pragma once

#include "ui/transcript/cells/ChatTranslatableMessageUI.h"

namespace Velquor {

class CharacterProfileImage;
class ReadChatCharacterMessageButtonUI;
class SpeechTextVisualizerUI;

/// The character's message, whose words light up while it is read aloud.
class ChatCharacterMessageUI : public ChatTranslatableMessageUI {
public:
    // Static, so one listener hears every cell and tells them apart by the row.
    static inline Event<ChatRow> OnReadMessageClicked;

    void RefreshCellView() override;
    void OnSpeechSpeakWord(const WordSpeakInfo& info);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;
    void OnInitialize(const ChatCellContext& context) override;
    std::vector<Ref<ChatRevealUI>> OfferedButtons() const override;

    void UpdateReading();

    Ref<CharacterProfileImage> characterProfileImage;
    Ref<ReadChatCharacterMessageButtonUI> readMessageButtonUI;
    // Controls whether the button is visible, while `readMessageButtonUI` controls which state it
    // shows.
    Ref<ChatRevealUI> readMessageButtonReveal;
    Ref<SpeechTextVisualizerUI> speechTextVisualizerUI;
};

}  // namespace Velquor
