#pragma once

#include "ui/bookmarks/BookmarkButtonUI.h"

namespace Velquor {

/// Saves the explored word or phrase, or archives the bookmark that it already has.
class WordExplorerBookmarkButton : public BookmarkButtonUI {
public:
    /// Neither is raised for a reply that comes after the next `Initialize`.
    static inline Event<BookmarkUpdateEventArgs> OnBookmarkAdded;
    static inline Event<BookmarkUpdateEventArgs> OnBookmarkArchived;

    /// The indexes are those of the first and the last selected character of `context`.
    void Initialize(const std::optional<BookmarkInfoDto>& bookmarkInfo, std::optional<FamiliarityTier> tier,
                    std::string text, std::string context, int startIndex, int endIndex);

private:
    void Describe(Fields& fields) override;

    Task<> HandleButtonClicked() override;
    template <class Reply>
    void HandleBookmarkReply(const Reply& response);

    BookmarkType buttonType = BookmarkType::Word;
    /// Shown and hidden with the familiarity badge, never by the button itself.
    Ref<Object> iconBookmarked;

    std::string _text;
    std::string _context;
    int _startIndex = 0;
    int _endIndex = 0;
    std::string _bookmarkUuid;
};

}  // namespace Velquor
