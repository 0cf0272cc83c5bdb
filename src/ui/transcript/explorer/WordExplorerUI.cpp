/*
 * Runs one explorer popup from opening to closing. `ShowPopup` places a small loading card by the
 * selection and requests the word or phrase; the reply fills the matching panel, the card grows to
 * its full size, and the read button may start speaking. Translations are fetched when asked for
 * and cross-faded with the originals. Requests, waits and animations are kept in members so that
 * `StopFlows` can end them before the popup is hidden or used again.
 */
#include "ui/transcript/explorer/WordExplorerUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationManager.h"
#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "services/AnalyticsManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/common/layout/ScreenUtils.h"
#include "ui/common/util/TextBoundsHelper.h"
#include "ui/conversation/response/SpeechTextVisualizerUI.h"
#include "ui/transcript/explorer/ExplorerPlacement.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"
#include "ui/transcript/explorer/WordExplorerReadButton.h"
#include "ui/transcript/explorer/WordExplorerTranslateButtonUI.h"

namespace Velquor {
namespace {

constexpr float LOADING_WIDTH = 190;
constexpr float LOADING_HEIGHT = 120;
constexpr float POPUP_WIDTH = 420;
constexpr float SINGLE_WORD_HEIGHT = 310;
constexpr float PHRASE_MIN_HEIGHT = 190;
constexpr float PHRASE_MAX_HEIGHT = 380;
// Between these two lengths the height of a phrase card grows from its minimum to its maximum.
constexpr int PHRASE_MIN_CHARACTERS = 25;
constexpr int PHRASE_MAX_CHARACTERS = 120;
constexpr float MOVE_DISTANCE = 10;

constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float FADE_OUT_SECONDS = 0.1f;
constexpr float LOADING_FADE_OUT_SECONDS = 0.07f;
constexpr float RESIZE_SECONDS = 0.2f;
// Keeps the loading card up for this long even when the reply is faster, so it does not just flash
// by.
constexpr float MIN_LOADING_SECONDS = 0.4f;

/// The learner hears this much of the text before its translation may take its place.
constexpr float AUTO_TRANSLATE_FRACTION = 0.6f;
constexpr int AUTO_TRANSLATE_POLL_MS = 100;

std::string TargetLanguage() {
    return GameManager::Instance->PreferencesManager->GetSelectedTargetLanguage();
}

NetworkManager& Network() {
    return *GameManager::Instance->NetworkManager;
}

// Gender "f" with number "pl" gives "(f)", a tab and "pl". The tab appears only when both are
// there. With no grammar data the result is empty, and the caller hides the line.
std::string GrammarNotes(const ExploreWordResponseDto& word) {
    std::string notes = word.NounGenderAbbreviation.empty() ? "" : "(" + word.NounGenderAbbreviation + ")";
    if (!notes.empty() && !word.Number.empty()) notes += '\t';
    return notes + word.Number + word.VerbConjugation;
}

// Undoing this takes both steps, activating the object and raising its alpha.
void Hide(Ref<CanvasGroup> group) {
    group->SetAlpha(0);
    group->Self()->SetActive(false);
}

}  // namespace

VQ_REGISTER(WordExplorerUI);

void WordExplorerUI::Panel::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, text, textTranslated, originals, translations, readButton, translateButton,
                bookmarkButton);
}

void WordExplorerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, popupCanvas, popupRect, popupAlphaGroup, alphaGroupLoading, phraseTextSpeechVisualizer);
    VQ_REQUIRED(fields, singleWordPhonetics, singleWordDefinition, singleWordDefinitionTranslated, singleWordCategory,
                singleWordCategoryTranslated, singleWordCategoryAbbreviation, singleWordCategoryAdditionalInfo,
                singleWordCategoryImage);
    VQ_FIELDS(fields, singleWord, phrase);
    fields.SetMissingText("WordExplorerUI is missing required references.");
}

