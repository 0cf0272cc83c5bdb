/*
 * Speaks a character's message through that character's voice and slows down as it is repeated.
 * Initialize stores the message and makes the button clickable; SpeakText then picks a speed from
 * the count of readings and passes it on in the way the voice's provider needs.
 */
#include "cityhome/popups/ReadNotificationCharacterMessageButtonUI.h"

#include "speech/synthesis/CharacterVoiceController.h"
#include "speech/synthesis/VoiceHelper.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

/// By the number of readings before; the last holds from then on.
constexpr std::array CLOUD_VOICE_SPEEDS{1.f, 0.9f, 0.6f};
// Needs as many entries as the array above, whose size limits the index into both.
constexpr std::array BACKEND_VOICE_SPEEDS{1.f, 0.95f, 0.85f};

}  // namespace

VQ_REGISTER(ReadNotificationCharacterMessageButtonUI);

void ReadNotificationCharacterMessageButtonUI::Describe(Fields& fields) {
    ReadTextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, characterVoiceController);
}

void ReadNotificationCharacterMessageButtonUI::Initialize(
    const std::optional<NotificationCharacterMessageGameDto>& message) {
    _notificationCharacterMessage = message;
    Require<ButtonUI>()->SetInteractable(message.has_value());
}

Ref<SpeechSynthesisController> ReadNotificationCharacterMessageButtonUI::GetSpeechSynthesisController() {
    return characterVoiceController->GetSpeechSynthesisController();
}

UtteranceId ReadNotificationCharacterMessageButtonUI::SpeakText(const std::string& text) {
    const auto& message = _notificationCharacterMessage;
    if (!message) return UtteranceId::None;
    // Counts 0, 1 and 2 select their own entries; a count of 5 is held at 2, giving 0.6 or 0.85.
    const size_t repeat = std::min<size_t>(_timesPlayed, CLOUD_VOICE_SPEEDS.size() - 1);
    if (VoiceHelper::ChooseVoiceProvider(message->CharacterVoiceV2) == VoiceProvider::Azure)
        return characterVoiceController->SpeakText(message->MessageWithTokenInfo, CLOUD_VOICE_SPEEDS[repeat]);
    return characterVoiceController->SpeakText(message->MessageWithTokenInfo, 1, BACKEND_VOICE_SPEEDS[repeat]);
}

}  // namespace Velquor
