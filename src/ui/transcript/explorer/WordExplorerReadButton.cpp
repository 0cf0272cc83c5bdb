/*
 * Runs the read-aloud button of the explorer popup, in one form for a word and one for a phrase.
 * Opening resets it and may start a first reading; presses then start or stop further ones.
 * `ReadAloudCycle` drives the icons and the glow through its callbacks, while the two subclasses
 * choose which text glows and which analytics event is sent. The voice has to be set with
 * `Initialize` before the popup opens.
 */
#include "ui/transcript/explorer/WordExplorerReadButton.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Graphic.h"
#include "services/AnalyticsManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float REPEAT_RATE = 0.7f;
constexpr float HIGHLIGHT_SCALE = 1.12f;

// Without an active conversation nobody counts as talking.
bool IsAnyoneTalkingInConversation() {
    const Ref<ConversationController> conversation = GameManager::Instance->ConversationManager->ActiveConversation;
    return conversation &&
           (conversation->CharacterController->IsSpeaking() || conversation->SpeechDetectionController->IsListening());
}

void SetShown(const Ref<Graphic>& graphic, bool shown) {
    graphic->Self()->SetActive(shown);
}

}  // namespace

VQ_REGISTER(WordExplorerReadWordButton);
VQ_REGISTER(WordExplorerReadPhraseButton);

void WordExplorerReadButton::Describe(Fields& fields) {
    VQ_REQUIRED(fields, textToRead, iconPlay, iconStop, backgroundImage, loadingSpinnerImage, button);
    VQ_FIELDS(fields, activeBackgroundColor, activeForegroundColor, defaultBackgroundColor, defaultForegroundColor);
    fields.SetMissingText("WordExplorerReadTextButton is missing required references");
}

void WordExplorerReadWordButton::Describe(Fields& fields) {
    WordExplorerReadButton::Describe(fields);
    VQ_REQUIRED_AS(fields, "WordExplorerReadTextButton is missing phoneticText reference", phoneticText);
    VQ_FIELDS(fields, phoneticDefaultColor, phoneticHighlightColor);
}

void WordExplorerReadPhraseButton::Describe(Fields& fields) {
    WordExplorerReadButton::Describe(fields);
    VQ_FIELDS(fields, textDefaultColor, textHighlightColor);
}

void WordExplorerReadButton::Created() {
    Listen(button->OnButtonClicked, &WordExplorerReadButton::HandleButtonClicked);
    ResetButtonState();
}

void WordExplorerReadButton::OnOpened() {
    ResetButtonState();
    if (!_textAnimationHelper) {
        // Made at the first opening and kept, so later changes to the text reference or the
        // colours do not reach the helper.
        const Highlighted highlighted = HighlightedText();
        _textAnimationHelper.emplace(highlighted.text, highlighted.defaultColor, highlighted.highlightColor);
    }
    // Needed at each opening, because `OnClosed` disposes of the animator but keeps the helper.
    if (Self()->IsActive()) _textAnimationHelper->InitializeTextAnimator();
    if (!_assistantVoiceController->IsSpeaking() && !IsAnyoneTalkingInConversation()) HandleButtonClicked();
}

void WordExplorerReadButton::OnClosed() {
    // Also a reading that is still loading, which then is never heard.
    _cycle.Cancel();
    ResetButtonState();
    if (_textAnimationHelper) _textAnimationHelper->Dispose();
}

// Comes from the voice's speech controller, not from this button's own reading, so ask `IsPlaying`
// first.
float WordExplorerReadButton::GetCurrentPlaybackFraction() const {
    return _assistantVoiceController->SpeechController()->GetCurrentPlaybackFraction();
}

float WordExplorerReadButton::GetPlaybackSpeedModifier() const {
    // The first reading runs at speed 1, and those after it at 0.7.
    return _timesPlayed > 0 ? REPEAT_RATE : 1;
}

Task<> WordExplorerReadButton::HandleButtonClicked() {
    if (_cycle.IsBusy()) co_return;
    // The animator is still missing if the object was inactive when the popup opened. It is made
    // up for here, before the glow is needed.
    if (_textAnimationHelper && !_textAnimationHelper->IsInitialized()) {
        if (!Self()->IsActive()) co_return Log::Error("{}", HighlighterMissingText());
        _textAnimationHelper->InitializeTextAnimator();
        if (WaitsAFrameForTheHighlighter()) co_await NextFrame();
    }
    if (IsPlaying()) {
        StopIfPlaying();
    } else {
        co_await Read();
    }
}

Task<> WordExplorerReadButton::Read() {
    // The new count is stored only once the reading is queued. The first `SpeakText` therefore
    // still sees 0 and plays at full speed, though listeners have already been told 1.
    const int timesPlayed = _timesPlayed + 1;
    OnReadTextTriggered.Raise(timesPlayed);
    const bool isQueued = co_await _cycle.Start(_assistantVoiceController->SpeechController(), [this] {
        return _assistantVoiceController->SpeakText(textToRead->Text(), GetPlaybackSpeedModifier(), textToRead);
    });
    // A reading that was not queued is neither counted nor reported, so the next press gets the
    // same number and speed.
    if (!isQueued) co_return;
    _timesPlayed = timesPlayed;
    ReportReading(GameManager::Instance->PreferencesManager->GetSelectedTargetLanguage());
}

void WordExplorerReadButton::StopIfPlaying() {
    _cycle.StopIfPlaying();
}

void WordExplorerReadButton::ResetButtonState() {
    _timesPlayed = 0;
    _cycle.Release();
}

void WordExplorerReadButton::Show(State state) {
    SetShown(iconPlay, state == State::Idle);
    SetShown(loadingSpinnerImage, state == State::Loading);
    SetShown(iconStop, state == State::Playing);
    // Loading already has the active background; only the icon in front of it changes when playing
    // begins.
    backgroundImage->SetColor(state == State::Idle ? defaultBackgroundColor : activeBackgroundColor);
    iconStop->SetColor(state == State::Playing ? activeForegroundColor : defaultForegroundColor);
}

void WordExplorerReadButton::Highlight(bool on) {
    // The backend has no phonetics for some words.
    if (_textAnimationHelper && !HighlightedText().text->Text().empty())
        _textAnimationHelper->AnimateText(on, HIGHLIGHT_SCALE);
}

// The word itself is spoken, but its phonetics glow.
WordExplorerReadButton::Highlighted WordExplorerReadWordButton::HighlightedText() const {
    return {phoneticText, phoneticDefaultColor, phoneticHighlightColor};
}

WordExplorerReadButton::Highlighted WordExplorerReadPhraseButton::HighlightedText() const {
    return {textToRead, textDefaultColor, textHighlightColor};
}

void WordExplorerReadWordButton::ReportReading(const std::string& targetLanguage) const {
    GameManager::Instance->AnalyticsManager->TriggerWordExplorerReadWordClicked(targetLanguage);
}

void WordExplorerReadPhraseButton::ReportReading(const std::string& targetLanguage) const {
    GameManager::Instance->AnalyticsManager->TriggerWordExplorerReadPhraseClicked(targetLanguage);
}

}  // namespace Velquor