void WordExplorerUI::Created() {
    for (const Panel* panel : {&singleWord, &phrase})
        Listen(panel->translateButton->OnTranslationButtonClicked,
               [this] { SwitchTranslation(!_isTranslationActive); });
    // The spoken words light up in the original.
    Listen(phrase.readButton->OnReadTextTriggered, [this] { SwitchTranslation(false); });
}

// Has to come before the first `ShowPopup`, since the read buttons use the voice as soon as
// content appears.
void WordExplorerUI::Initialize(Ref<AssistantVoiceController> voice) {
    singleWord.readButton->Initialize(voice);
    phrase.readButton->Initialize(voice);
    phraseTextSpeechVisualizer->InitializeWithController(voice->SpeechController());
}

bool WordExplorerUI::ContainsPoint(Vec2 screenPoint) const {
    // A popup that is fading out still counts, because its canvas is enabled until the fade ends.
    return popupCanvas->IsEnabled() && UiSpace::ContainsScreenPoint(*popupRect, screenPoint);
}

void WordExplorerUI::ShowPopup(ExploreRequest request) {
    // Comes first, so that nothing begun for an earlier request can write into the popup once
    // `_request` is replaced.
    StopFlows();
    _request = std::move(request);
    _openedAtTime = Clock::RealTime();
    GameManager::Instance->AnalyticsManager->TriggerWordExplorerOpened(TargetLanguage(),
                                                                       std::string(EnumName(_request.Type)));
    SetInitialPopupState();

    // `Place` also sets the pivot, which `Retracted` reads on the next line to tell which way to
    // shift.
    const Vec2 position = Place();
    popupRect->SetAnchoredPosition(Retracted(position));
    _currentAnimationSequence =
        NewSequence()
            .Join(Animate(popupAlphaGroup, Prop::Alpha, 1, FADE_IN_SECONDS))
            .Join(Animate(popupRect, Prop::AnchoredPosition, position, FADE_IN_SECONDS).SetEase(Ease::OutQuad));
    _exploring = IsWord() ? ExploreWord() : ExplorePhrase();
}

Task<> WordExplorerUI::HidePopupAsync() {
    StopFlows();
    // Both are closed, whichever panel was in use. This also cancels a reading that is still
    // loading.
    singleWord.readButton->OnClosed();
    phrase.readButton->OnClosed();
    // Rounded to the nearest second, so 2.6 seconds are reported as 3.
    const auto secondsOpen = static_cast<int>(std::nearbyint(Clock::RealTime() - _openedAtTime));
    GameManager::Instance->AnalyticsManager->TriggerWordExplorerClosed(TargetLanguage(), secondsOpen,
                                                                       std::string(EnumName(_request.Type)));

    // Starts from where the card is now, which may be partway through an animation that was just
    // stopped.
    const Vec2 position = Retracted(popupRect->AnchoredPosition());
    _currentAnimationSequence =
        NewSequence()
            .Join(Animate(popupAlphaGroup, Prop::Alpha, 0, FADE_OUT_SECONDS))
            .Join(Animate(popupRect, Prop::AnchoredPosition, position, FADE_OUT_SECONDS).SetEase(Ease::InQuad))
            .OnComplete([this] { popupCanvas->SetEnabled(false); });
    co_await _currentAnimationSequence;
}

void WordExplorerUI::RectChanged() {
    // The selection has its place once the layout has followed the window too.
    if (!popupCanvas->IsEnabled() || !_request.TextField) return;
    // Only the latest change is followed; one that is still waiting for its frame to end is
    // dropped.
    _following.Stop();
    _following = FollowSelection();
}

Task<> WordExplorerUI::FollowSelection() {
    co_await EndOfFrame();
    // What is on its way ends first, so that the card comes to rest where a fresh opening would put it.
    _currentAnimationSequence.Complete();
    _currentTransitionSequence.Complete();
    // Checked again after the wait, and because ending a fade-out above switches the canvas off.
    if (!popupCanvas->IsEnabled() || !_request.TextField) co_return;
    const Vec2 loadingPosition = Place();
    // Before the content arrives the card has its loading width and needs the position for that.
    // The new `_finalPosition` is then used when the card grows.
    popupRect->SetAnchoredPosition(_showsContent ? _finalPosition : loadingPosition);
}

