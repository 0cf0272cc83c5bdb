/*
 * Runs a single suggestion card: it fetches the text, switches between the looks of the card,
 * slides it in and out and offers the way to its neighbours. Initialize must come first, since it
 * sets the index and the parent that loading and paging depend on. Load then leads through
 * BeginLoading, a network wait and FinishLoading to either the content or a retry. The card does
 * not page by itself: it asks the parent SuggestionsUI, which calls AnimateOut on one card and
 * AnimateIn on the other. The loading flags and the index together decide which pagers are
 * offered.
 */
#include "ui/conversation/suggestions/SuggestionSingleUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationController.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/buttons/TryAgainButtonUI.h"
#include "ui/conversation/response/ReadTextConversationButtonUI.h"
#include "ui/conversation/response/SpeechTextVisualizerUI.h"
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"
#include "ui/conversation/suggestions/SuggestionsUI.h"

namespace Velquor {
namespace {

constexpr float CONTENT_FADE_SECONDS = 0.15f;
constexpr float CARD_FADE_SECONDS = 0.25f;
constexpr float SLIDE_SECONDS = 0.4f;
constexpr float CONTEXT_BUTTONS_DELAY = 0.1f;
// With the fade of 0.2 seconds the pagers are complete after 0.4, just as the slide ends.
constexpr float PAGER_DELAY = 0.2f;
constexpr float PAGER_IN_SECONDS = 0.2f;
constexpr float PAGER_OUT_SECONDS = 0.1f;
constexpr float SHAKE_SECONDS = 0.25f;
constexpr float SHAKE_PER_SWIPE_RATIO = 1.5f;

void SetShown(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1 : 0);
    group.SetInteractable(shown);
}

}  // namespace

VQ_REGISTER(SuggestionSingleUI);

void SuggestionSingleUI::Describe(Fields& fields) {
    StudyTextPanelUI::Describe(fields);
    VQ_REQUIRED(fields, alphaGroup, text, textCustomPrompt, textContainer, textCanvasGroup, textCustomPromptAlphaGroup,
                robotImageCustomPromptAlphaGroup, loadingAlphaGroup, panel, previousSuggestionButtonUI,
                nextSuggestionButtonUI, previousSuggestionsAlphaGroup, nextSuggestionsAlphaGroup, tryAgainButtonUI,
                swipeDetection);
}

void SuggestionSingleUI::Created() {
    StudyTextPanelUI::Created();
    // Taken before any slide has moved the card. Slides start or end here, and StopSliding returns
    // the card to it.
    _restingX = Self()->AnchoredX();
    _previous.alphaGroup = previousSuggestionsAlphaGroup;
    _next.alphaGroup = nextSuggestionsAlphaGroup;
    Listen(previousSuggestionButtonUI->OnButtonClicked, [this] { RequestPage(_previous); });
    Listen(nextSuggestionButtonUI->OnButtonClicked, [this] { RequestPage(_next); });
    Listen(swipeDetection->OnSwipe, &SuggestionSingleUI::HandleSwipe);
    // A failure leaves both loading flags false, so Load passes its own guard and sends the
    // request again, for a custom card with the words it has kept.
    Listen(tryAgainButtonUI->OnClicked, &SuggestionSingleUI::Load);

    const Ref<AssistantVoiceController> voice =
        Require(FindInParents<ConversationController>())->AssistantVoiceController;
    if (const auto visualizer = text->Find<SpeechTextVisualizerUI>())
        visualizer->InitializeWithController(voice->SpeechController());
}

void SuggestionSingleUI::Initialize(Ref<SuggestionsUI> parentUi, std::string conversationUuid, int suggestionIndex,
                                    bool isCustomSuggestion) {
    _parentSuggestionsUI = parentUi;
    _conversationUuid = std::move(conversationUuid);
    _index = suggestionIndex;
    _isCustomSuggestion = isCustomSuggestion;
    Reset();
    SetLook(Look::Blank, true);
}

void SuggestionSingleUI::Reset() {
    text->SetText({});
    _customSuggestionPlayerInput.reset();
    _hasLoadedContent = false;
    _isLoading = false;
    // Makes a reply that is still on its way stale: if request 3 is pending, the counter becomes
    // 4, and FinishLoading turns 3 away.
    ++_latestRequest;
}

