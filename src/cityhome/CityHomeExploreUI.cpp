/*
 * Fills the home tab from CityHomeState's events and switches its lower part between map and
 * relationships. OnCityLoaded brings the pictures first; the overview event then brings name,
 * levels, stats and the alpha notice, and comes again after reloads. Narrower events update just
 * the levels or the league stats. ShowContent keeps buttons and wrappers in step, while the tap
 * handlers add analytics and an event.
 */
#include "cityhome/CityHomeExploreUI.h"

#include "cityhome/CityHomeExploreButtonUI.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/map/CityMapController.h"
#include "cityhome/widgets/CityHomeStatsInfoUI.h"
#include "cityhome/widgets/CityIllustration.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/AnalyticsManager.h"

namespace Velquor {

VQ_REGISTER(CityHomeExploreUI);

void CityHomeExploreUI::Describe(Fields& fields) {
    CityHomeTabUI::Describe(fields);
    VQ_REQUIRED(fields, cityIllustrationImage, cityNameText, cityData, cityMapController, mapButton,
                relationshipsButton, mapWrapper, relationshipsWrapper, statsInfoUI, alphaDisclamerWrapper);
    VQ_FIELDS(fields, cityIllustrationLoadingImage);
}

void CityHomeExploreUI::Created() {
    CityHomeTabUI::Created();
    // Calls ShowContent directly rather than the tap handler, so that the initial map view counts
    // as no click and raises no selection event.
    ShowContent(true);
    Listen(mapButton->OnClicked, &CityHomeExploreUI::OnMapButtonClicked);
    Listen(relationshipsButton->OnClicked, &CityHomeExploreUI::OnRelationshipsButtonClicked);
    Listen(CityHomeState::OnCityLoaded, &CityHomeExploreUI::OnCityLoaded);
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, &CityHomeExploreUI::OnLoadCityHomeOverviewComplete);
    // After an unlock only the level list is new, so the map takes that alone instead of being
    // initialized again.
    Listen(CityHomeState::OnAvailableLevelsUpdated, [this](const std::vector<LevelGameDto>& levels) {
        cityMapController->HandleAvailableLevelsUpdated(levels);
    });
    Listen(CityHomeState::OnLoadLeagueDataComplete,
           [this](const GameMenuCityHomeLeagueResponseDto& league) { statsInfoUI->UpdateWithLeagueData(league); });
}

void CityHomeExploreUI::ShowContent(bool isMap) {
    mapButton->SetActive(isMap);
    relationshipsButton->SetActive(!isMap);
    mapWrapper->SetActive(isMap);
    relationshipsWrapper->SetActive(!isMap);
}

void CityHomeExploreUI::OnMapButtonClicked() {
    GameManager::Instance->AnalyticsManager->TriggerCityHomeMapClicked();
    ShowContent(true);
    OnContentMapSelected.Raise();
}

void CityHomeExploreUI::OnRelationshipsButtonClicked() {
    GameManager::Instance->AnalyticsManager->TriggerCityHomeRelationshipsClicked();
    ShowContent(false);
    OnContentRelationshipsSelected.Raise();
}

void CityHomeExploreUI::OnBottomBarStateChanged(CityHomeBottomMenuUI::State state) {
    Log::Info("CityHomeExploreUI: OnBottomBarStateChanged: {}", EnumName(state));
    CityHomeTabUI::OnBottomBarStateChanged(state);
    // Each switch to the home tab puts the map back to its initial scroll position, also when the
    // back key led here.
    if (state == CityHomeBottomMenuUI::State::Home) cityMapController->SetInitialScrollPosition();
}

// Raised once per entry and not on reloads, so a reload leaves map picture and illustration as
// they are.
void CityHomeExploreUI::OnCityLoaded(const CityDto& city) {
    cityMapController->LoadAndSetCityMap(city.MapUrl.value_or(""));
    LoadCityIllustration(*this, city.IllustrationUrl.value_or(""), cityIllustrationImage, cityIllustrationLoadingImage);
}

// Runs again after every later reload, so both Initialize calls have to bear being repeated.
void CityHomeExploreUI::OnLoadCityHomeOverviewComplete(const GameMenuCityHomeOverviewResponseDto& overview) {
    cityNameText->SetText(overview.SelectedCity.Name);
    cityMapController->Initialize(overview.SelectedCity, overview.LevelsGame);
    statsInfoUI->Initialize(overview);
    // Set for either outcome, so the notice also disappears when the next overview is for a city
    // that is not in alpha.
    alphaDisclamerWrapper->SetActive(overview.SelectedCity.DevStatus == DevStatus::Alpha);
}

}  // namespace Velquor