void WordExplorerUI::StopFlows() {
    _following.Stop();
    _exploring.Stop();
    _translating.Stop();
    _currentAnimationSequence.Kill();
    _currentTransitionSequence.Kill();
    _currentTranslationSequence.Kill();
}

// The popup is reused, so everything that an earlier showing may have left behind is put back, in
// both panels, because the last request may have been of the other type.
void WordExplorerUI::SetInitialPopupState() {
    popupCanvas->SetEnabled(true);
    popupRect->SetSize({LOADING_WIDTH, LOADING_HEIGHT});
    popupAlphaGroup->SetAlpha(0);
    alphaGroupLoading->Self()->SetActive(true);
    alphaGroupLoading->SetAlpha(1);
    _isTranslationActive = false;
    _showsContent = false;
    for (const Panel* panel : {&singleWord, &phrase}) {
        Hide(panel->alphaGroup);
        std::ranges::for_each(panel->translations, Hide);
        // Alpha is enough here: originals are faded out but never deactivated, unlike the
        // translations.
        for (const Ref<CanvasGroup>& original : panel->originals) original->SetAlpha(1);
        panel->translateButton->Reset();
    }
}

ExplorerPlacement WordExplorerUI::Placement() const {
    const Ref<Object> area = popupRect->Parent();
    const Ref<TextField> field = _request.TextField;
    std::optional<Rect> selection;
    for (const auto& line : TextBoundsHelper::GetBoundsForCharacterRange(field, _request.StartIndex, _request.EndIndex,
                                                                         true, field->Self())) {
        // Converted to the space of the popup's parent, in which the card is positioned.
        const Rect box = Rect::FromCorners(area->ToLocalPoint(line.BottomLeft), area->ToLocalPoint(line.TopRight));
        // A phrase may wrap. Lines reaching from 300 to 380 and from 0 to 90 across give one box
        // from 0 to 380, so the card keeps clear of the whole selection.
        selection = selection ? selection->Union(box) : box;
    }
    return {.areaSize = area->Size(),
            .selection = selection.value_or(Rect{}),
            .topInset = ScreenUtils::GetSafeAreaTopOffset(popupCanvas),
            .bottomInset = ScreenUtils::GetSafeAreaBottomOffset(popupCanvas)};
}

// Returns the position for the loading card and stores the one for the full card in
// `_finalPosition`. They are computed apart because the position depends on the card's width.
Vec2 WordExplorerUI::Place() {
    const ExplorerPlacement placement = Placement();
    // Decided with the full height, not that of the loading card, so the card need not change
    // sides when it grows. For a phrase the largest height is assumed, whatever its length.
    const bool above = placement.PlacesAbove(IsWord() ? SINGLE_WORD_HEIGHT : PHRASE_MAX_HEIGHT);
    // The pivot lies on the edge facing the selection, so the card grows away from the text:
    // upwards when above it, downwards when below.
    popupRect->SetPivot({0.5f, above ? 0 : 1});
    _finalPosition = placement.Position(above, POPUP_WIDTH);
    return placement.Position(above, LOADING_WIDTH);
}

// Shifts the position by 10 units towards the selection. The card slides out from there when it
// opens and back when it closes. Relies on the pivot that `Place` has set.
Vec2 WordExplorerUI::Retracted(Vec2 position) const {
    return position + Vec2(0, popupRect->Pivot().y < 0.5f ? -MOVE_DISTANCE : MOVE_DISTANCE);
}

float WordExplorerUI::GetHeightForPopupInContentMode() const {
    if (IsWord()) return SINGLE_WORD_HEIGHT;
    // As a float, so that the division below keeps its fraction. A phrase of 44 characters has 19
    // extra out of 95, which is 0.2, and gets a height of 190 + 0.2 * 190 = 228.
    const auto extraCharacters = static_cast<float>(Utf16::Length(_request.TextSelection) - PHRASE_MIN_CHARACTERS);
    return Lerp(PHRASE_MIN_HEIGHT, PHRASE_MAX_HEIGHT,
                extraCharacters / (PHRASE_MAX_CHARACTERS - PHRASE_MIN_CHARACTERS));
}

