#pragma once

#include <unordered_set>

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

/// The rows of the bookmark list: the query, the bookmarks, and last a spinner or, with no bookmarks, a "no match", or
/// the failure of the search.
class CellsData {
public:
    VQ_MEMBER_ENUM(RowKind, Query, Bookmark, Loading, EmptyResult, Failed);

    int GetNumberOfCells() const;
    RowKind KindOf(int dataIndex) const;
    const BookmarkDto& BookmarkAt(int dataIndex) const { return _bookmarksData.at(dataIndex - 1); }
    int BookmarksCount() const { return static_cast<int>(_bookmarksData.size()); }

    /// Appends the bookmarks that are new. One that is held keeps its place and its data.
    void UpdateBookmarksData(const std::vector<BookmarkDto>& data, bool shouldShowSpinner);
    void RemoveBookmark(const std::string& bookmarkUuid);
    /// Until the data is cleared, an empty list tells of a failure instead of an empty result.
    void MarkFailed() { _hasFailed = true; }
    void ClearData();

private:
    std::vector<BookmarkDto> _bookmarksData;
    std::unordered_set<std::string> _uuids;
    bool _showLoadingSpinner = true;
    bool _hasFailed = false;
};

}  // namespace Velquor
