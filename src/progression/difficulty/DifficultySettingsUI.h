#pragma once

#include "progression/difficulty/CityHomeStatsInfoClickedListener.h"
#include "records/progress/Difficulty.h"
#include "ui/common/gestures/SwipeDetection.h"

namespace Velquor {

class ButtonUI;
class FadeUI;
class LoadingContentUI;
class PopupUI;
class RankTitleContainer;
class ScoreModifierUI;
class TextField;
class TextLocalizationFixer;

/// The popup in which the learner picks a difficulty level. It displays one level at a time, locked ones too, and saves
/// an unlocked one as soon as it is displayed. Its tab bar, its option buttons and the home's tiles follow the events.
class DifficultySettingsUI : public Component {
public:
    /// After the first load, and when the reply to a save is applied.
    static inline Event<DifficultyLevelResponseDto> OnDifficultySettingsLoaded;
    /// The learner chose an unlocked level, which has yet to be saved.
    static inline Event<int> OnDifficultyChangedLocally;
    /// Another level is displayed, locked or not.
    static inline Event<int> OnDifficultySettingsTabSelected;

private:
    enum class LoadState { NotLoaded, Loading, Loaded };

    void Describe(Fields& fields) override;
    void Created() override;

    void OnOpenDifficultySettingsClicked();
    void OnCityHomeStatsInfoClicked(CityHomeStatsInfoClickedListener::StatsInfoType type);
    void OnSwipe(const SwipeDetection::SwipeData& swipe);
    void HandleOriginLanguageChanged();
    void Show();
    void Hide();
    Task<> Initialize();

    bool IsLocked(int level) const { return level > _highestUnlockedDifficulty; }
    void SelectDifficultyLevel(int level);
    void Display(int level);
    void UpdateDifficultyLabels();
    Task<> Save(int level);
    void ApplyReplyIfDisplayed();
    void SetNewScoreModifier(float modifier);

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<FadeUI> lockedDifficultyContent;
    Ref<Object> unlockedDifficultyContent;
    Ref<LoadingContentUI> loadingUnlockedDifficultyUI;
    Ref<RankTitleContainer> rankTitleContainer;
    Ref<TextField> difficultyLabel;
    Ref<TextLocalizationFixer> difficultyTitleLabel;
    Ref<TextField> difficultyInfoLabel;
    Ref<ScoreModifierUI> scoreModifier;
    Ref<TextField> difficultyUnlockCountText;
    /// Stands in for the count on the locked levels beyond the next one.
    Ref<Object> difficultyUnlockNoCount;
    Ref<TextField> difficultyUnlockGuideText;

    Ref<PopupUI> _popupUI;
    Ref<SwipeDetection> _swipeDetection;
    LoadState _loadState = LoadState::NotLoaded;
    int _profileSelectedDifficulty = 0;
    int _highestUnlockedDifficulty = 0;
    int _displayedDifficulty = 0;
    /// The reply for the chosen level, kept while a locked level is displayed.
    std::optional<DifficultyLevelResponseDto> _waitingReply;
    int _savesInFlight = 0;
    bool _saveFailed = false;
    float _currentScoreModifier = 1;
};

}  // namespace Velquor
