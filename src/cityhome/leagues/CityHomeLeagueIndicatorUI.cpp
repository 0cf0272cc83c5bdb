/*
 * Fades a dot in or out according to the loaded overview, and hides it when the League tab opens.
 * Both listeners share the open-tab flag and end in SetShown.
 */
#include "cityhome/leagues/CityHomeLeagueIndicatorUI.h"

#include "cityhome/CityHomeBottomMenuUI.h"
#include "cityhome/CityHomeState.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float FADE_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(CityHomeLeagueIndicatorUI);

void CityHomeLeagueIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup);
}

void CityHomeLeagueIndicatorUI::Created() {
    alphaGroup->SetAlpha(0);
    Listen(CityHomeBottomMenuUI::OnBottomBarStateChanged, [this](CityHomeBottomMenuUI::State state) {
        _isLeagueTabOpen = state == CityHomeBottomMenuUI::State::League;
        if (_isLeagueTabOpen) Hide();
    });
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        // An overview that arrives while the tab is open is ignored; after leaving, the dot waits
        // for the next one.
        if (!_isLeagueTabOpen) SetShown(overview.HasUnreviewedCityLeagueParticipation);
    });
}

void CityHomeLeagueIndicatorUI::SetShown(bool shown) {
    // Stores the new state and compares the old, so a repeated call does not restart the fade.
    if (std::exchange(_isShown, shown) == shown) return;
    // Ends a fade still running, so that two do not drive the same alpha.
    _sequence.Kill();
    _sequence = Animate(alphaGroup, Prop::Alpha, shown ? 1 : 0, FADE_SECONDS);
}

}  // namespace Velquor
