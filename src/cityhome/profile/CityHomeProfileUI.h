#pragma once

#include "cityhome/CityHomeTabUI.h"
#include "records/progress/Statistics.h"

namespace Velquor {

class CityDataContainer;
class LabelWithShadowUI;
class LoadingContentUI;
class PlayerProfileImage;
class ProgressBarFillImageUI;
class ScrollView;
class StatsChangeIndicatorUI;
class TextField;

/// The Profile tab: the learner's name and picture, and the fluency and vocabulary cards. It asks for the statistics
/// that the other blocks of its page show too.
class CityHomeProfileUI : public CityHomeTabUI {
public:
    /// Each time the tab is shown.
    static inline Event<> OnShowProfileUI;

    CityHomeProfileUI() : CityHomeTabUI(CityHomeBottomMenuUI::State::Profile) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Shown() override;

    Task<> ResetScrollPosition();
    void OnLoadProfileDataComplete(const GameMenuCityHomeProfileStatsResponseDto& response);
    void UpdateProfileStatsUI();
    void SetCardsLoading(bool isLoading);

    /// Not read here.
    Ref<CityDataContainer> cityData;
    Ref<ScrollView> scrollRect;
    Ref<Object> scrollContent;
    Ref<TextField> profileNameLabel;
    Ref<PlayerProfileImage> profileImage;

    Ref<LoadingContentUI> profileFluencyLoadingContentUI;
    Ref<LabelWithShadowUI> fluencyRatingLabel;
    Ref<ProgressBarFillImageUI> fluencyRatingProgressBar;
    Ref<StatsChangeIndicatorUI> fluencyRatingChangeIndicator;
    Ref<TextField> fluencyResponseDelay;
    Ref<StatsChangeIndicatorUI> fluencyResponseDelayChangeIndicator;
    Ref<TextField> fluencySpeechRateLabel;
    Ref<StatsChangeIndicatorUI> fluencySpeechRateChangeIndicator;

    Ref<LoadingContentUI> profileVocabularyLoadingContentUI;
    Ref<LabelWithShadowUI> vocabularyRatingLabel;
    Ref<ProgressBarFillImageUI> vocabularyRatingProgressBar;
    Ref<StatsChangeIndicatorUI> vocabularyRatingChangeIndicator;
    Ref<TextField> vocabularyUniqueWordsLabel;
    Ref<StatsChangeIndicatorUI> vocabularyUniqueWordsChangeIndicator;

    bool _isFirstShow = true;
    std::optional<ProfileStatsDto> _profileStats;
};

}  // namespace Velquor
