/*
 * Supplies the parts of a read-aloud button that are particular to suggestions: which voice
 * speaks, how the text is prepared and what is reported. The flow that calls these overrides lives
 * in the base class, and the _timesPlayed count steers both the speed and the report.
 */
#include "ui/conversation/suggestions/ReadSuggestionButtonUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "engine/core/Strings.h"
#include "services/AnalyticsManager.h"
#include "speech/synthesis/AssistantVoiceController.h"

namespace Velquor {
namespace {

constexpr float REPEAT_RATE = 0.6f;
/// Marks a gap that the learner fills in.
constexpr std::string_view BLANK = "_";

}  // namespace

VQ_REGISTER(ReadSuggestionButtonUI);

Ref<SpeechSynthesisController> ReadSuggestionButtonUI::GetSpeechSynthesisController() {
    return _activeConversation->AssistantVoiceController->SpeechController();
}

UtteranceId ReadSuggestionButtonUI::SpeakText(const std::string& text) {
    const float rateModifier = _timesPlayed == 0 ? 1 : REPEAT_RATE;
    return _activeConversation->AssistantVoiceController->SpeakText(Strings::Replace(text, BLANK, ""), rateModifier,
                                                                    textToRead);
}

void ReadSuggestionButtonUI::OnSpeakText() {
    GameManager::Instance->AnalyticsManager->TriggerVornSuggestionReadAloud(_timesPlayed);
}

}  // namespace Velquor