const std::string& SuggestionSingleUI::GetSuggestionText() const {
    return text->GetText()->Text();
}

void SuggestionSingleUI::Load() {
    if (_hasLoadedContent || _isLoading) return;
    if (!_isCustomSuggestion) {
        LoadSuggestion();
    } else if (_customSuggestionPlayerInput) {
        LoadCustomSuggestion(*_customSuggestionPlayerInput);
    } else {
        // A custom card without words has nothing to fetch, so it shows the invitation and sends
        // no request.
        SetLook(Look::Invitation, true);
        tryAgainButtonUI->Hide();
    }
}

Task<> SuggestionSingleUI::LoadSuggestion() {
    const int request = BeginLoading();
    const Ref<NetworkManager> network = GameManager::Instance->NetworkManager;
    const auto response = co_await network->SuggestionsForConversation({_conversationUuid, _index}).Start();
    if (FinishLoading(request, response))
        SetContentFoSuggestion(response.Body.Suggestion.Text, response.Body.Suggestion.TextWithTokenInfo);
}

// The words are taken by value because they are needed across the wait, during which Reset may
// empty the stored copy.
Task<> SuggestionSingleUI::LoadCustomSuggestion(std::string playerInput) {
    _customSuggestionPlayerInput = playerInput;
    const int request = BeginLoading();
    const Ref<NetworkManager> network = GameManager::Instance->NetworkManager;
    const auto response =
        co_await network->GetCustomSuggestionForConversation({_conversationUuid, playerInput, _index}).Start();
    if (FinishLoading(request, response))
        SetContentFoSuggestion(response.Body.Suggestion, response.Body.SuggestionWithTokenInfo);
}

int SuggestionSingleUI::BeginLoading() {
    _hasLoadedContent = false;
    _isLoading = true;
    tryAgainButtonUI->Hide();
    // A regular card switches to the loading look at once, while a custom one fades over from its
    // invitation.
    SetLook(Look::Loading, !_isCustomSuggestion);
    return ++_latestRequest;
}

bool SuggestionSingleUI::FinishLoading(int request, const ResponseStatus& response) {
    // An expired login leads out of the session, so the card may as well go on loading.
    if (request != _latestRequest || response.HasUnauthorizedError()) return false;
    // Cleared before the pagers fade in below, because CanPage is stricter while the card loads.
    _isLoading = false;
    if (response.IsSuccess()) return true;

    OnSuggestionLoadingFailed.Raise(response.ResponseCode);
    tryAgainButtonUI->Show();
    SetLook(Look::Blank, false);
    // A regular card offers only the way on; a custom one, which the learner came to, also the way back.
    if (_isCustomSuggestion) {
        FadePagersIn(0);
    } else {
        FadePagerIn(_next, 0);
    }
    return false;
}

void SuggestionSingleUI::SetContentFoSuggestion(const std::string& suggestion,
                                                const TextWithTokenInfoGameDto& suggestionWithTokenInfo) {
    Log::Info("SetContentFoSuggestion: {}", suggestion);
    // Set before FadePagersIn, since a custom card has a next neighbour only once it has content.
    _hasLoadedContent = true;
    text->SetText(suggestion);
    SetTokenInfo(suggestionWithTokenInfo);
    OnSuggestionTextLoaded.Raise(suggestion);
    SetLook(Look::Content, false);
    AnimateContextButtonsIn();
    FadePagersIn(0);
}

// Each part belongs to one look, and parts of the other looks fade to 0. Loading, for instance,
// takes loadingAlphaGroup to 1 and the other three to 0, while Blank matches no part and so hides
// all four.
void SuggestionSingleUI::SetLook(Look look, bool instant) {
    const std::pair<Ref<CanvasGroup>, Look> parts[] = {{textCanvasGroup, Look::Content},
                                                       {textCustomPromptAlphaGroup, Look::Invitation},
                                                       {robotImageCustomPromptAlphaGroup, Look::Invitation},
                                                       {loadingAlphaGroup, Look::Loading}};
    _fadeContentSequence.Kill();
    _fadeContentSequence = NewSequence();
    for (const auto& [group, shownIn] : parts) {
        const float alpha = look == shownIn ? 1 : 0;
        _fadeContentSequence.Insert(0, Animate(group, Prop::Alpha, alpha, CONTENT_FADE_SECONDS).SetEase(Ease::Linear));
    }
    // Jumps to the end values, so an instant change runs through the same code as a faded one.
    if (instant) _fadeContentSequence.Complete();
    // Does not wait for the fade, so text that is on its way out can no longer be used.
    textCanvasGroup->SetInteractable(look == Look::Content);
}

