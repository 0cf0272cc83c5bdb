#pragma once

#include <unordered_set>

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

/// The rows of the bookmark list: the query, the bookmarks, and last a spinner or, with no bookmarks, a "no match".
class CellsData {
public:
    VQ_MEMBER_ENUM(RowKind, Query, Bookmark, Loading, EmptyResult);

    int GetNumberOfCells() const;
    RowKind KindOf(int dataIndex) const;
    const BookmarkDto& BookmarkAt(int dataIndex) const { return _bookmarksData.at(dataIndex - 1); }
    int BookmarksCount() const { return static_cast<int>(_bookmarksData.size()); }

    /// Appends the bookmarks that are new. One that is held keeps its place and its data.
    void UpdateBookmarksData(const std::vector<BookmarkDto>& data, bool shouldShowSpinner);
    void RemoveBookmark(const std::string& bookmarkUuid);
    void ClearData();

private:
    std::vector<BookmarkDto> _bookmarksData;
    std::unordered_set<std::string> _uuids;
    bool _showLoadingSpinner = true;
};

}  // namespace Velquor
