/*
 * Runs one suggestion card: it fades between content, loading and empty looks, reads the word
 * aloud with a highlight and reacts to saving and dismissing. Initialize fills the card and clears
 * what the last suggestion left, but the look is chosen by a separate call.
 * InitializeAssistantVoice must come before the first tap. Saving asks for a new suggestion at the
 * click, whereas dismissing asks after its request has ended.
 */
#include "ui/bookmarks/suggestions/BookmarkSuggestionItemUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "services/HapticsManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionBookmarkButton.h"
#include "ui/bookmarks/suggestions/DismissBookmarkSuggestionButton.h"
#include "ui/common/buttons/PointerClickEventHandler.h"

namespace Velquor {
namespace {

constexpr float REPEAT_RATE = 0.7f;
constexpr float HIGHLIGHT_SCALE = 1.085f;
constexpr float INTERRUPTION_PAUSE_SECONDS = 0.05f;
constexpr float SAVED_LOOK_SECONDS = 0.8f;
constexpr float DISMISS_FADE_SECONDS = 0.1f;
constexpr float QUICK_FADE_SECONDS = 0.15f;
constexpr float SLOW_FADE_SECONDS = 0.2f;

}  // namespace

VQ_REGISTER(BookmarkSuggestionItemUI);

void BookmarkSuggestionItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canonicalFormText, glossText, categoryText, categoryBg, bookmarkButton, dismissButton,
                contentCanvasGroup, loadingCanvasGroup, dismissCanvasGroup, sharedClickHandler);
    VQ_FIELDS(fields, wordHighlightColor);
}

void BookmarkSuggestionItemUI::Created() {
    Listen(sharedClickHandler->OnPointerClickEvent, &BookmarkSuggestionItemUI::HandleSharedClicked);
    Listen(bookmarkButton->OnButtonClicked, &BookmarkSuggestionItemUI::HandleBookmarkButtonClicked);
    Listen(bookmarkButton->OnBookmarkResult, &BookmarkSuggestionItemUI::OnBookmarkResult);
    Listen(dismissButton->OnButtonClicked, &BookmarkSuggestionItemUI::HandleDismissButtonClicked);
    Listen(dismissButton->OnDismissResult, &BookmarkSuggestionItemUI::OnDismissResult);
}

void BookmarkSuggestionItemUI::Initialize(const BookmarkSuggestionDto& suggestion) {
    _suggestion = suggestion;
    _wasBookmarked = _wasDismissed = false;
    // The old reading must not resume for the new word. With the utterance cleared, a late
    // playback start of the old one no longer matches either.
    _reading.Stop();
    _utterance = UtteranceId::None;
    _timesPlayed = 0;
    if (_wordTextAnimationHelper) _wordTextAnimationHelper->Dispose();

    canonicalFormText->SetText(suggestion.CanonicalForm);
    glossText->SetText(suggestion.Gloss);
    const auto& word = suggestion.WordSpecificInfo;
    // A suggestion without word details gets an empty category on black.
    categoryText->SetText(word ? word->WordCategoryAbbreviation : "");
    categoryBg->SetColor(word ? Color::FromHtml(VocabularyInfoHelper::GetWordCategoryColorHex(word->WordCategory))
                              : Color::Black());
    bookmarkButton->Initialize(suggestion);
    dismissButton->Initialize(suggestion);
}

void BookmarkSuggestionItemUI::InitializeAssistantVoice(Ref<AssistantVoiceController> voice) {
    // A second call keeps the first voice, which also avoids a second listener that would count
    // each playback twice.
    if (_assistantVoiceController)
        return Log::Warning("[BookmarkSuggestionItemUI] AssistantVoiceController already exists.");
    _assistantVoiceController = voice;
    const Ref<TextField> field = canonicalFormText->GetText();
    _wordTextAnimationHelper.emplace(field, field->GetColor(), wordHighlightColor);
    Listen(voice->SpeechController()->OnSpeechPlaybackStarted, &BookmarkSuggestionItemUI::HandleSpeechPlaybackStarted);
}

void BookmarkSuggestionItemUI::ShowContentInstant() {
    AnimateShowContent();
    _animation.Complete();
}

void BookmarkSuggestionItemUI::AnimateShowContent() {
    // Comes first because it kills a running fade of the dismiss button, which would otherwise
    // overwrite the alpha set below.
    FadeTo(Look::Content);
    dismissCanvasGroup->SetAlpha(1);
    dismissCanvasGroup->SetTakesInput(true);
}