template <class Dto>
Dto WordExplorerUI::RequestFor(std::string text) const {
    const std::string origin = GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage();
    // Filled by position, so each request type used here must take these six values in this order.
    // Callers add what is particular to their request.
    return {TargetLanguage(), origin, std::move(text), _request.Context, _request.StartIndex, _request.EndIndex};
}

template <class Reply>
void WordExplorerUI::ShowContent(const std::string& text, const Reply& reply) {
    const Panel& panel = ActivePanel();
    // The text comes from the reply, not from the selection, and the bookmark button gets the same
    // one. Context and indexes still describe the selection.
    panel.text->SetText(text);
    panel.bookmarkButton->Initialize(reply.ExistingBookmark, reply.ExistingFamiliarityTier, text, _request.Context,
                                     _request.StartIndex, _request.EndIndex);
    TransitionToContentState(reply.ShouldAutoTranslate);
    // Last, because it may start reading at once and sets up the highlighter only if its object is
    // active; the transition has just activated the panel.
    panel.readButton->OnOpened();
}

Task<> WordExplorerUI::ExploreWord() {
    auto request = RequestFor<ExploreWordDto>(_request.TextSelection);
    request.ConversationUuid = GameManager::Instance->ConversationManager->GetActiveConversationUuid();
    const auto response = co_await WithMinimumDelay(Network().ExploreWord(request).Start(), MIN_LOADING_SECONDS);
    if (response.HasError()) co_return co_await HidePopupAsync();
    // These fields may still hold the details of an earlier word, so they are replaced before the
    // panel is shown.
    InitializeForSingleWord(response.Body);
    ShowContent(response.Body.Word, response.Body);
}

Task<> WordExplorerUI::ExplorePhrase() {
    auto request = RequestFor<ExplorePhraseDto>(_request.TextSelection);
    request.ConversationUuid = GameManager::Instance->ConversationManager->GetActiveConversationUuid();
    const auto response = co_await WithMinimumDelay(Network().ExplorePhrase(request).Start(), MIN_LOADING_SECONDS);
    if (response.HasError()) co_return co_await HidePopupAsync();
    ShowContent(response.Body.Phrase, response.Body);
}

void WordExplorerUI::InitializeForSingleWord(const ExploreWordResponseDto& word) {
    singleWordPhonetics->SetText(word.Phonetics);
    singleWordDefinition->SetText(word.Definition);
    singleWordCategory->SetText(word.WordCategoryName);
    singleWordCategoryAbbreviation->SetText(word.WordCategoryAbbreviation);
    singleWordCategoryImage->SetColor(
        Color::FromHtml(VocabularyInfoHelper::GetWordCategoryColorHex(word.WordCategory)));
    const std::string notes = GrammarNotes(word);
    singleWordCategoryAdditionalInfo->SetText(notes);
    singleWordCategoryAdditionalInfo->Self()->SetActive(!notes.empty());
}

void WordExplorerUI::TransitionToContentState(bool shouldAutoTranslate) {
    const Ref<CanvasGroup> content = ActivePanel().alphaGroup;
    const Vec2 size(POPUP_WIDTH, GetHeightForPopupInContentMode());
    content->Self()->SetActive(true);
    // Set as the growth begins, so that a change of the window meanwhile leads to the full card's
    // position.
    _showsContent = true;
    // The loading sign fades while the card grows, and the content fades in only after both. With
    // 0.2 seconds for each stage, this takes 0.4 seconds.
    _currentTransitionSequence =
        NewSequence()
            .Join(Animate(alphaGroupLoading, Prop::Alpha, 0, LOADING_FADE_OUT_SECONDS))
            .Join(Animate(popupRect, Prop::SizeDelta, size, RESIZE_SECONDS).SetEase(Ease::OutCubic))
            .Join(Animate(popupRect, Prop::AnchoredPosition, _finalPosition, RESIZE_SECONDS).SetEase(Ease::OutCubic))
            .Append(Animate(content, Prop::Alpha, 1, FADE_IN_SECONDS))
            .OnComplete([this, shouldAutoTranslate] {
                Hide(alphaGroupLoading);
                // The task that fetched the content has ended by now, so its member is free to
                // hold this wait, and `StopFlows` ends it too.
                if (shouldAutoTranslate) _exploring = SwitchToTranslationOnNextOpportunity();
            });
}

