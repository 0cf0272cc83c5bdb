/*
 * Asks the backend for a handful of word suggestions, shows one card for each, and refills cards
 * on request. Initialize stores the language, city and session, makes sure a voice exists, draws
 * the first set and hands it to BuildCards. After that, cards drive the work through their events:
 * a request for a new word enters a queue that one task empties, with one draw per card. Uuids
 * that were dismissed or saved are collected and sent along, so that the backend can leave them
 * out. A change of the origin language runs Initialize again with the stored arguments.
 */
#include "ui/bookmarks/suggestions/BookmarkSuggestionsUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/LocalizationManager.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionItemUI.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

constexpr float MIN_REFILL_SECONDS = 1.5f;
constexpr float LANGUAGE_CHANGE_SECONDS = 0.5f;
constexpr float HINT_FADE_IN_SECONDS = 0.25f;
constexpr float CARDS_FADE_OUT_SECONDS = 0.15f;

}  // namespace

VQ_REGISTER(BookmarkSuggestionsUI);

void BookmarkSuggestionsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingContentUI, emptyHintCanvasGroup, contentCanvasGroup, itemContainer, itemTemplate,
                assistantVoiceTemplate);
    VQ_FIELDS(fields, suggestionSlots, fadeUI, assistantVoiceController);
    fields.SetMissingText("[BookmarkSuggestionsUI] Missing required references");
}

void BookmarkSuggestionsUI::Created() {
    // The new language code is taken out of the event's info and passed by value, because the
    // handler is a coroutine that outlives this call.
    Listen(LocalizationManager::OnOriginLanguageChanged, [this](const LocalizationManager::CurrentLanguageInfo& info) {
        HandleOriginLanguageChanged(info.languageCode);
    });
}

void BookmarkSuggestionsUI::AnimateIn() {
    fadeUI->AnimateIn();
}

void BookmarkSuggestionsUI::AnimateOut() {
    fadeUI->AnimateOut();
}

// Both checks come before any state is touched, so a call with a missing language or city leaves
// the panel as it was. The parameters are taken by value because the body goes on after the
// caller's arguments may be gone.
Task<> BookmarkSuggestionsUI::Initialize(std::string targetLanguageCode, std::string selectedCityKey,
                                         std::optional<std::string> sessionUuid) {
    if (targetLanguageCode.empty()) co_return Log::Error("[BookmarkSuggestionsUI] targetLanguageCode is null or empty");
    if (selectedCityKey.empty()) co_return Log::Error("[BookmarkSuggestionsUI] selectedCityKey is null or empty");

    loadingContentUI->SetLoadingInstant(true);
    // The hint may still be fading in from an earlier draw. It has to be stopped before its alpha
    // is reset, or the animation would raise the alpha again.
    _animationSequence.Kill();
    emptyHintCanvasGroup->SetAlpha(0);
    // Set before the first wait, so that a change of the origin language during this draw is
    // noticed by HandleOriginLanguageChanged.
    _isLoading = true;
    // Copied, not moved, because the request below still reads targetLanguageCode; the city key is
    // not read again here and can be moved. The city key must be stored before the voice is
    // loaded, since that step reads the member.
    _targetLanguageCode = targetLanguageCode;
    _selectedCityKey = std::move(selectedCityKey);
    _sessionUuid = sessionUuid;

    if (!assistantVoiceController) co_await LoadAndInitializeAssistantVoice();
    // Loading the voice reports no result, so the reference itself is tested again. Every card is
    // given this controller, so no cards are drawn without it.
    if (!assistantVoiceController) {
        _isLoading = false;
        co_return Log::Error("[BookmarkSuggestionsUI] Failed to initialize AssistantVoiceController");
    }

    const Ref<GameManager> game = GameManager::Instance;
    // Remembered twice: the local copy tells after the wait whether this reply is still in the
    // right language, and the member lets the change handler ignore a language that is already in
    // use.
    const std::string originLanguage = game->PreferencesManager->GetSelectedOriginLanguage();
    _originLanguageCode = originLanguage;
    const DrawBookmarkSuggestionsDto request{
        .Count = suggestionSlots, .TargetLanguageShortName = targetLanguageCode, .SessionUuid = sessionUuid};
    const auto response = co_await game->NetworkManager->DrawBookmarkSuggestions(request).Start();
    // A reply to a request made under another origin language is dropped, and the draw begun by
    // HandleOriginLanguageChanged takes its place. _isLoading stays true on this path.
    if (response.HasError() || game->PreferencesManager->GetSelectedOriginLanguage() != originLanguage) co_return;

    // The cards are built before the indicator fades, so the content that appears is complete. An
    // empty list also counts as a successful draw, and the hint is then what comes into view.
    BuildCards(response.Body.Suggestions);
    _isInitialized = true;
    loadingContentUI->SetLoading(false);
    _isLoading = false;
}

