#pragma once

#include "cityhome/CityHomeTabUI.h"
#include "records/city/CityHomeOverview.h"

namespace Velquor {

class CityDataContainer;
class CityHomeExploreButtonUI;
class CityHomeStatsInfoUI;
class CityMapController;
class Image;
class TextField;

/// The home tab: the city's picture, name and stats, above either its map or the learner's relationships there.
class CityHomeExploreUI : public CityHomeTabUI {
public:
    static inline Event<bool> OnShownChanged;
    /// These two follow every tap, also on the content that is showing.
    static inline Event<> OnContentRelationshipsSelected;
    static inline Event<> OnContentMapSelected;

    CityHomeExploreUI() : CityHomeTabUI(CityHomeBottomMenuUI::State::Home, true) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Shown() override { OnShownChanged.Raise(true); }
    void Hidden() override { OnShownChanged.Raise(false); }

    void ShowContent(bool isMap);
    void OnMapButtonClicked();
    void OnRelationshipsButtonClicked();
    void OnBottomBarStateChanged(CityHomeBottomMenuUI::State state) override;
    void OnCityLoaded(const CityDto& city);
    void OnLoadCityHomeOverviewComplete(const GameMenuCityHomeOverviewResponseDto& overview);

    /// Optional.
    Ref<Image> cityIllustrationLoadingImage;
    Ref<Image> cityIllustrationImage;
    Ref<TextField> cityNameText;
    Ref<CityMapController> cityMapController;
    /// Not read here.
    Ref<CityDataContainer> cityData;
    Ref<CityHomeExploreButtonUI> mapButton;
    Ref<CityHomeExploreButtonUI> relationshipsButton;
    Ref<Object> mapWrapper;
    Ref<Object> relationshipsWrapper;
    Ref<CityHomeStatsInfoUI> statsInfoUI;
    Ref<Object> alphaDisclamerWrapper;
};

}  // namespace Velquor
