#pragma once

// The carousel of things that the learner could say next. It lies below a conversation and follows it by itself: it
// opens some time after the character has spoken, closes when a turn is sent, and empties its cards for the next line.
//
// Five cards ask the backend for the suggestion of their index. After them come custom cards: while the empty one is
// shown, what the learner says is not a turn but a wish, which that card turns into a suggestion.
// Template: conversation/replies/Suggestions. Main thread.

#include "conversation/ConversationController.h"

namespace Velquor {

class AddCustomSuggestionButtonUI;
class FadeUI;
class SuggestionSingleUI;

class SuggestionsUI : public Component {
public:
    static constexpr int SUGGESTIONS_AMOUNT = 5;

    Event<bool> OnSuggestionsUIVisibilityChanged;
    /// In place of opening, when the learner wants suggestions only on request.
    Event<> OnShowRequestSuggestions;

    void ShowOrShowRequestSuggestions(bool gotCoachInputFeedback);
    void ShowSuggestions(bool startWithCustom);

    void HandleNextSuggestionRequested() { Page(true); }
    void HandlePreviousSuggestionRequested() { Page(false); }
    bool IsSuggestionContentLoadedAtIndex(int index) const;
    bool IsEmptyCustomSuggestionAtIndex(int index) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void ListenToConversation();
    void ListenToSpeakers();
    void HandleConversationStarted();
    void HandleSpeechDetected(const SpeechToTextResult& result);
    Task<> HandleRetryResponse(ConversationController::OnRetryResponseEventArgs args);
    void HandleCustomSuggestionButtonClicked();

    void StartCountdown() { _requestSuggestionsTime = Clock::RealTime(); }
    float GetTimeUntilShowBasedOnPlayerSkill() const;
    void AnimateOut();

    void AddCard(bool isCustom);
    Task<> ClearCards();
    /// Empty for an index that names no card.
    Ref<SuggestionSingleUI> CardAt(int index) const;
    Ref<SuggestionSingleUI> FindEmptyCustomSuggestionUi() const;
    Task<> Page(bool forward);
    void LeaveActiveCardFor(Ref<SuggestionSingleUI> card, bool forward);
    void BringInActiveCard(bool forward);
    void UpdateCustomSuggestionActive();

    Ref<Object> listContainer;
    /// A child of the container, which stays inactive.
    Ref<SuggestionSingleUI> listElementTemplate;
    Ref<AddCustomSuggestionButtonUI> customSuggestionButtonUI;

    Ref<ConversationController> _conversation;
    Ref<FadeUI> _fadeUi;
    std::vector<Ref<SuggestionSingleUI>> _suggestionUis;
    Ref<SuggestionSingleUI> _activeSuggestionUi;
    int _lastIndexBeforeCustomSuggestionClicked = 0;

    SuggestionTimingOption _suggestionTiming{};
    /// When the countdown began, in real time.
    std::optional<double> _requestSuggestionsTime;
    bool _suggestionsShown = false;
    bool _requestSuggestionsShown = false;
    bool _isPlayerTalking = false;
    bool _isRecognizedSpeechFocused = false;
    bool _hasConversationEnded = false;
};

}  // namespace Velquor
