#pragma once

#include "cityhome/profile/ProfileListBlockUI.h"

namespace Velquor {

class SessionEntryUI;

/// The latest sessions, and the way to the whole history.
class CityHomeProfileRecentSessionsUI : public ProfileListBlockUI {
public:
    static inline Event<> OnShowSessionHistoryClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    int Total(const ProfileStatsDto& stats) const override { return stats.VornsTotal; }
    void Fill(const ProfileStatsDto& stats) override;

    Ref<SessionEntryUI> entryTemplate;
    Ref<Object> listContainer;
};

}  // namespace Velquor
