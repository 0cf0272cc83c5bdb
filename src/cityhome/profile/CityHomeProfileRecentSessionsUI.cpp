/*
 * Shows the first few recent sessions and raises a static event when the learner asks for the
 * rest; the base's refresh drives `Fill`.
 */
#include "cityhome/profile/CityHomeProfileRecentSessionsUI.h"

#include "cityhome/profile/SessionEntryUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/util/RebuildRows.h"

namespace Velquor {

VQ_REGISTER(CityHomeProfileRecentSessionsUI);

void CityHomeProfileRecentSessionsUI::Describe(Fields& fields) {
    ProfileListBlockUI::Describe(fields);
    VQ_REQUIRED(fields, entryTemplate, listContainer);
}

void CityHomeProfileRecentSessionsUI::Created() {
    ProfileListBlockUI::Created();
    Listen(showMoreButton->OnButtonClicked, [] { OnShowSessionHistoryClicked.Raise(); });
}

void CityHomeProfileRecentSessionsUI::Fill(const ProfileStatsDto& stats) {
    // The rows come from `RecentSessions`, while the button and the empty state go by
    // `VornsTotal`, a separate figure in the statistics.
    RebuildRows(entryTemplate, listContainer, stats.RecentSessions | std::views::take(PREVIEW_ROWS),
                &SessionEntryUI::Initialize);
}

}  // namespace Velquor
