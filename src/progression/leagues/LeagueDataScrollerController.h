#pragma once

#include "engine/ui/controls/VirtualList.h"
#include "records/progress/League.h"

namespace Velquor {

/// Feeds a virtual list from the league data. The list is disabled and empty until the first `Initialize`.
class LeagueDataScrollerController : public Component, public ListDelegate {
public:
    /// The list shows the data one frame later.
    Task<> Initialize(GameMenuCityHomeLeagueResponseDto leagueData);

protected:
    static constexpr float LEAGUE_ROW_SIZE = 60;

    void Describe(Fields& fields) override { VQ_REQUIRED(fields, scroller); }

private:
    void Created() override { scroller->SetEnabled(false); }
    void FirstFrame() override { scroller->SetDelegate(this); }

    virtual void CreateCellData(GameMenuCityHomeLeagueResponseDto leagueData) = 0;
    /// Otherwise new data shows from its start.
    virtual bool KeepsScrollPosition() const { return false; }

    Ref<VirtualList> scroller;
};

}  // namespace Velquor
