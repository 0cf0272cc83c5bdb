/*
 * Decides when suggestions appear, and runs the carousel of cards that holds them. When a
 * character has finished speaking, a countdown starts, and Update opens the carousel at its end
 * or, with the timing set to Off, raises OnShowRequestSuggestions instead. Regular cards come
 * first in the list and custom ones after them; _activeSuggestionUi is the card that paging,
 * clearing and the custom button work from. Sending a turn fades the carousel out, and speech
 * meant for the conversation empties the cards for the next turn. The active card also determines
 * how the learner's next recording is understood.
 */
#include "ui/conversation/suggestions/SuggestionsUI.h"

#include "app/GameManager.h"
#include "backend/Response.h"
#include "services/AnalyticsManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/suggestions/AddCustomSuggestionButtonUI.h"
#include "ui/conversation/suggestions/SuggestionSingleUI.h"

namespace Velquor {
namespace {

constexpr float PAGING_PAUSE = 0.1f;
/// Long enough for the carousel to have faded out.
constexpr float CLEARING_DELAY = 0.3f;
// Outlasts both the fade-out that a retry may start and CLEARING_DELAY.
constexpr float RETRY_DELAY = 0.6f;

// A custom card whose suggestion is still loading counts as empty too, which is why
// UpdateCustomSuggestionActive also asks IsLoading.
bool IsEmptyCustom(Ref<SuggestionSingleUI> card) {
    return card && card->IsCustomSuggestion() && !card->HasLoadedContent();
}

}  // namespace

VQ_REGISTER(SuggestionsUI);

void SuggestionsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, listContainer, listElementTemplate, customSuggestionButtonUI);
}

void SuggestionsUI::Created() {
    // The interface of the other kind of device is switched off before this, and must not answer the conversation.
    if (!Self()->IsActive()) return;
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error("SuggestionsUI could not find required components");
    _conversation = FindInParents<ConversationController>();
    if (!_conversation) throw std::runtime_error("SuggestionsUI is missing required references");
    // The template serves as a model and is not shown itself; AddCard switches its copies on.
    listElementTemplate->Self()->SetActive(false);
    ListenToConversation();
    ListenToSpeakers();
    Listen(customSuggestionButtonUI->OnButtonClicked, &SuggestionsUI::HandleCustomSuggestionButtonClicked);
}

void SuggestionsUI::ListenToConversation() {
    ConversationController& conversation = *_conversation;
    Listen(conversation.OnConversationStarted, &SuggestionsUI::HandleConversationStarted);
    Listen(conversation.OnSpeakInConversationLoadingChanged, [this](bool loading) {
        if (loading) AnimateOut();
    });
    // AnimateOut dropped the countdown when the turn was sent, so a failed turn needs a new one
    // for the suggestions to come back.
    Listen(conversation.OnSpeakInConversationLoadingFailed, &SuggestionsUI::StartCountdown);
    Listen(conversation.OnWaitForNextCharacterResponse, &SuggestionsUI::ClearCards);
    Listen(conversation.OnRetryResponse, &SuggestionsUI::HandleRetryResponse);
    for (Event<>* ending : {&conversation.OnConversationEnded, &conversation.OnConversationWillPrepareFinish,
                            &conversation.OnRequestGoodbyeFromCharacter}) {
        // Keeps Update from opening anything more. ShowSuggestions does not look at this flag.
        Listen(*ending, [this] { _hasConversationEnded = true; });
    }
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged,
           [this](bool focused) { _isRecognizedSpeechFocused = focused; });
}

void SuggestionsUI::ListenToSpeakers() {
    SpeechDetectionControllerV2& learner = *_conversation->SpeechDetectionController;
    Listen(learner.OnSpeechDetectionStarted, [this] {
        _isPlayerTalking = true;
        customSuggestionButtonUI->GiveWay(true);
    });
    Listen(learner.OnSpeechDetectionStopped, [this] {
        // A pending countdown begins anew, so the learner gets the full delay after a recording.
        // Otherwise a recording of five seconds would use up a delay of three, and the carousel
        // would open the moment it stopped.
        if (_requestSuggestionsTime) StartCountdown();
        _isPlayerTalking = false;
        customSuggestionButtonUI->GiveWay(false);
    });
    Listen(learner.OnSpeechDetected, &SuggestionsUI::HandleSpeechDetected);

    Listen(_conversation->CharacterController->OnCharacterFinishSpeaking,
           [this](const CharacterController::CharacterSpeechInfo& info) {
               // Hearing a line again is no new turn, so it starts no countdown.
               if (info.IsRepeating) return;
               StartCountdown();
               _conversation->SpeechDetectionController->SetType(SpeechToTextType::SpeakInConversation);
           });
}

