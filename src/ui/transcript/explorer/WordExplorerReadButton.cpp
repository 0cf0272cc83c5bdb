#include "ui/transcript/explorer/WordExplorerReadButton.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/text/TextField.h"
#include "services/AnalyticsManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/AssistantVoiceController.h"

namespace Velquor {
namespace {

constexpr float REPEAT_RATE = 0.7f;
constexpr float HIGHLIGHT_SCALE = 1.12f;

bool IsAnyoneTalkingInConversation() {
    const Ref<ConversationController> conversation = GameManager::Instance->ConversationManager->ActiveConversation;
    return conversation &&
           (conversation->CharacterController->IsSpeaking() || conversation->SpeechDetectionController->IsListening());
}

}  // namespace

VQ_REGISTER(WordExplorerReadWordButton);
VQ_REGISTER(WordExplorerReadPhraseButton);

void WordExplorerReadButton::Describe(Fields& fields) {
    ReadTextButtonUI::Describe(fields);
    fields.SetMissingText("WordExplorerReadTextButton is missing required references");
}

void WordExplorerReadWordButton::Describe(Fields& fields) {
    WordExplorerReadButton::Describe(fields);
    fields.Add("phoneticText, phoneticDefaultColor, phoneticHighlightColor", highlightedText, defaultColor,
               highlightColor);
}

void WordExplorerReadPhraseButton::Describe(Fields& fields) {
    WordExplorerReadButton::Describe(fields);
    fields.Add("textDefaultColor, textHighlightColor", defaultColor, highlightColor);
}

void WordExplorerReadButton::Created() {
    ReadTextButtonUI::Created();
    if (!highlightedText) highlightedText = DefaultHighlightedText();
    _textAnimationHelper.emplace(highlightedText, defaultColor.value_or(highlightedText->GetColor()), highlightColor);
}

void WordExplorerReadButton::OnOpened() {
    ResetButtonState();
    if (!_assistantVoiceController->IsSpeaking() && !IsAnyoneTalkingInConversation()) HandleButtonClicked();
}

void WordExplorerReadButton::OnClosed() {
    StopReading();
    ResetButtonState();
    _textAnimationHelper->Dispose();
}

float WordExplorerReadButton::GetCurrentPlaybackFraction() const {
    return _assistantVoiceController->SpeechController()->GetCurrentPlaybackFraction();
}

Ref<SpeechSynthesisController> WordExplorerReadButton::GetSpeechSynthesisController() {
    return _assistantVoiceController->SpeechController();
}

UtteranceId WordExplorerReadButton::SpeakText(const std::string& text) {
    return _assistantVoiceController->SpeakText(text, _timesPlayed > 0 ? REPEAT_RATE : 1, textToRead);
}

void WordExplorerReadButton::Highlight(bool on) {
    // The backend has no phonetics for some words.
    if (!highlightedText->Text().empty()) _textAnimationHelper->AnimateText(on, HIGHLIGHT_SCALE);
}

Ref<TextField> WordExplorerReadWordButton::DefaultHighlightedText() const {
    throw std::runtime_error("WordExplorerReadTextButton is missing phoneticText reference");
}

void WordExplorerReadWordButton::OnSpeakText() {
    const GameManager& game = *GameManager::Instance;
    game.AnalyticsManager->TriggerWordExplorerReadWordClicked(game.PreferencesManager->GetSelectedTargetLanguage());
}

void WordExplorerReadPhraseButton::OnSpeakText() {
    const GameManager& game = *GameManager::Instance;
    game.AnalyticsManager->TriggerWordExplorerReadPhraseClicked(game.PreferencesManager->GetSelectedTargetLanguage());
}

}  // namespace Velquor
