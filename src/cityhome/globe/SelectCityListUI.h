#pragma once

#include "engine/Engine.h"
#include "records/city/City.h"

namespace Velquor {

class ButtonUI;
class CityDataContainer;
class FadeUI;
class PulsatingHintEffect;
class ScrollView;
class SelectHometownLocationButtonUI;

/// The cities below the globe. A new city goes on to its confirmation; one that has been started is entered at once.
class SelectCityListUI : public Component {
public:
    static inline Event<CityGameDto> OnCityListItemClicked;
    static inline Event<CityGameDto> OnCitySelectedForConfirmation;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleLoadCitiesComplete(const std::vector<CityGameDto>& cities);
    /// Adds one entry in each frame, and ends a build that is still running.
    Task<> InitCityList();
    void AddCityItem(const CityGameDto& city);
    void UpdateButtonAccordingToSelectedCity();

    void SelectCityItem(int cityId);
    void PreloadCityIllustration(const CityGameDto& city);
    void HandleItemClicked(Ref<SelectHometownLocationButtonUI> item);
    void HandleContinueClicked();
    void HandleConfirmClicked();
    CityGameDto SelectedCity() const;

    void Show();
    void Hide();

    Ref<CityDataContainer> cityData;
    Ref<Object> locationsContainer;
    Ref<ScrollView> locationsScrollRect;
    Ref<SelectHometownLocationButtonUI> locationListItemTemplate;
    Ref<ButtonUI> continueButton;
    Ref<ButtonUI> confirmButton;
    Ref<PulsatingHintEffect> continueButtonPulsatingEffect;
    Ref<PulsatingHintEffect> confirmButtonPulsatingEffect;

    Ref<FadeUI> _fadeUI;
    bool _isFirstShow = true;
    bool _showsWhenBuilt = false;
    std::vector<CityGameDto> _cities;
    std::map<int, Ref<SelectHometownLocationButtonUI>> _listItems;
    std::optional<CityGameDto> _selectedCity;
    CancellationSource _build;
    Tween _scrolling;
};

}  // namespace Velquor