void SuggestionsUI::Update() {
    if (!_requestSuggestionsTime || _suggestionsShown || _requestSuggestionsShown) return;
    if (_isPlayerTalking || _hasConversationEnded || _isRecognizedSpeechFocused) return;
    // With MediumDelay, a countdown begun at 10.0 is due in the first frame at or after 12.0,
    // provided that nothing above holds it back.
    if (Clock::RealTime() - *_requestSuggestionsTime >= GetTimeUntilShowBasedOnPlayerSkill())
        ShowOrShowRequestSuggestions(false);
}

float SuggestionsUI::GetTimeUntilShowBasedOnPlayerSkill() const {
    switch (_suggestionTiming) {
        case SuggestionTimingOption::ShortDelay: return 1;
        case SuggestionTimingOption::MediumDelay: return 2;
        case SuggestionTimingOption::VeryLongDelay: return 4;
        // Covers Off as well: the request panel then appears after three seconds.
        default: return 3;
    }
}

void SuggestionsUI::HandleConversationStarted() {
    _suggestionTiming = _conversation->GetLatestContext().value().SuggestionTiming;
    Log::Info("SuggestionsUI: Conversation started, selected suggestion timing: {}", _suggestionTiming);

    _suggestionUis.clear();
    listContainer->DestroyChildren(listElementTemplate->Self());
    // Puts the first custom card at index SUGGESTIONS_AMOUNT, right behind the regular ones.
    // ShowSuggestions and ClearCards rely on that place.
    for (int index = 0; index < SUGGESTIONS_AMOUNT; ++index) AddCard(false);
    AddCard(true);
    _activeSuggestionUi = CardAt(0);
}

void SuggestionsUI::HandleSpeechDetected(const SpeechToTextResult& result) {
    // A turn in the conversation makes the present suggestions outdated. A custom prompt leaves
    // them in place and fills a card instead.
    if (result.Type == SpeechToTextType::SpeakInConversation) ClearCards();
    if (result.Type != SpeechToTextType::GetCustomSuggestion) return;

    const Ref<SuggestionSingleUI> card = FindEmptyCustomSuggestionUi();
    if (!card) return;
    card->LoadCustomSuggestion(result.Result.Text);
    // The card just used no longer invites a prompt, so a fresh one is put behind it for the next.
    AddCard(true);
    UpdateCustomSuggestionActive();
}

// The arguments are taken by value because they are read after the wait.
Task<> SuggestionsUI::HandleRetryResponse(ConversationController::OnRetryResponseEventArgs args) {
    if (_suggestionsShown) AnimateOut();
    co_await Seconds(RETRY_DELAY);
    ShowOrShowRequestSuggestions(args.GotCoachInputFeedbackOnLastMessage);
}

void SuggestionsUI::ShowOrShowRequestSuggestions(bool gotCoachInputFeedback) {
    // Feedback from the coach opens the carousel even when the timing is Off.
    if (gotCoachInputFeedback || _suggestionTiming != SuggestionTimingOption::Off) return ShowSuggestions(false);
    // Without this flag Update would raise the event again in each frame.
    _requestSuggestionsShown = true;
    OnShowRequestSuggestions.Raise();
}

void SuggestionsUI::ShowSuggestions(bool startWithCustom) {
    const Ref<SuggestionSingleUI> card = CardAt(startWithCustom ? SUGGESTIONS_AMOUNT : 0);
    // There is no card before a conversation has started, and an open carousel keeps the card it
    // shows.
    if (_suggestionsShown || !card) return;
    _requestSuggestionsTime.reset();
    _suggestionsShown = true;

    // Unless a turn has emptied the cards, the one that was shown last is still there.
    if (_activeSuggestionUi != card) _activeSuggestionUi->SetVisible(false);
    _activeSuggestionUi = card;
    // Loading starts first, so that SetVisible works out the pagers with the request already
    // counted.
    card->Load();
    card->SetVisible(true);
    UpdateCustomSuggestionActive();
    _fadeUi->AnimateIn();
    OnSuggestionsUIVisibilityChanged.Raise(true);
}

void SuggestionsUI::AnimateOut() {
    _suggestionsShown = false;
    // Cleared along with the other flag, or the next countdown could not bring the request panel
    // back.
    _requestSuggestionsShown = false;
    _requestSuggestionsTime.reset();
    _fadeUi->AnimateOut();
    OnSuggestionsUIVisibilityChanged.Raise(false);
}

void SuggestionsUI::AddCard(bool isCustom) {
    // The index equals the card's place in the list, and it stays so because single cards are
    // removed from the end only. Page and CanPage count on it.
    const int index = static_cast<int>(_suggestionUis.size());
    const Ref<SuggestionSingleUI> card = Instantiate(listElementTemplate, listContainer);
    card->Self()->SetName(fmt::format("Suggestion{}", index));
    card->Self()->SetActive(true);
    card->Initialize(this, _conversation->GetCurrentConversationUuid().value(), index, isCustom);
    card->SetVisible(false);
    Listen(card->OnSuggestionLoadingFailed, [this](int64_t responseCode) {
        // Other failures leave the carousel open, where the card offers its retry.
        if (responseCode == HttpStatus::POLICY_VIOLATION) AnimateOut();
    });
    _suggestionUis.push_back(card);
}

