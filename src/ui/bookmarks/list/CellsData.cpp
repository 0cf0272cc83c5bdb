/*
 * Holds the bookmarks in order beside a set of their ids, and derives the kind of each row from
 * them. The two containers must change together, or new bookmarks would be refused or doubled. The
 * row count and KindOf follow the same layout and have to be changed as one.
 */
#include "ui/bookmarks/list/CellsData.h"

namespace Velquor {

int CellsData::GetNumberOfCells() const {
    // With 20 bookmarks there are 22 rows with the spinner and 21 without. With none there are 2
    // either way.
    const int count = 1 + BookmarksCount() + (_showLoadingSpinner || _bookmarksData.empty() ? 1 : 0);
    Log::Info("[BookmarksScroller] GetNumberOfCells: {} (bookmarks: {}, spinner: {})", count, BookmarksCount(),
              _showLoadingSpinner);
    return count;
}

CellsData::RowKind CellsData::KindOf(int dataIndex) const {
    if (dataIndex == 0) return RowKind::Query;
    if (dataIndex <= BookmarksCount()) return RowKind::Bookmark;
    // The spinner outranks a failure, so an empty list that is loading again shows no error.
    if (!_bookmarksData.empty() || _showLoadingSpinner) return RowKind::Loading;
    return _hasFailed ? RowKind::Failed : RowKind::EmptyResult;
}

void CellsData::UpdateBookmarksData(const std::vector<BookmarkDto>& data, bool shouldShowSpinner) {
    Log::Info("[BookmarksScroller] UpdateBookmarksData: incoming data count: {}, before merge: {}", data.size(),
              BookmarksCount());
    for (const BookmarkDto& bookmark : data) {
        // The insertion fails for an id already held, so pages that overlap add no duplicates.
        if (_uuids.insert(bookmark.Uuid).second) _bookmarksData.push_back(bookmark);
    }
    Log::Info("[BookmarksScroller] UpdateBookmarksData: after merge: {}", BookmarksCount());
    _showLoadingSpinner = shouldShowSpinner;
}

void CellsData::RemoveBookmark(const std::string& bookmarkUuid) {
    // The id goes too, so that a later page can bring the bookmark back.
    _uuids.erase(bookmarkUuid);
    std::erase_if(_bookmarksData, [&](const BookmarkDto& bookmark) { return bookmark.Uuid == bookmarkUuid; });
}

void CellsData::ClearData() {
    _bookmarksData.clear();
    _uuids.clear();
    // The spinner flag is left as it was until the next UpdateBookmarksData.
    _hasFailed = false;
}

}  // namespace Velquor
