#pragma once

#include "engine/ui/controls/VirtualList.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class SessionEntryUI;

/// Feeds the history's list with every session, the newest first.
class SessionHistoryScrollerController : public Component, public ListDelegate {
public:
    /// The list shows the sessions from the next frame on, scrolled to the top.
    Task<> Initialize(GameMenuCityHomeSessionHistoryResponseDto sessionHistoryDto);
    /// The popup that holds the list has closed. The list keeps its cells for the next opening.
    void OnSessionHistoryHidden() {}

    int GetNumberOfCells(VirtualList&) override { return static_cast<int>(_cellData.size()); }
    float GetCellViewSize(VirtualList&, int) override { return CELL_SIZE; }
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    struct CellData {
        /// The creation time in Unix seconds.
        int64_t Index = 0;
        SessionInfoGameDto SessionInfo;
    };

    static constexpr float CELL_SIZE = 50;

    void Describe(Fields& fields) override;
    void Created() override { scroller->SetEnabled(false); }
    void FirstFrame() override { scroller->SetDelegate(this); }

    Ref<VirtualList> scroller;
    Ref<SessionEntryUI> sessionCellView;

    std::vector<CellData> _cellData;
};

}  // namespace Velquor
