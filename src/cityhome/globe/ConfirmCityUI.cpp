/*
 * Fills and shows the confirmation card for a city picked in the list, then passes on the
 * learner's answer. A pick stores the city, fills the texts, flags and illustration, and starts a
 * short delay before the fade-in. Confirming hands the city to SelectCityState, while going back
 * hides the card and raises the cancel event. The stored city outlives Hide, and both answers as
 * well as a change of origin language read it.
 */
#include "cityhome/globe/ConfirmCityUI.h"

#include "app/managers/AssetLoaderHelper.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/globe/SelectCityListUI.h"
#include "cityhome/globe/SelectCityState.h"
#include "engine/ui/graphics/Image.h"
#include "profile/settings/ChangeOriginLanguageButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/util/DevStatusIndicatorNewUI.h"

namespace Velquor {
namespace {

constexpr float SHOW_DELAY = 0.25f;
constexpr float ILLUSTRATION_FADE_SECONDS = 0.1f;

}  // namespace

VQ_REGISTER(ConfirmCityUI);

void ConfirmCityUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, cityData, cityNameText, statusIndicator, cityFlagImage, cityIllustrationLoadingImage,
                cityIllustrationImage, confirmLanguagesButton, backToSelectCityButton, targetLanguageLabel,
                targetLanguageNativeLabel, targetLanguageSeparator, targetLanguageFlagImage,
                changeOriginLanguageButtonUI);
    fields.SetMissingText("SelectCityUI is missing required references");
}

void ConfirmCityUI::Created() {
    _fadeUI = Find<FadeUI>();
    if (!_fadeUI) throw std::runtime_error("SelectCityUI cannot find required components");
    Listen(SelectCityListUI::OnCitySelectedForConfirmation, &ConfirmCityUI::HandleCitySelectedForConfirmation);
    Listen(SelectCityState::OnSelectCityFinished, &ConfirmCityUI::Hide);
    Listen(SelectCityState::OnStateEnded, &ConfirmCityUI::Hide);
    Listen(LocalizationManager::OnOriginLanguageChanged, &ConfirmCityUI::UpdateConfirmLanguageContent);
    Listen(confirmLanguagesButton->OnButtonClicked, &ConfirmCityUI::OnConfirmLanguagesButtonClicked);
    Listen(backToSelectCityButton->OnButtonClicked, &ConfirmCityUI::OnBackToSelectCityButtonClicked);
}

// The city is stored first because UpdateConfirmLanguageContent reads it from the field and not
// from an argument. OnConfirmCityStarted comes last, when the card is already filled.
void ConfirmCityUI::HandleCitySelectedForConfirmation(const CityGameDto& city) {
    _selectedCity = city;
    cityNameText->SetText(city.Name, city.Language.ShortName);
    ShowFlag(city);
    LoadAndSetCityIllustration(city);
    statusIndicator->UpdateAccordingToDevStatus(city.DevStatus);
    UpdateConfirmLanguageContent();
    // A second pick during the delay keeps the running timer, so the card still appears 0.25
    // seconds after the first pick, with the newer city's content.
    if (!_delayedShow.IsActive()) _delayedShow = After(SHOW_DELAY, [this] { _fadeUI->AnimateIn(); });
    _backEntry = BackStack::Push([this] { OnBackToSelectCityButtonClicked(); });
    OnConfirmCityStarted.Raise(city);
}

void ConfirmCityUI::ShowFlag(const CityGameDto& city) {
    const auto data = cityData->GetCityDataForCityKey(city.Key);
    // A key without an entry clears and disables both images, so the flag of the city picked
    // before cannot linger.
    for (const Ref<Image>& image : {cityFlagImage, targetLanguageFlagImage}) {
        image->SetSprite(data ? data->countryFlag : Sprite());
        image->SetEnabled(data.has_value());
    }
}

void ConfirmCityUI::LoadAndSetCityIllustration(const CityGameDto& city) {
    // A cached picture shows at once without the loading image. Otherwise the illustration stays
    // disabled until the download ends, which keeps the previous city's picture out of sight.
    const auto start = [this](const AssetLoaderHelper::ImageLoadingStartedEventArgs& load) {
        cityIllustrationLoadingImage->Self()->SetActive(!load.isCached);
        cityIllustrationImage->SetEnabled(load.isCached);
    };
    const auto reveal = [this](const std::string&) { cityIllustrationImage->SetEnabled(true); };
    AssetLoaderHelper::LoadImageFromUrl(*this, {.url = city.IllustrationUrl.value_or(""),
                                                .targetImage = cityIllustrationImage,
                                                .fadeTimeDownload = ILLUSTRATION_FADE_SECONDS,
                                                .onLoadingStarted = start,
                                                .onDownloaded = reveal,
                                                .onError = LogIllustrationError});
}

void ConfirmCityUI::LogIllustrationError(const std::string& error) {
    Log::Error("Error loading city illustration: {}", error);
}

void ConfirmCityUI::UpdateConfirmLanguageContent() {
    // The origin language can change before a city has been picked, and then there is nothing to
    // fill in.
    if (!_selectedCity) return;
    if (const auto origin = GameManager::Instance->LocalizationManager->GetCurrentOriginLanguage())
        changeOriginLanguageButtonUI->UpdateContent(origin->languageCode);

    const LanguageGameDto& language = _selectedCity->Language;
    const std::string name = Localizor::Text("Languages", language.ShortName);
    targetLanguageLabel->SetText(name);
    // When the translated name equals the native one, as with "Deutsch" for a learner whose app is
    // in German, the second label and its separator are hidden so that the name does not stand
    // there twice.
    const bool namesDiffer = name != language.NativeName;
    targetLanguageNativeLabel->Self()->SetActive(namesDiffer);
    targetLanguageSeparator->SetActive(namesDiffer);
    if (namesDiffer) targetLanguageNativeLabel->SetText(language.NativeName, language.ShortName);
}

// Hide is not called here; it is bound to OnSelectCityFinished and OnStateEnded. The local copy of
// the city stays valid for the event even if a handler changes the stored one.
void ConfirmCityUI::OnConfirmLanguagesButtonClicked() {
    const CityGameDto city = SelectedCity();
    GameManager::Instance->HapticsManager->TriggerCityConfirmation();
    GameManager::Instance->SelectCityState->HandleCitySelected(city);
    OnCityConfirmed.Raise(city);
}

void ConfirmCityUI::OnBackToSelectCityButtonClicked() {
    const CityGameDto city = SelectedCity();
    GameManager::Instance->AnalyticsManager->TriggerCityBackToSelectClicked(city.Name, city.Language.ShortName);
    Hide();
    OnConfirmCityCancelled.Raise(city);
}

// Both buttons need a picked city, so calling this before the first pick throws instead of passing
// on an empty one.
CityGameDto ConfirmCityUI::SelectedCity() const {
    if (!_selectedCity) throw std::logic_error("Selected city is null");
    return *_selectedCity;
}

// Also runs when the state ends with the card not yet visible. Killing the delayed show matters if
// the learner goes back within the first 0.25 seconds, since the card would otherwise fade in
// after it was dismissed.
void ConfirmCityUI::Hide() {
    _backEntry = {};
    _delayedShow.Kill();
    _fadeUI->AnimateOut();
}

}  // namespace Velquor