bool SuggestionSingleUI::HasNeighbour(const Pager& pager) const {
    // Index 0 has nothing before it. A regular card is always followed by another, as a custom
    // card comes after the last of them, whereas a custom card without content ends the row.
    return pager.step < 0 ? _index > 0 : !_isCustomSuggestion || _hasLoadedContent;
}

bool SuggestionSingleUI::CanPage(const Pager& pager) const {
    // While one request is on its way, paging must not start another.
    const int neighbour = _index + pager.step;
    return HasNeighbour(pager) && (!_isLoading || _parentSuggestionsUI->IsSuggestionContentLoadedAtIndex(neighbour) ||
                                   _parentSuggestionsUI->IsEmptyCustomSuggestionAtIndex(neighbour));
}

void SuggestionSingleUI::SetPagersShown(bool shown) {
    for (Pager* pager : {&_previous, &_next}) {
        // A running fade would go on changing the alpha that is set here.
        pager->fade.Kill();
        SetShown(*pager->alphaGroup, shown && CanPage(*pager));
    }
}

void SuggestionSingleUI::FadePagersIn(float delay) {
    for (Pager* pager : {&_previous, &_next}) FadePagerIn(*pager, delay);
}

void SuggestionSingleUI::FadePagerIn(Pager& pager, float delay) {
    // A pager that cannot be used keeps its present alpha, so callers that need it hidden do that
    // beforehand, as AnimateIn does.
    if (!CanPage(pager)) return;
    pager.fade.Kill();
    // Takes input before the delay is over; taps during the slide are still dropped, by the
    // IsAnimating test in RequestPage.
    pager.alphaGroup->SetInteractable(true);
    pager.fade = Animate(pager.alphaGroup, Prop::Alpha, 1, PAGER_IN_SECONDS).SetEase(Ease::Linear).SetDelay(delay);
}

void SuggestionSingleUI::RequestPage(const Pager& pager) const {
    // A second tap during the slide would move the carousel on before this card has settled.
    if (IsAnimating()) return;
    if (pager.step < 0) {
        _parentSuggestionsUI->HandlePreviousSuggestionRequested();
    } else {
        _parentSuggestionsUI->HandleNextSuggestionRequested();
    }
}

void SuggestionSingleUI::HandleSwipe(const SwipeDetection::SwipeData& swipe) {
    AudioManager& audio = *GameManager::Instance->AudioManager;
    const bool isOnScreen = UiSpace::VisibleScreenRect(*Self()).has_value();
    // Besides vertical swipes, this ignores those that reach a card out of view, a card in motion,
    // a card with selected text or a card under a session overlay.
    if (!swipe.IsHorizontal() || !isOnScreen || IsAnimating() || HasSelection() || audio.HasSessionOverlay()) return;

    // The card follows the finger: a swipe to the right brings in the previous card from the left.
    const Pager& pager = swipe.IsRight() ? _previous : _next;
    if (CanPage(pager)) {
        RequestPage(pager);
        audio.PlaySwipe();
        return;
    }
    audio.PlaySwipeNotPossible();
    // The sign follows the swipe and the size its length: a swipe to the left with a ratio of 0.4
    // gives -1 * 1.5 * 0.4 = -0.6.
    const float strength = (swipe.IsRight() ? 1.f : -1.f) * SHAKE_PER_SWIPE_RATIO * swipe.GetSwipeDistanceRatio();
    // Finishing the old shake first keeps the new one from starting at an offset, which would let
    // the panel drift.
    _shake.Complete();
    _shake = ShakePosition(panel, {.duration = SHAKE_SECONDS, .strength = {strength, 0, 0}, .randomness = 0});
}