Task<> BookmarkSuggestionsUI::LoadAndInitializeAssistantVoice() {
    // The exchange sets the flag and returns its old value in one step. A second call during a
    // running load therefore returns at once, without waiting for the first one, and no second
    // controller is made.
    if (std::exchange(_isLoadingAssistantVoice, true)) co_return;
    const auto response = co_await GameManager::Instance->NetworkManager->GetAssistantVoice({_selectedCityKey}).Start();
    // Cleared before the error check, so that a failed load can be tried again by the next
    // Initialize.
    _isLoadingAssistantVoice = false;
    if (response.HasError()) co_return;
    assistantVoiceController = Instantiate(assistantVoiceTemplate, Self());
    assistantVoiceController->Initialize(response.Body.TargetLanguage.ShortName, response.Body.AssistantVoice);
}

void BookmarkSuggestionsUI::BuildCards(const std::optional<std::vector<BookmarkSuggestionDto>>& suggestions) {
    // The old cards go first, whatever the new list holds, and the references to them are dropped
    // in the same step so that _items matches the container.
    itemContainer->DestroyChildren();
    _items.clear();
    if (!suggestions) return Log::Error("[BookmarkSuggestionsUI] Suggestions list is null");
    if (suggestions->empty()) return ShowNoMoreSuggestionsHint();

    // Undoes ShowNoMoreSuggestionsHint, which leaves the hint visible and the content at alpha 0.
    // Without this, new cards would be built inside an invisible group.
    _animationSequence.Kill();
    emptyHintCanvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(1);
    for (const BookmarkSuggestionDto& suggestion : *suggestions) AddCard(suggestion);
}

void BookmarkSuggestionsUI::AddCard(const BookmarkSuggestionDto& suggestion) {
    const Ref<BookmarkSuggestionItemUI> card = Instantiate(itemTemplate, itemContainer);
    card->Initialize(suggestion);
    card->InitializeAssistantVoice(assistantVoiceController);
    Listen(card->OnRequestNewSuggestion, &BookmarkSuggestionsUI::OnItemRequestNewSuggestion);
    Listen(card->OnBookmarked, &BookmarkSuggestionsUI::OnItemBookmarked);
    // The dismissed uuid is only remembered here. The refill is a separate matter, started by the
    // card's OnRequestNewSuggestion.
    Listen(card->OnDismissed,
           [this](const BookmarkSuggestionDto& dismissed) { _dismissedUuids.push_back(dismissed.Uuid); });
    card->ShowContentInstant();
    _items.push_back(card);
}

void BookmarkSuggestionsUI::ShowNoMoreSuggestionsHint() {
    _animationSequence.Kill();
    // Both fades are joined into one sequence so that a single Kill stops them together. The cards
    // take 0.15 seconds to vanish and the hint 0.25 seconds to appear, so the hint finishes 0.1
    // seconds after the cards are gone.
    _animationSequence = NewSequence()
                             .Join(Animate(emptyHintCanvasGroup, Prop::Alpha, 1, HINT_FADE_IN_SECONDS))
                             .Join(Animate(contentCanvasGroup, Prop::Alpha, 0, CARDS_FADE_OUT_SECONDS));
}

