/*
 * Declares the confirmation card, whose three events are static so that listeners such as
 * EarthController can bind without a reference to it. Its handlers are private, because the card
 * is driven by events and its own buttons.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/input/BackStack.h"
#include "records/city/City.h"

namespace Velquor {

class ButtonUI;
class ChangeOriginLanguageButtonUI;
class CityDataContainer;
class DevStatusIndicatorNewUI;
class FadeUI;
class Image;
class TextLocalizationFixer;

/// Presents a new city, with the learner's own language and the one to be learned, before it is entered. The back key
/// goes back to the list, as its back button does.
class ConfirmCityUI : public Component {
public:
    static inline Event<CityGameDto> OnCityConfirmed;
    static inline Event<CityGameDto> OnConfirmCityStarted;
    // Raised after the card has begun to hide, by the back button and the back key alike.
    static inline Event<CityGameDto> OnConfirmCityCancelled;

    // Static, so it can serve as the loader's error callback without capturing the card.
    static void LogIllustrationError(const std::string& error);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleCitySelectedForConfirmation(const CityGameDto& city);
    void ShowFlag(const CityGameDto& city);
    void LoadAndSetCityIllustration(const CityGameDto& city);
    void UpdateConfirmLanguageContent();

    void OnConfirmLanguagesButtonClicked();
    void OnBackToSelectCityButtonClicked();
    CityGameDto SelectedCity() const;
    void Hide();

    Ref<CityDataContainer> cityData;
    Ref<TextLocalizationFixer> cityNameText;
    Ref<DevStatusIndicatorNewUI> statusIndicator;
    Ref<Image> cityFlagImage;
    Ref<Image> cityIllustrationLoadingImage;
    Ref<Image> cityIllustrationImage;
    Ref<ButtonUI> confirmLanguagesButton;
    Ref<ButtonUI> backToSelectCityButton;
    Ref<TextLocalizationFixer> targetLanguageLabel;
    Ref<TextLocalizationFixer> targetLanguageNativeLabel;
    Ref<Object> targetLanguageSeparator;
    Ref<Image> targetLanguageFlagImage;
    Ref<ChangeOriginLanguageButtonUI> changeOriginLanguageButtonUI;

    Ref<FadeUI> _fadeUI;
    // Empty until the first pick, then replaced by each later one; hiding the card does not clear
    // it.
    std::optional<CityGameDto> _selectedCity;
    // Active between a pick and the fade-in; Hide kills it.
    Tween _delayedShow;
    BackStack::Entry _backEntry;
};

}  // namespace Velquor
