#include "cityhome/profile/SessionHistoryScrollerController.h"

#include "cityhome/profile/SessionEntryUI.h"

namespace Velquor {
namespace {

/// A time that is not marked as UTC is the device's.
int64_t UnixSeconds(DateTime time) {
    const TimeSpan offset = time.IsUtc() ? TimeSpan() : time.ToLocalTime() - time;
    return (time - offset).ToUnixSeconds();
}

}  // namespace

VQ_REGISTER(SessionHistoryScrollerController);

void SessionHistoryScrollerController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, scroller, sessionCellView);
}

Task<> SessionHistoryScrollerController::Initialize(GameMenuCityHomeSessionHistoryResponseDto sessionHistoryDto) {
    scroller->SetEnabled(true);
    co_await NextFrame();

    // The cells change together with the reload, so that the list never asks for a row of the previous history.
    _cellData.clear();
    for (const SessionInfoGameDto& session : sessionHistoryDto.SessionInfos) {
        _cellData.push_back({UnixSeconds(session.CreatedAt), session});
    }
    std::ranges::sort(_cellData, std::greater(), &CellData::Index);
    scroller->ReloadData(0);
}

Ref<ListCell> SessionHistoryScrollerController::GetCellView(VirtualList& list, int dataIndex, int) {
    const CellData& data = _cellData.at(dataIndex);
    const Ref<SessionEntryUI> cell = list.GetCellView(sessionCellView);
    cell->Self()->SetName(fmt::format("SessionCell_{}", data.Index));
    cell->Initialize(data.SessionInfo);
    return cell;
}

}  // namespace Velquor
