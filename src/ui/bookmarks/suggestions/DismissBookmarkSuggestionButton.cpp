/*
 * Sends the dismissal of one suggestion and reports when the reply is in. Initialize must supply a
 * suggestion first, and a click then starts a single request.
 */
#include "ui/bookmarks/suggestions/DismissBookmarkSuggestionButton.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(DismissBookmarkSuggestionButton);

void DismissBookmarkSuggestionButton::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button);
}

void DismissBookmarkSuggestionButton::Created() {
    Listen(button->OnButtonClicked, [this] {
        // Clicks are ignored without a suggestion, after a successful dismissal and during a
        // request.
        if (_suggestion && !_isDismissed && _request.IsDone()) _request = DismissSuggestion();
    });
}

void DismissBookmarkSuggestionButton::Initialize(BookmarkSuggestionDto suggestion) {
    // Stopped before the suggestion is replaced, or a late reply for the old word would be
    // reported with the new one.
    _request.Stop();
    _suggestion = std::move(suggestion);
    _isDismissed = false;
    button->SetInteractable(true);
}

Task<> DismissBookmarkSuggestionButton::DismissSuggestion() {
    button->SetInteractable(false);
    OnButtonClicked.Raise();
    const auto response =
        co_await GameManager::Instance->NetworkManager->DismissBookmarkSuggestion({_suggestion->Uuid}).Start();
    // After a failure the flag stays false, so another click tries again.
    _isDismissed = response.IsSuccess();
    button->SetInteractable(true);
    OnDismissResult.Raise(*_suggestion);
}

}  // namespace Velquor