// Shows or hides the card without animation. Hiding also ends what belongs to a visible card:
// reading aloud, translation, hover states and the selection.
void SuggestionSingleUI::SetVisible(bool visible) {
    // Dropping the slide drops its callback too, so a card that is shown again halfway through its
    // exit is not hidden by that exit.
    StopSliding();
    Self()->SetActive(visible);
    SetShown(*alphaGroup, visible);
    SetPagersShown(visible);
    SetContextButtonsShown(visible && _hasLoadedContent);
    if (visible) return;
    readTextButtonUI->StopIfPlaying();
    translateButtonUI->SetActive(false);
    translateButtonUI->HideHover();
    readTextButtonUI->HideHover();
    ClearSelection();
}

void SuggestionSingleUI::AnimateIn(AnimateInDirection direction) {
    StopSliding();
    Self()->SetActive(true);
    Self()->SetAsLastSibling();
    // With a resting x of 0 and a slide distance of 200, a card from the right starts at 200 and
    // one from the left at -200; both end at 0.
    Self()->SetAnchoredX(_restingX + (direction == AnimateInDirection::FromRight ? SlideDistance() : -SlideDistance()));
    alphaGroup->SetAlpha(0);
    alphaGroup->SetInteractable(true);
    // Pagers are cleared first because FadePagersIn passes over those that cannot be used, and one
    // of these may still be visible from an earlier showing.
    SetPagersShown(false);
    SetContextButtonsShown(false);
    FadePagersIn(PAGER_DELAY);

    _slide = NewSequence()
                 .Append(Animate(Self(), Prop::AnchoredX, _restingX, SLIDE_SECONDS).SetEase(Ease::OutCubic))
                 .Join(Animate(alphaGroup, Prop::Alpha, 1, CARD_FADE_SECONDS).SetEase(Ease::Linear));
    // A card that is still loading gets these buttons later, from SetContentFoSuggestion.
    if (_hasLoadedContent) _slide.InsertCallback(CONTEXT_BUTTONS_DELAY, [this] { AnimateContextButtonsIn(); });
}

void SuggestionSingleUI::AnimateOut(AnimateOutDirection direction) {
    StopSliding();
    Self()->SetAsFirstSibling();
    alphaGroup->SetInteractable(false);
    // Reading stops at the start of the exit; the rest of the clean-up waits for SetVisible at its
    // end, when the card is out of sight.
    readTextButtonUI->StopIfPlaying();
    AnimateContextButtonsOut();
    for (Pager* pager : {&_previous, &_next}) {
        pager->fade.Kill();
        pager->fade = Animate(pager->alphaGroup, Prop::Alpha, 0, PAGER_OUT_SECONDS);
    }

    const float x = _restingX + (direction == AnimateOutDirection::ToRight ? SlideDistance() : -SlideDistance());
    _slide = NewSequence()
                 .Append(Animate(Self(), Prop::AnchoredX, x, SLIDE_SECONDS).SetEase(Ease::OutCubic))
                 .Join(Animate(alphaGroup, Prop::Alpha, 0, CARD_FADE_SECONDS).SetEase(Ease::Linear))
                 .OnComplete([this] { SetVisible(false); });
}

// Returns the card to its resting place as well, so that a slide cut short leaves no offset
// behind.
void SuggestionSingleUI::StopSliding() {
    _slide.Kill();
    Self()->SetAnchoredX(_restingX);
}

float SuggestionSingleUI::SlideDistance() const {
    const Object& card = *Self();
    // Half the phone's width, also in the column of a wider window.
    const Ref<Canvas> canvas = UiSpace::IsOnOverlay(card) ? FindInParents<Canvas>() : nullptr;
    // Dividing by the world scale turns the canvas width into the card's own units: a canvas of
    // 800 and a scale of 2 give 400, and half of that is 200. Without a canvas, half the card's
    // width is used.
    return (canvas ? canvas->Area().size.x / card.WorldScale().x : card.Width()) / 2;
}

void SuggestionSingleUI::ReportTranslation(bool active) const {
    AnalyticsManager& analytics = *GameManager::Instance->AnalyticsManager;
    active ? analytics.TriggerVornSuggestionTranslationOn() : analytics.TriggerVornSuggestionTranslationOff();
}

}  // namespace Velquor
