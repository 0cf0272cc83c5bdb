#pragma once

#include "engine/ui/controls/VirtualList.h"
#include "ui/bookmarks/list/CellsData.h"

namespace Velquor {

class AssistantVoiceController;
class BookmarkQueryCellUI;
class BookmarkWordCellUI;

/// Two cells whose templates are all there is to them.
class BookmarkLoadingCellUI : public ListCell {};
class BookmarkEmptyResultCellUI : public ListCell {};
class BookmarkFailedResultCellUI : public ListCell {};

/// Shows `CellsData` in a `VirtualList`. A reload leaves the search field, the position and a running fling as they
/// are.
class BookmarksScrollerController : public Component, public ListDelegate {
public:
    /// With every movement near the end.
    Event<> OnScrollerNearEndOfData;
    Event<float> OnContentHeightMeasured;

    /// `initVirtualList` starts the list afresh, at its top and without reporting its height. Otherwise the rows that
    /// are held keep their cells, and the height is reported.
    void DataReceived(const std::vector<BookmarkDto>& data, bool canShowSpinner, bool initVirtualList);
    /// No further rows come, and an empty list tells of the failure.
    void DownloadFailed();
    void ForceShowLoadingSpinner();
    /// Reloads and reports the height.
    void ForceRefreshCellData();
    void RemoveCell(const std::string& bookmarkUuid);
    void RemoveAllBookmarksData();
    /// Until the list is started afresh.
    void DisableVirtualList_IssuesWorkaround() { scroller->SetEnabled(false); }

    int BookmarksCount() const { return _cellsData.BookmarksCount(); }
    float ScrollContainerSize() const { return scroller->Content()->Height(); }
    /// Empty until a first page has been shown.
    Ref<BookmarkQueryCellUI> GetQueryElementReference() const { return _queryElementsCellRef; }
    void SetAssistantVoiceController(Ref<AssistantVoiceController> voice) { _assistantVoiceController = voice; }

    int GetNumberOfCells(VirtualList& list) override { return _cellsData.GetNumberOfCells(); }
    float GetCellViewSize(VirtualList& list, int dataIndex) override;
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ListCell> TemplateFor(int dataIndex) const;
    void ReloadDataWithoutFirstCell();
    void HandleCellViewInstantiated(Ref<ListCell> cellView);
    void ScrollerScrolled();

    Ref<VirtualList> scroller;
    Ref<BookmarkWordCellUI> bookmarkCellView;
    Ref<BookmarkLoadingCellUI> loadingCellView;
    Ref<BookmarkQueryCellUI> queryCellView;
    Ref<BookmarkEmptyResultCellUI> emptyResultCellView;
    Ref<BookmarkFailedResultCellUI> failedResultCellView;

    CellsData _cellsData;
    Ref<AssistantVoiceController> _assistantVoiceController;
    Ref<BookmarkQueryCellUI> _queryElementsCellRef;
};

}  // namespace Velquor
