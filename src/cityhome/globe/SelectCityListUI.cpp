/*
 * Fills a scrolling list with the loaded cities and keeps one selection, which decides which of
 * two buttons shows. Entries are built one frame at a time from a stored copy of the cities, and
 * the build that follows a load ends by fading the list in. Taps on entries and on the globe's
 * pins meet in `SelectCityItem`, which updates the entries, the buttons and the scroll position.
 * The buttons then pass the selected city to an event or to the state that enters it.
 */
#include "cityhome/globe/SelectCityListUI.h"

#include "app/managers/AssetLoaderHelper.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/globe/ConfirmCityUI.h"
#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/ScrollRectUtilities.h"
#include "cityhome/globe/SelectCityState.h"
#include "engine/core/Strings.h"
#include "engine/ui/controls/ScrollView.h"
#include "onboarding/intro/options/SelectHometownLocationButtonUI.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

// At 2.5 a scroll takes 1 / 2.5 = 0.4 seconds.
constexpr float SCROLL_SPEED = 2.5f;

}  // namespace

VQ_REGISTER(SelectCityListUI);

void SelectCityListUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, cityData, locationsContainer, locationsScrollRect, locationListItemTemplate, continueButton,
                confirmButton, continueButtonPulsatingEffect, confirmButtonPulsatingEffect);
    fields.SetMissingText("SelectCityListUI cannot find required components");
}

void SelectCityListUI::Created() {
    _fadeUI = Require<FadeUI>();
    Listen(SelectCityState::OnLoadCitiesComplete, &SelectCityListUI::HandleLoadCitiesComplete);
    Listen(SelectCityState::OnStateEnded, &SelectCityListUI::Hide);
    Listen(ConfirmCityUI::OnConfirmCityCancelled, &SelectCityListUI::Show);
    // Goes straight to the selection and past `HandleItemClicked`, so a tap on a pin raises no
    // `OnCityListItemClicked` and is not counted here as a click in the list.
    Listen(EarthController::OnCityPinClicked, [this](const CityGameDto& city) { SelectCityItem(city.Id); });
    Listen(LocalizationManager::OnOriginLanguageChanged, &SelectCityListUI::InitCityList);
    Listen(continueButton->OnButtonClicked, &SelectCityListUI::HandleContinueClicked);
    Listen(confirmButton->OnButtonClicked, &SelectCityListUI::HandleConfirmClicked);
}

void SelectCityListUI::HandleLoadCitiesComplete(const std::vector<CityGameDto>& cities) {
    _cities = cities;
    _showsWhenBuilt = true;
    InitCityList();
}

Task<> SelectCityListUI::InitCityList() {
    // Two builds at once would both add entries to the same container, so the older one has to end
    // before the container is emptied.
    const CancellationToken token = _build.Restart();
    _selectedCity.reset();
    UpdateButtonAccordingToSelectedCity();
    locationsContainer->DestroyChildren();
    _listItems.clear();

    // Iterates over a copy, because a new load may replace `_cities` while this loop waits for a
    // frame.
    for (const CityGameDto& city : std::vector(_cities)) {
        co_await NextFrame(token);
        AddCityItem(city);
    }
    // A rebuild after a language change finds the flag cleared and leaves the visibility alone. If
    // it interrupts the first build, the flag is still set and the new build does the showing.
    if (std::exchange(_showsWhenBuilt, false)) Show();
}

void SelectCityListUI::AddCityItem(const CityGameDto& city) {
    // A city without data gets no entry, and `SelectCityItem` then ignores its pin as well.
    const auto data = cityData->GetCityDataForCityKey(city.Key);
    if (!data) return Log::Warning("SelectCityListUI: No data for city {}", city.Name);

    const auto item = Instantiate(locationListItemTemplate, locationsContainer);
    item->Initialize(city, data->countryFlag, Localizor::Text("Languages", city.Language.ShortName));
    Listen(item->OnButtonClicked, &SelectCityListUI::HandleItemClicked);
    _listItems[city.Id] = item;
}

