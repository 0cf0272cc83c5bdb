/*
 * Keeps the profile statistics and redraws the block from them when they arrive or the language
 * changes. `Refresh` sets the shared parts first and then calls the subclass's `Fill`, which may
 * override them.
 */
#include "cityhome/profile/ProfileListBlockUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void ProfileListBlockUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingUI, showMoreButton, showMoreButtonText, emptyState);
}

void ProfileListBlockUI::Created() {
    Listen(LocalizationManager::OnOriginLanguageChanged, &ProfileListBlockUI::Refresh);
    Listen(CityHomeState::OnLoadProfileDataComplete, [this](const GameMenuCityHomeProfileStatsResponseDto& response) {
        _profileStats = response.ProfileStats;
        Refresh();
    });
}

void ProfileListBlockUI::Refresh() {
    if (!_profileStats) return;
    const int total = Total(*_profileStats);
    showMoreButtonText->SetText(
        Localizor::Text("CityHome", "Profile.Missions.ShowMore", {{"missionsTotal", std::to_string(total)}}));
    // Exactly 3 entries already fit the preview, so the button needs at least 4.
    showMoreButton->Self()->SetActive(total > PREVIEW_ROWS);
    emptyState->SetActive(total == 0);
    Fill(*_profileStats);
    // Lifted last, once the rows are in place.
    loadingUI->SetLoading(false);
}

}  // namespace Velquor