Task<> WordExplorerUI::SwitchToTranslationOnNextOpportunity() {
    const Ref<WordExplorerReadButton> reader = ActivePanel().readButton;
    co_await NextFrame();
    // If nothing is playing, or the reading stops early, the wait is over. Otherwise the
    // translation comes once 60 percent has been heard, give or take one poll.
    while (reader->IsPlaying() && reader->GetCurrentPlaybackFraction() < AUTO_TRANSLATE_FRACTION)
        co_await RealMilliseconds(AUTO_TRANSLATE_POLL_MS);
    SwitchTranslation(true);
}

void WordExplorerUI::SwitchTranslation(bool on) {
    // While a translation is being fetched the state is still off, so another press asks for on
    // again and is stopped by the second check.
    if (on == _isTranslationActive || !_translating.IsDone()) return;
    // Going back needs no request, as the originals are only faded out. Each switch to the
    // translation sends a new one.
    if (!on) return ShowTranslation(false);
    ActivePanel().translateButton->SetLoading(true);
    ActivePanel().translateButton->SetActive(true);
    _translating = IsWord() ? TranslateWord() : TranslatePhrase();
}

Task<> WordExplorerUI::TranslateWord() {
    auto request = RequestFor<TranslateWordDto>(singleWord.text->GetText()->Text());
    // The definition and category go along as they are shown, so that they are translated together
    // with the word.
    request.Definition = singleWordDefinition->GetText()->Text();
    request.Category = singleWordCategory->GetText()->Text();
    const auto response = co_await Network().TranslateWord(request).Start();
    singleWord.textTranslated->SetText(response.Body.WordTranslated);
    singleWordDefinitionTranslated->SetText(response.Body.DefinitionTranslated);
    singleWordCategoryTranslated->SetText(response.Body.CategoryTranslated);
    // After a failure this passes false, which ends the loading state and leaves the originals in
    // view.
    ShowTranslation(response.IsSuccess());
}

Task<> WordExplorerUI::TranslatePhrase() {
    const auto request = RequestFor<TranslatePhraseDto>(phrase.text->GetText()->Text());
    const auto response = co_await Network().TranslatePhrase(request).Start();
    phrase.textTranslated->SetText(response.Body.PhraseTranslated);
    ShowTranslation(response.IsSuccess());
}

void WordExplorerUI::ShowTranslation(bool shown) {
    const Panel& panel = ActivePanel();
    _isTranslationActive = shown;
    panel.translateButton->SetLoading(false);
    panel.translateButton->SetActive(shown);

    // A press during a cross-fade replaces it, and the new fades set out from the current alphas.
    _currentTranslationSequence.Kill();
    _currentTranslationSequence = NewSequence();
    for (const Ref<CanvasGroup>& group : shown ? panel.originals : panel.translations)
        _currentTranslationSequence.Join(Animate(group, Prop::Alpha, 0, FADE_OUT_SECONDS));
    for (const Ref<CanvasGroup>& group : shown ? panel.translations : panel.originals) {
        // Translations were deactivated by `Hide` and have to be active again before their fade
        // can be seen.
        group->Self()->SetActive(true);
        _currentTranslationSequence.Join(Animate(group, Prop::Alpha, 1, FADE_IN_SECONDS));
    }
    // Hidden only after the fade, so they do not vanish at once. The originals stay active at
    // alpha 0 while a translation is shown.
    if (!shown) _currentTranslationSequence.OnComplete([&panel] { std::ranges::for_each(panel.translations, Hide); });
}

}  // namespace Velquor
