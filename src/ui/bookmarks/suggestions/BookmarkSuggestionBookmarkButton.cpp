/*
 * Sends the request that saves a suggestion and reports the click, a success and the end of the
 * request as separate events.
 */
#include "ui/bookmarks/suggestions/BookmarkSuggestionBookmarkButton.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(BookmarkSuggestionBookmarkButton);

void BookmarkSuggestionBookmarkButton::Initialize(BookmarkSuggestionDto suggestion) {
    _suggestion = std::move(suggestion);
    Reset(false);
}

Task<> BookmarkSuggestionBookmarkButton::HandleButtonClicked() {
    if (_isBookmarked || !_suggestion) co_return;
    const Ref<GameManager> game = GameManager::Instance;
    SetLoading(true);
    // Raised before the request, so that the card can react without waiting for the network.
    OnButtonClicked.Raise();
    game->HapticsManager->TriggerBookmarkItem();

    const auto response = co_await game->NetworkManager->BookmarkSuggestion({_suggestion->Uuid}).Start();
    if (response.IsSuccess()) {
        game->AudioManager->PlayBookmarkCreated();
        // Stays false after a failure, so a later click passes the guard above.
        _isBookmarked = true;
        // A reply without a tier counts as Seen.
        _familiarityTier = response.Body.FamiliarityTier.value_or(FamiliarityTier::Seen);
        OnBookmarkAdded.Raise(UpdateOf(response.Body.BookmarkInfo.Uuid, response.Body.BookmarksTotalCount));
    }
    SetLoading(false);
    OnBookmarkResult.Raise(*_suggestion);
}

}  // namespace Velquor
