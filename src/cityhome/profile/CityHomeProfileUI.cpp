/*
 * Shows the learner's name and picture and turns the profile statistics into ratings, bars and
 * change indicators on two cards. Showing the tab raises `OnShowProfileUI` and, while no
 * statistics are held, puts the cards into loading and asks `CityHomeState` for them; the reply
 * comes back as an event. `_profileStats` keeps that reply, so later shows need no request and a
 * language change can format the texts again. The name and picture arrive by an event of their
 * own.
 */
#include "cityhome/profile/CityHomeProfileUI.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/CityDataContainer.h"
#include "engine/core/NumberFormat.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "records/MathHelper.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"
#include "ui/common/badges/progress/StatsChangeIndicatorUI.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {
namespace {

using StatInfo = ProfileStatsDto::StatInfo;

constexpr float BAR_SECONDS = 0.25f;
/// How much of a bar's fill is the rating's square, which makes the last steps look longer.
constexpr float BAR_EASING = 0.15f;

enum class Better { Higher, Lower };

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A change of 0.5 or less in size
// becomes 0, which hides the indicator.
int Rounded(float value) {
    return static_cast<int>(NumberFormat::RoundHalfToEven(value));
}

void UpdateStatChangeIndicator(StatsChangeIndicatorUI& indicator, const StatInfo& stat, int change,
                               std::string_view unit, Better better = Better::Higher) {
    using enum StatsChangeIndicatorUI::IndicatorType;
    // An `AverageComparison` of 0 hides the indicator whatever the change is, and so does a change
    // that came out as 0 when made whole.
    if (stat.AverageComparison == 0 || change == 0) return indicator.Initialize("~", Hidden);
    // The two tests agree for a rise where higher is better and for a fall where lower is better.
    // A response delay with a change of -12 gives false == false, so "-12%" is shown as
    // `Positive`.
    const bool isImprovement = (change > 0) == (better == Better::Higher);
    indicator.Initialize(fmt::format("{:+}{}", change, unit), isImprovement ? Positive : Negative);
}

void ShowRating(float rating, LabelWithShadowUI& label, ProgressBarFillImageUI& bar) {
    label.SetText(TextFormatHelper::FormatRating(rating));
    // The fill lies slightly below the rating, except at 0 and 1, which stay put. A rating of 0.5
    // gives 0.5 + 0.15 * (0.25 - 0.5) = 0.4625. The label shows the rating itself.
    bar.UpdateProgress(std::lerp(rating, MathHelper::SmoothStart2(rating), BAR_EASING), BAR_SECONDS);
}

void ShowRatingChange(const StatInfo& rating, StatsChangeIndicatorUI& indicator) {
    // The change is a fraction here, and the cast cuts towards zero instead of rounding: 0.125
    // becomes 12, and a change smaller than 0.01 becomes 0 and hides the indicator.
    UpdateStatChangeIndicator(indicator, rating, static_cast<int>(rating.Change * 100), "%");
}

}  // namespace

VQ_REGISTER(CityHomeProfileUI);

void CityHomeProfileUI::Describe(Fields& fields) {
    CityHomeTabUI::Describe(fields);
    VQ_REQUIRED(fields, cityData, scrollRect, scrollContent, profileNameLabel, profileImage);
    VQ_REQUIRED(fields, profileFluencyLoadingContentUI, fluencyRatingLabel, fluencyRatingProgressBar,
                fluencyRatingChangeIndicator, fluencyResponseDelay, fluencyResponseDelayChangeIndicator,
                fluencySpeechRateLabel, fluencySpeechRateChangeIndicator);
    VQ_REQUIRED(fields, profileVocabularyLoadingContentUI, vocabularyRatingLabel, vocabularyRatingProgressBar,
                vocabularyRatingChangeIndicator, vocabularyUniqueWordsLabel, vocabularyUniqueWordsChangeIndicator);
}

void CityHomeProfileUI::Created() {
    CityHomeTabUI::Created();
    Listen(LocalizationManager::OnOriginLanguageChanged, &CityHomeProfileUI::UpdateProfileStatsUI);
    Listen(CityHomeState::OnLoadProfileDataComplete, &CityHomeProfileUI::OnLoadProfileDataComplete);
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        profileNameLabel->SetText(overview.ProfileInfo.Name);
        profileImage->Initialize(overview.ProfileInfo.Picture);
    });
}

void CityHomeProfileUI::FirstFrame() {
    // Scrolling stays off until `ResetScrollPosition` has put the content back to 0.
    scrollRect->SetEnabled(false);
    scrollContent->SetAnchoredY(0);
}

void CityHomeProfileUI::Shown() {
    // `std::exchange` clears the flag as it reads it, so later shows leave the scroll position
    // alone.
    if (std::exchange(_isFirstShow, false)) ResetScrollPosition();
    // This comes before the check below, so listeners are told even when the statistics are
    // already held.
    OnShowProfileUI.Raise();
    if (_profileStats) return;
    SetCardsLoading(true);
    GameManager::Instance->CityHomeState->RequestProfileData(false);
}

Task<> CityHomeProfileUI::ResetScrollPosition() {
    co_await NextFrame();
    scrollContent->SetAnchoredY(0);
    scrollRect->SetEnabled(true);
}

void CityHomeProfileUI::OnLoadProfileDataComplete(const GameMenuCityHomeProfileStatsResponseDto& response) {
    _profileStats = response.ProfileStats;
    // The cards are filled before the loading state is lifted, so that outdated texts are not
    // uncovered.
    UpdateProfileStatsUI();
    SetCardsLoading(false);
}

void CityHomeProfileUI::UpdateProfileStatsUI() {
    if (!_profileStats) return;
    ShowRating(_profileStats->AverageFluencyRating, *fluencyRatingLabel, *fluencyRatingProgressBar);
    ShowRatingChange(_profileStats->FluencyRating, *fluencyRatingChangeIndicator);

    const StatInfo& delay = _profileStats->ResponseDelay;
    fluencyResponseDelay->SetText(TextFormatHelper::FormatResponseDelay(delay.Average));
    UpdateStatChangeIndicator(*fluencyResponseDelayChangeIndicator, delay, Rounded(delay.ChangePercentage), "%",
                              Better::Lower);

    const StatInfo& rate = _profileStats->SpeechRate;
    fluencySpeechRateLabel->SetText(TextFormatHelper::FormatWordsPerMinute(rate.Average));
    UpdateStatChangeIndicator(*fluencySpeechRateChangeIndicator, rate, Rounded(rate.ChangePercentage), "%");

    ShowRating(_profileStats->VocabularyRating.Average, *vocabularyRatingLabel, *vocabularyRatingProgressBar);
    ShowRatingChange(_profileStats->VocabularyRating, *vocabularyRatingChangeIndicator);

    const StatInfo& words = _profileStats->UniqueWordsUsed;
    vocabularyUniqueWordsLabel->SetText(NumberFormat::Shortest(words.Average, Culture::Current()));
    // This uses `Change`, where the response delay and the speech rate use `ChangePercentage`.
    UpdateStatChangeIndicator(*vocabularyUniqueWordsChangeIndicator, words, Rounded(words.Change), "");
}

void CityHomeProfileUI::SetCardsLoading(bool isLoading) {
    profileFluencyLoadingContentUI->SetLoading(isLoading);
    profileVocabularyLoadingContentUI->SetLoading(isLoading);
}

}  // namespace Velquor