void BookmarkSuggestionItemUI::AnimateShowLoading() {
    FadeTo(Look::Loading);
}

void BookmarkSuggestionItemUI::SetEmptyAndHide() {
    _suggestion.reset();
    FadeTo(Look::Empty);
}

void BookmarkSuggestionItemUI::FadeTo(Look look) {
    const auto fade = [this](Ref<CanvasGroup> group, bool shown, float seconds) {
        // Input switches at once, while the alpha still needs its 0.15 or 0.2 seconds.
        group->SetTakesInput(shown);
        return Animate(group, Prop::Alpha, shown ? 1 : 0, seconds).SetEase(Ease::Linear);
    };
    const bool showsContent = look == Look::Content;
    // An older animation would go on changing the same alphas.
    _animation.Kill();
    _animation =
        NewSequence()
            .Join(fade(contentCanvasGroup, showsContent, showsContent ? SLOW_FADE_SECONDS : QUICK_FADE_SECONDS))
            .Join(
                fade(loadingCanvasGroup, look == Look::Loading, showsContent ? QUICK_FADE_SECONDS : SLOW_FADE_SECONDS));
}

void BookmarkSuggestionItemUI::HandleSharedClicked() {
    if (!_assistantVoiceController) return Log::Error("[BookmarkSuggestionItemUI] AssistantVoiceController is null!");
    // A tap during a reading is dropped, not queued.
    if (!_suggestion || !_reading.IsDone()) return;
    GameManager::Instance->HapticsManager->TriggerWordListReadText();
    _reading = PlayAudio();
}

Task<> BookmarkSuggestionItemUI::PlayAudio() {
    // Copied because SetEmptyAndHide may reset the suggestion during the pause below.
    const std::string word = _suggestion->CanonicalForm;
    const Ref<SpeechSynthesisController> speaker = _assistantVoiceController->SpeechController();
    if (speaker->IsSpeaking()) {
        speaker->StopSpeaking();
        co_await Seconds(INTERRUPTION_PAUSE_SECONDS);
    }
    // The first playback runs at rate 1, later ones at 0.7.
    _utterance =
        _assistantVoiceController->SpeakText(word, _timesPlayed > 0 ? REPEAT_RATE : 1, canonicalFormText->GetText());
    co_await speaker->WhenFinished(_utterance);
    _wordTextAnimationHelper->AnimateText(false, 1);
}

void BookmarkSuggestionItemUI::HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info) {
    // The voice may speak for others too, so only the id of this card's own utterance counts.
    // Counting here, not at the tap, means that speech which never starts leaves the next rate
    // unchanged.
    if (info.Utterance != _utterance) return;
    ++_timesPlayed;
    _wordTextAnimationHelper->AnimateText(true, HIGHLIGHT_SCALE);
}

void BookmarkSuggestionItemUI::HandleBookmarkButtonClicked() {
    // Further clicks, such as a retry after a failure, ask for no other suggestion until
    // Initialize clears the flag.
    if (std::exchange(_wasBookmarked, true)) return;
    OnRequestNewSuggestion.Raise(this);
    _animation.Kill();
    // Keeps a word from being dismissed while it is being saved.
    dismissCanvasGroup->SetTakesInput(false);
    _animation = Animate(dismissCanvasGroup, Prop::Alpha, 0, DISMISS_FADE_SECONDS).SetEase(Ease::Linear);
}

Task<> BookmarkSuggestionItemUI::OnBookmarkResult(BookmarkSuggestionDto suggestion) {
    OnBookmarked.Raise(suggestion);
    co_await Seconds(SAVED_LOOK_SECONDS);
    // During the 0.8 seconds Initialize may have cleared the flag, or SetEmptyAndHide the
    // suggestion. Either way the card has moved on, and its look is no longer this task's to
    // change.
    if (_wasBookmarked && _suggestion) AnimateShowLoading();
}

void BookmarkSuggestionItemUI::HandleDismissButtonClicked() {
    if (!std::exchange(_wasDismissed, true)) AnimateShowLoading();
}

void BookmarkSuggestionItemUI::OnDismissResult(const BookmarkSuggestionDto& suggestion) {
    OnRequestNewSuggestion.Raise(this);
    OnDismissed.Raise(suggestion);
}

}  // namespace Velquor
