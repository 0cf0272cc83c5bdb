/*
 * Supplies the voice and the pace for repeating the character's latest line, while the base
 * classes handle the click and the count. The pace depends on the voice provider and on whether
 * the line has been read before.
 */
#include "ui/conversation/response/ReadResponseButtonUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "services/AnalyticsManager.h"
#include "speech/synthesis/VoiceHelper.h"

namespace Velquor {
namespace {

struct Pace {
    float rateModifier = 1;
    std::optional<float> extraRateModifier;
};

// Azure voices are slowed through the rate modifier, 0.9 and then 0.6. Other voices keep that at 1
// and get the extra modifier, 0.95 and then 0.85.
Pace PaceOf(VoiceProvider provider, bool isFirstReading) {
    if (provider == VoiceProvider::Azure) return {.rateModifier = isFirstReading ? 0.9f : 0.6f};
    return {.extraRateModifier = isFirstReading ? 0.95f : 0.85f};
}

}  // namespace

VQ_REGISTER(ReadResponseButtonUI);

Ref<SpeechSynthesisController> ReadResponseButtonUI::GetSpeechSynthesisController() {
    return _activeConversation->CharacterController->GetSpeechSynthesisController();
}

// Speaks the stored line with its token info and leaves `text` unused. `_timesPlayed` is still 0
// during the first reading, which selects the faster pace.
UtteranceId ReadResponseButtonUI::SpeakText(const std::string& text) {
    const auto& line = _activeConversation->GetLatestCharacterResponse();
    if (!line) return UtteranceId::None;
    const auto provider = VoiceHelper::ChooseVoiceProvider(_activeConversation->GetCharacterDto().CharacterVoiceV2);
    const Pace pace = PaceOf(provider, _timesPlayed == 0);
    return _activeConversation->CharacterController->SpeakText(line->TextWithTokenInfo, true, pace.rateModifier,
                                                               pace.extraRateModifier);
}

// The count has gone up by now, so the first reading is reported as 1.
void ReadResponseButtonUI::OnSpeakText() {
    GameManager::Instance->AnalyticsManager->TriggerVornResponseReadAloud(_timesPlayed);
}

}  // namespace Velquor
