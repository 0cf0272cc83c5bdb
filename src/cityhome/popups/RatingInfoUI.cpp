/*
 * Builds the explanation of the fluency or vocabulary rating and fits the popup to it. The result
 * of the latest session summary is stored when that summary is shown, and the two opening methods
 * turn it into coloured figures. Both then go through Open, which joins explanation and figures,
 * sets the height, reports the opening and shows the popup. Until a result is stored, the figures
 * stay empty.
 */
#include "cityhome/popups/RatingInfoUI.h"

#include "engine/core/NumberFormat.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/AnalyticsManager.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

// Makes the number bold in the tint's colour. The digits follow the current culture, so 12.5 can
// read 12,5.
std::string Highlighted(auto number, const Image& tint) {
    const std::string digits = NumberFormat::Shortest(number, Culture::Current());
    return fmt::format("<b><color=#{}>{}</color></b>", tint.GetColor().ToHtml(), digits);
}

}  // namespace

VQ_REGISTER(RatingInfoUI);

void RatingInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, popupUI, contentWrapper);
    VQ_REQUIRED(fields, fluencyOpenButton, fluencyRatingCloseButton, fluencyRatingContainer, fluencyRatingText);
    VQ_REQUIRED(fields, vocabularyOpenButton, vocabularyRatingCloseButton, vocabularyRatingContainer,
                vocabularyRatingText);
    // An image that is missing stops only the opening that needs its colour.
    VQ_FIELDS(fields, fluencyIconColor, vocabularyIconColor, modalPopupHeight);
    fields.SetMissingText("InfoProfilePopUpsUI is missing required references");
}

void RatingInfoUI::Created() {
    Listen(fluencyOpenButton->OnButtonClicked, &RatingInfoUI::OpenFluency);
    Listen(vocabularyOpenButton->OnButtonClicked, &RatingInfoUI::OpenVocabulary);
    Listen(fluencyRatingCloseButton->OnButtonClicked, &RatingInfoUI::Hide);
    Listen(vocabularyRatingCloseButton->OnButtonClicked, &RatingInfoUI::Hide);
    Listen(popupUI->OnBackgroundClicked, &RatingInfoUI::Hide);
    // Keeps a copy of the result, which serves every later opening until another summary replaces
    // it.
    Listen(
        SessionSummaryState::OnShowSessionSummary,
        [this](const SessionGameDto&, const FinishSessionResponseDto& result) { _finishSessionResponseDto = result; });
}

void RatingInfoUI::Show() {
    popupUI->Show();
}

void RatingInfoUI::Hide() {
    popupUI->Hide();
}

// A missing object and an object without an image end alike, and the callers then return before
// opening anything.
Ref<Image> RatingInfoUI::TintOf(Ref<Object> colorObject) const {
    const Ref<Image> image = colorObject ? colorObject->Find<Image>() : Ref<Image>();
    if (!image) Log::Error("InfoProfilePopUpsUI is missing required references");
    return image;
}

void RatingInfoUI::OpenFluency() {
    vocabularyRatingContainer->SetActive(false);
    const Ref<Image> tint = TintOf(fluencyIconColor);
    if (!tint) return;
    StringArguments figures;
    if (const auto& result = _finishSessionResponseDto) {
        const auto figure = [&tint](double value) {
            // One decimal, with ties going to the even digit: 2.25 becomes 2.2.
            return Highlighted(NumberFormat::RoundHalfToEven(value, 1), *tint);
        };
        figures = {{"averageDelay", figure(result->AverageDelay)},
                   {"averageDuration", figure(result->AverageAnswerDuration)},
                   {"averageWordCount", figure(result->AverageWordsPerMinute)}};
    }
    Open("Fluency", fluencyRatingContainer, *fluencyRatingText, figures);
}

void RatingInfoUI::OpenVocabulary() {
    fluencyRatingContainer->SetActive(false);
    const Ref<Image> tint = TintOf(vocabularyIconColor);
    if (!tint) return;
    StringArguments figures;
    if (const auto& result = _finishSessionResponseDto) {
        // The share arrives as a fraction, so 0.42 is shown as 42.
        const double percentage = NumberFormat::RoundHalfToEven(result->SuggestionWordsUsedPercentage * 100);
        figures = {{"distinctWordCount", Highlighted(result->DistinctWordsUsed, *tint)},
                   {"totalAmountWordCount", Highlighted(result->TotalAmountWordsUsed, *tint)},
                   {"suggestionsUsedPercentage", Highlighted(percentage, *tint)}};
    }
    Open("Vocabulary", vocabularyRatingContainer, *vocabularyRatingText, figures);
}

void RatingInfoUI::Open(std::string_view ratingType, Ref<Object> container, TextField& text,
                        const StringArguments& figures) {
    // For "Fluency" this gives Profile.Fluency.Explanation; the text with the figures is looked up
    // under the same key with .SessionSummaryStatistics added.
    const std::string key = fmt::format("Profile.{}.Explanation", ratingType);
    const std::string statistics =
        figures.empty() ? "" : Localizor::Text("CityHome", key + ".SessionSummaryStatistics", figures);
    // Both containers are set from the one passed in, so opening one rating hides the other.
    fluencyRatingContainer->SetActive(container == fluencyRatingContainer);
    vocabularyRatingContainer->SetActive(container == vocabularyRatingContainer);
    text.SetText(Localizor::Text("CityHome", key) + (statistics.empty() ? "" : "\n\n" + statistics));
    // Must follow SetText, because the preferred height depends on the new text. With the default
    // margin, a text 200 high gives 200 + 130 = 330.
    contentWrapper->SetHeight(text.PreferredHeight() + modalPopupHeight);

    GameManager::Instance->AnalyticsManager->TriggerRatingInfoOpened(ratingType);
    Show();
}

}  // namespace Velquor