Task<> BookmarkSuggestionsUI::HandleOriginLanguageChanged(std::string languageCode) {
    // Without a draw that is running or done there is nothing to redo, and no stored arguments to
    // redo it with. A notice that repeats the language of the last draw is ignored as well.
    if (!(_isLoading || _isInitialized) || languageCode == _originLanguageCode) co_return;
    // The indicator covers the old cards during the pause, before Initialize starts the new draw.
    loadingContentUI->SetLoadingInstant(true);
    co_await RealSeconds(LANGUAGE_CHANGE_SECONDS);
    Initialize(_targetLanguageCode, _selectedCityKey, _sessionUuid);
}

void BookmarkSuggestionsUI::OnItemBookmarked(const BookmarkSuggestionDto& suggestion) {
    // Remembered in any game state, so that later refills exclude the word. The profile is
    // requested again only while the city home is the current state.
    _bookmarkedUuids.push_back(suggestion.Uuid);
    const GameManager& game = *GameManager::Instance;
    if (game.CurrentState == game.CityHomeState) game.CityHomeState->RequestProfileData(true);
}

void BookmarkSuggestionsUI::OnItemRequestNewSuggestion(Ref<BookmarkSuggestionItemUI> card) {
    _drawRequestQueue.push_back(card);
    // At most one task works on the queue. While it runs, adding the card is enough, because its
    // loop tests the queue again after each refill.
    if (_drawing.IsDone()) _drawing = ProcessDrawRequests();
}

Task<> BookmarkSuggestionsUI::ProcessDrawRequests() {
    // The front card is removed after its refill has ended, not before. If A is being refilled
    // when B asks, the queue is A, B; A is popped when it is done and the same loop goes on with
    // B.
    for (; !_drawRequestQueue.empty(); _drawRequestQueue.pop_front()) {
        if (_drawRequestQueue.front()) co_await Refill(_drawRequestQueue.front());
    }
}

Task<> BookmarkSuggestionsUI::Refill(Ref<BookmarkSuggestionItemUI> card) {
    const Ref<GameManager> game = GameManager::Instance;
    // The pause starts before the request and runs beside it, so it sets a minimum and adds
    // nothing to a slow reply. A reply after 0.4 seconds is held until 1.5 seconds have passed;
    // one after 2 seconds is used at once.
    const Task<> pause = RealSeconds(MIN_REFILL_SECONDS);
    const DrawBookmarkSuggestionsDto request{
        .Count = 1,
        .TargetLanguageShortName = game->PreferencesManager->GetSelectedTargetLanguage(),
        .SessionUuid = _sessionUuid,
        .AlreadyDrawnSuggestions = GetAllUuidThatShouldNotBeDrawn()};
    const auto response = co_await game->NetworkManager->DrawBookmarkSuggestions(request).Start();
    co_await pause;
    // The card may have been destroyed during the waits, for instance by a new BuildCards, so it
    // is tested again before use.
    if (!card || response.HasError()) co_return;

    if (const auto& drawn = response.Body.Suggestions; drawn && !drawn->empty()) {
        card->Initialize(drawn->front());
        card->AnimateShowContent();
        co_return;
    }
    // The backend has nothing left for this card. The hint appears once no card holds a suggestion
    // that has finished loading, so one remaining word keeps the content in view.
    card->SetEmptyAndHide();
    if (std::ranges::none_of(_items, [](const auto& item) { return item->HasSuggestionAndNotLoading(); }))
        ShowNoMoreSuggestionsHint();
}

std::vector<std::string> BookmarkSuggestionsUI::GetAllUuidThatShouldNotBeDrawn() const {
    std::vector<std::string> uuids;
    // Keeps the first occurrence of each uuid, as a word can be on a card and in a list at once.
    // With cards a and b, dismissed a and c, and bookmarked b, the result is a, b, c.
    const auto add = [&uuids](const std::string& uuid) {
        if (std::ranges::find(uuids, uuid) == uuids.end()) uuids.push_back(uuid);
    };
    for (const Ref<BookmarkSuggestionItemUI>& card : _items) {
        if (const auto& held = card->GetSuggestion()) add(held->Uuid);
    }
    std::ranges::for_each(_dismissedUuids, add);
    std::ranges::for_each(_bookmarkedUuids, add);
    return uuids;
}

}  // namespace Velquor
