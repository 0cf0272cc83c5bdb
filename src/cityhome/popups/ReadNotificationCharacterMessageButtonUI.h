#pragma once

#include "records/character/CharacterMessages.h"
#include "ui/conversation/response/ReadTextButtonUI.h"

namespace Velquor {

class CharacterVoiceController;

/// Reads a character's message in that character's voice, more slowly with each repeat.
class ReadNotificationCharacterMessageButtonUI : public ReadTextButtonUI {
public:
    /// Carries the number of readings so far.
    Event<int> OnPlaybackSpeech;

    /// The button takes clicks only while it has a message, so give it one when the voice is ready for it.
    void Initialize(const std::optional<NotificationCharacterMessageGameDto>& message);
    void Reset() { _timesPlayed = 0; }
    void SetCharacterVoiceController(Ref<CharacterVoiceController> voice) { characterVoiceController = voice; }

private:
    void Describe(Fields& fields) override;

    Ref<SpeechSynthesisController> GetSpeechSynthesisController() override;
    UtteranceId SpeakText(const std::string& text) override;
    void OnSpeakText() override { OnPlaybackSpeech.Raise(_timesPlayed); }

    Ref<CharacterVoiceController> characterVoiceController;

    std::optional<NotificationCharacterMessageGameDto> _notificationCharacterMessage;
};

}  // namespace Velquor
