/*
 * Supplies a virtual list with its rows and reports scrolling and content height to its owner.
 * Changes go into _cellsData first and then to a reload, during which the list asks back for the
 * number, heights and cells of the rows. New cells are wired up once when the list instantiates
 * them, while bookmark cells are filled each time they are fetched. The delegate is set only by
 * DataReceived with initVirtualList, so that call has to come before the other reloads can show
 * anything.
 */
#include "ui/bookmarks/list/BookmarksScrollerController.h"

#include "ui/bookmarks/list/BookmarkWordCellUI.h"
#include "ui/bookmarks/query/BookmarkQueryCellUI.h"

namespace Velquor {
namespace {

constexpr int NEAR_END_ROWS = 8;
/// Within this of its top, the list cannot be pulled down.
constexpr float TOP_DISTANCE = 1;

}  // namespace

VQ_REGISTER(BookmarksScrollerController);
VQ_REGISTER(BookmarkLoadingCellUI);
VQ_REGISTER(BookmarkEmptyResultCellUI);
VQ_REGISTER(BookmarkFailedResultCellUI);

void BookmarksScrollerController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, scroller, bookmarkCellView, loadingCellView, queryCellView, emptyResultCellView,
                failedResultCellView);
}

void BookmarksScrollerController::Created() {
    Listen(scroller->OnCellViewInstantiated, &BookmarksScrollerController::HandleCellViewInstantiated);
    Listen(scroller->OnScrolled, &BookmarksScrollerController::ScrollerScrolled);
}

void BookmarksScrollerController::DataReceived(const std::vector<BookmarkDto>& data, bool canShowSpinner,
                                               bool initVirtualList) {
    // A page only adds rows after those held, whose cells then need no filling again.
    const int heldRows = 1 + _cellsData.BookmarksCount();
    // The held rows have to be counted before this merge. With 20 bookmarks the count is 21, the
    // index just after the last bookmark, where the spinner stood and the first new row goes.
    _cellsData.UpdateBookmarksData(data, canShowSpinner);
    if (!initVirtualList) {
        scroller->ReloadDataFrom(heldRows);
        return OnContentHeightMeasured.Raise(ScrollContainerSize());
    }
    scroller->SetEnabled(true);
    // ReloadData asks the delegate for the rows, so it is set first.
    scroller->SetDelegate(this);
    scroller->ReloadData();
}

void BookmarksScrollerController::DownloadFailed() {
    // Marked before the reload, so that KindOf already answers Failed for an empty list. The empty
    // page passed next adds no rows and only turns the spinner off.
    _cellsData.MarkFailed();
    DataReceived({}, false, false);
}

void BookmarksScrollerController::ForceShowLoadingSpinner() {
    // An empty page leaves the bookmarks alone and changes only the spinner.
    _cellsData.UpdateBookmarksData({}, true);
    ReloadDataWithoutFirstCell();
}

void BookmarksScrollerController::ForceRefreshCellData() {
    ReloadDataWithoutFirstCell();
    OnContentHeightMeasured.Raise(ScrollContainerSize());
}

void BookmarksScrollerController::RemoveCell(const std::string& bookmarkUuid) {
    _cellsData.RemoveBookmark(bookmarkUuid);
    ReloadDataWithoutFirstCell();
}

void BookmarksScrollerController::RemoveAllBookmarksData() {
    _cellsData.ClearData();
    // The old position means nothing without the rows, so unlike the other reloads this one goes
    // to the top.
    scroller->ReloadDataKeepingFirstCell(0);
}

float BookmarksScrollerController::GetCellViewSize(VirtualList& list, int dataIndex) {
    // The query cell can be shorter than its template, depending on its category. Until the list
    // has instantiated it, the template's height is used.
    const bool lacksToggles = dataIndex == 0 && _queryElementsCellRef && !_queryElementsCellRef->HasToggleInCategory();
    return lacksToggles ? queryCellView->GetViewHeightWithoutToggles() : TemplateFor(dataIndex)->Self()->Height();
}

Ref<ListCell> BookmarksScrollerController::GetCellView(VirtualList& list, int dataIndex, int cellIndex) {
    const Ref<ListCell> cell = list.GetCellView(TemplateFor(dataIndex));
    // Only bookmark rows carry data. Their index is at least 1, as the query holds row 0, which is
    // what BookmarkAt counts on.
    if (const auto word = cell.As<BookmarkWordCellUI>())
        word->Initialize(_cellsData.BookmarkAt(dataIndex), list.Self());
    return cell;
}

Ref<ListCell> BookmarksScrollerController::TemplateFor(int dataIndex) const {
    switch (_cellsData.KindOf(dataIndex)) {
        case CellsData::RowKind::Query: return queryCellView;
        case CellsData::RowKind::Bookmark: return bookmarkCellView;
        case CellsData::RowKind::EmptyResult: return emptyResultCellView;
        case CellsData::RowKind::Failed: return failedResultCellView;
        case CellsData::RowKind::Loading: break;
    }
    return loadingCellView;
}

void BookmarksScrollerController::ReloadDataWithoutFirstCell() {
    const float position = scroller->ScrollPosition();
    const Vec2 velocity = scroller->Velocity();
    // The reload takes a fraction of the old size, which misses the place when rows have come or
    // gone: 500 of 1000 is 0.5, but 0.5 of 800 is 400. Setting the absolute position afterwards
    // corrects that. A size of 0 would divide by zero, so it counts as the top.
    scroller->ReloadDataKeepingFirstCell(scroller->ScrollSize() > 0 ? position / scroller->ScrollSize() : 0);
    scroller->SetScrollPosition(position);
    scroller->SetVelocity(velocity);
}

void BookmarksScrollerController::HandleCellViewInstantiated(Ref<ListCell> cellView) {
    if (const auto query = cellView.As<BookmarkQueryCellUI>()) {
        if (_queryElementsCellRef) Log::Error("Second instance of BookmarkQueryCellUI");
        _queryElementsCellRef = query;
    } else if (const auto word = cellView.As<BookmarkWordCellUI>()) {
        // The cell gets a getter, not the voice itself, so cells made before
        // SetAssistantVoiceController still find it later.
        word->InitializeAssistantVoice([this] { return _assistantVoiceController; });
    }
}

void BookmarksScrollerController::ScrollerScrolled() {
    const float position = scroller->ScrollPosition();
    const float rowLength = bookmarkCellView->Self()->Height() + scroller->Spacing();
    // With rows 100 high and a spacing of 10, this holds from 880 before the end. On a list with
    // less than that to scroll it holds at any position, so listeners must expect repeated calls.
    if (position >= scroller->ScrollSize() - NEAR_END_ROWS * rowLength) {
        Log::Info("[BookmarksScroller] ScrollerScrolled: Triggering OnScrollerNearEndOfData()");
        OnScrollerNearEndOfData.Raise();
    }

    const bool isAtTop = position <= TOP_DISTANCE;
    // Movement is still Elastic only on the first event after arriving at the top, so the list is
    // snapped there once and not on each further event.
    if (isAtTop && scroller->Movement() == ScrollMovement::Elastic) scroller->SetNormalizedY(1);
    scroller->SetMovement(isAtTop ? ScrollMovement::Clamped : ScrollMovement::Elastic);
}

}  // namespace Velquor