// Keeps exactly one button active. Without a selection that is the continue button, which then
// can't be pressed. A city with only `HasStartedIntro` set brings up the confirm button, and one
// with neither flag makes the continue button usable.
void SelectCityListUI::UpdateButtonAccordingToSelectedCity() {
    const bool isStarted = _selectedCity && (_selectedCity->HasUnlockedFirstLevel || _selectedCity->HasStartedIntro);
    confirmButton->Self()->SetActive(isStarted);
    confirmButtonPulsatingEffect->SetEnabled(isStarted);
    continueButton->Self()->SetActive(!isStarted);
    continueButton->SetInteractable(_selectedCity.has_value());
    continueButtonPulsatingEffect->SetEnabled(_selectedCity.has_value());
}

// Picking the selected city again returns early, so neither the scroll nor the image request is
// repeated.
void SelectCityListUI::SelectCityItem(int cityId) {
    // A pin can be there before its entry.
    if (!_listItems.contains(cityId) || (_selectedCity && _selectedCity->Id == cityId)) return;
    for (const auto& [id, item] : _listItems) item->SetSelected(id == cityId);
    const Ref<SelectHometownLocationButtonUI> item = _listItems.at(cityId);
    _selectedCity = item->GetCityGameDto();
    UpdateButtonAccordingToSelectedCity();

    _scrolling.Kill();
    _scrolling = ScrollRectUtilities::ScrollToItemRoutine(locationsScrollRect, *item->Self(), SCROLL_SPEED);
    PreloadCityIllustration(*_selectedCity);
}

void SelectCityListUI::PreloadCityIllustration(const CityGameDto& city) {
    if (Strings::IsNullOrEmpty(city.IllustrationUrl)) return;
    // Nothing here uses the image, so only an error handler is passed. The request just gets the
    // loading under way before the confirmation.
    AssetLoaderHelper::LoadImageFromUrl(*this,
                                        {.url = *city.IllustrationUrl, .onError = ConfirmCityUI::LogIllustrationError});
}

void SelectCityListUI::HandleItemClicked(Ref<SelectHometownLocationButtonUI> item) {
    const CityGameDto& city = item->GetCityGameDto();
    SelectCityItem(city.Id);
    // Reached on a repeated tap too, since the early return in `SelectCityItem` ends only the
    // selection.
    GameManager::Instance->AnalyticsManager->TriggerCityClicked(city.Name, city.Language.ShortName, "list");
    OnCityListItemClicked.Raise(city);
}

void SelectCityListUI::HandleContinueClicked() {
    const CityGameDto city = SelectedCity();
    GameManager::Instance->AnalyticsManager->TriggerCitySelectedForConfirmation(city.Name, city.Language.ShortName);
    OnCitySelectedForConfirmation.Raise(city);
    Hide();
}

void SelectCityListUI::HandleConfirmClicked() {
    const CityGameDto city = SelectedCity();
    GameManager::Instance->HapticsManager->TriggerCityConfirmation();
    GameManager::Instance->SelectCityState->HandleCitySelected(city);
}

CityGameDto SelectCityListUI::SelectedCity() const {
    // Without a selection the continue button is not interactable and the confirm button is
    // inactive, so getting here means that this rule was broken.
    if (!_selectedCity) throw std::logic_error("Selected city is null");
    return *_selectedCity;
}

void SelectCityListUI::Show() {
    _fadeUI->AnimateIn();
    // 1 is the top of the list. Later shows, such as after a cancelled confirmation, keep the
    // place the learner had scrolled to.
    if (std::exchange(_isFirstShow, false)) locationsScrollRect->SetNormalizedY(1);
}

void SelectCityListUI::Hide() {
    // Otherwise a build still running would bring the list back once it ends.
    _showsWhenBuilt = false;
    _fadeUI->AnimateOut();
}

}  // namespace Velquor