Task<> SuggestionsUI::ClearCards() {
    co_await Seconds(CLEARING_DELAY);
    // Moved before any card is destroyed, so that the active card is not one of those removed.
    _activeSuggestionUi = CardAt(0);
    // Keeps the regular cards and the first custom one. With an amount of 3 and cards 0 to 5,
    // cards 5 and 4 go and 0 to 3 stay.
    while (CardAt(SUGGESTIONS_AMOUNT + 1)) {
        _suggestionUis.back()->Self()->Destroy();
        _suggestionUis.pop_back();
    }
    for (const Ref<SuggestionSingleUI>& card : _suggestionUis) {
        card->Reset();
        card->SetVisible(false);
    }
}

Ref<SuggestionSingleUI> SuggestionsUI::CardAt(int index) const {
    // Out-of-range indexes are normal here: paging back from card 0 asks for -1 and gets null.
    return index >= 0 && index < std::ssize(_suggestionUis) ? _suggestionUis[index] : nullptr;
}

Ref<SuggestionSingleUI> SuggestionsUI::FindEmptyCustomSuggestionUi() const {
    const auto found = std::ranges::find_if(_suggestionUis, IsEmptyCustom);
    return found == _suggestionUis.end() ? nullptr : *found;
}

bool SuggestionsUI::IsSuggestionContentLoadedAtIndex(int index) const {
    const Ref<SuggestionSingleUI> card = CardAt(index);
    return card && card->HasLoadedContent();
}

bool SuggestionsUI::IsEmptyCustomSuggestionAtIndex(int index) const {
    return IsEmptyCustom(CardAt(index));
}

Task<> SuggestionsUI::Page(bool forward) {
    const Ref<SuggestionSingleUI> card = CardAt(_activeSuggestionUi->GetIndex() + (forward ? 1 : -1));
    if (!card) co_return;
    // The new card becomes active and starts loading before the pause, which gives its request a
    // head start on the animation.
    LeaveActiveCardFor(card, forward);
    GameManager::Instance->AnalyticsManager->TriggerSuggestionChanged();
    co_await Seconds(PAGING_PAUSE);
    BringInActiveCard(forward);
}

void SuggestionsUI::HandleCustomSuggestionButtonClicked() {
    if (_activeSuggestionUi->IsAnimating()) return;
    // The button works as a toggle. Pressed on card 1, it remembers 1 and goes to the empty custom
    // card; pressed there, it returns to card 1.
    const bool goesBack = IsEmptyCustom(_activeSuggestionUi);
    Ref<SuggestionSingleUI> card;
    if (goesBack) {
        // A new turn may have removed that card, or made it the empty one.
        card = CardAt(_lastIndexBeforeCustomSuggestionClicked);
        if (!card || card == _activeSuggestionUi) card = CardAt(0);
    } else {
        card = FindEmptyCustomSuggestionUi();
        if (!card) return;
        _lastIndexBeforeCustomSuggestionClicked = _activeSuggestionUi->GetIndex();
        GameManager::Instance->AnalyticsManager->TriggerCustomSuggestionButtonClickedChanged();
    }
    // Going to the custom card counts as forward and coming back as backward, whatever the indexes
    // are.
    LeaveActiveCardFor(card, !goesBack);
    BringInActiveCard(!goesBack);
}

void SuggestionsUI::LeaveActiveCardFor(Ref<SuggestionSingleUI> card, bool forward) {
    using enum SuggestionSingleUI::AnimateOutDirection;
    // The old card leaves on the side opposite to the one the new card enters from: forward means
    // out to the left and in from the right.
    _activeSuggestionUi->AnimateOut(forward ? ToLeft : ToRight);
    _activeSuggestionUi = card;
    card->Load();
}

void SuggestionsUI::BringInActiveCard(bool forward) {
    using enum SuggestionSingleUI::AnimateInDirection;
    _activeSuggestionUi->AnimateIn(forward ? FromRight : FromLeft);
    UpdateCustomSuggestionActive();
}

void SuggestionsUI::UpdateCustomSuggestionActive() {
    const bool awaitsPrompt = IsEmptyCustom(_activeSuggestionUi) && !_activeSuggestionUi->IsLoading();
    customSuggestionButtonUI->SetActive(awaitsPrompt);
    // Tells the recogniser what the next recording is for, and HandleSpeechDetected sorts results
    // by this type. It has to be brought up to date whenever the active card changes or starts to
    // load, or a prompt could be sent as a turn.
    _conversation->SpeechDetectionController->SetType(awaitsPrompt ? SpeechToTextType::GetCustomSuggestion
                                                                   : SpeechToTextType::SpeakInConversation);
}

}  // namespace Velquor
