#pragma once

#include "ui/bookmarks/BookmarkButtonUI.h"

namespace Velquor {

/// Saves a suggested word.
class BookmarkSuggestionBookmarkButton : public BookmarkButtonUI {
public:
    static inline Event<BookmarkUpdateEventArgs> OnBookmarkAdded;

    Event<> OnButtonClicked;
    /// Also after a failure, but not once the button has been given another suggestion.
    Event<BookmarkSuggestionDto> OnBookmarkResult;

    void Initialize(BookmarkSuggestionDto suggestion);

private:
    Task<> HandleButtonClicked() override;

    std::optional<BookmarkSuggestionDto> _suggestion;
};

}  // namespace Velquor
