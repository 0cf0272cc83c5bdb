#pragma once

// A few words that the backend suggests saving, one card each. A card that is saved or dismissed is refilled, until
// nothing is left and a hint takes the cards' place. The panel owns its cards and the voice that they share. Main
// thread.
//
//   <Object name="Words" template="bookmarks/Suggestions"/>          hidden until `AnimateIn`
//   panel->Initialize("es", "madrid", sessionUuid);
//
//   <Object name="Words" template="bookmarks/ProfileSuggestions"/>   shown, and started by the profile's data

#include <deque>

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class AssistantVoiceController;
class BookmarkSuggestionItemUI;
class CanvasGroup;
class FadeUI;
class LoadingContentUI;

class BookmarkSuggestionsUI : public Component {
public:
    /// The first draw. When it fails, the loading indicator stays.
    Task<> Initialize(std::string targetLanguageCode, std::string selectedCityKey,
                      std::optional<std::string> sessionUuid);
    /// A first draw has succeeded.
    bool IsInitialized() const { return _isInitialized; }

    void AnimateIn();
    void AnimateOut();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> LoadAndInitializeAssistantVoice();
    void BuildCards(const std::optional<std::vector<BookmarkSuggestionDto>>& suggestions);
    void AddCard(const BookmarkSuggestionDto& suggestion);
    void ShowNoMoreSuggestionsHint();
    Task<> HandleOriginLanguageChanged(std::string languageCode);

    void OnItemBookmarked(const BookmarkSuggestionDto& suggestion);
    void OnItemRequestNewSuggestion(Ref<BookmarkSuggestionItemUI> card);
    Task<> ProcessDrawRequests();
    Task<> Refill(Ref<BookmarkSuggestionItemUI> card);
    std::vector<std::string> GetAllUuidThatShouldNotBeDrawn() const;

    int suggestionSlots = 2;
    Ref<FadeUI> fadeUI;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<CanvasGroup> emptyHintCanvasGroup;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Object> itemContainer;
    Ref<BookmarkSuggestionItemUI> itemTemplate;
    Ref<AssistantVoiceController> assistantVoiceTemplate;
    /// Made from the template unless it is set.
    Ref<AssistantVoiceController> assistantVoiceController;

    std::vector<Ref<BookmarkSuggestionItemUI>> _items;
    /// Every suggestion that was ever dismissed or saved here, in that order.
    std::vector<std::string> _dismissedUuids;
    std::vector<std::string> _bookmarkedUuids;
    std::string _targetLanguageCode;
    std::string _selectedCityKey;
    std::optional<std::string> _sessionUuid;
    std::string _originLanguageCode;

    /// Cards are refilled one at a time, so that no two get the same word.
    std::deque<Ref<BookmarkSuggestionItemUI>> _drawRequestQueue;
    Task<> _drawing;
    bool _isLoading = false;
    bool _isInitialized = false;
    bool _isLoadingAssistantVoice = false;
    Sequence _animationSequence;
};

}  // namespace Velquor
