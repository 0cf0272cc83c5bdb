#pragma once

#include "engine/Engine.h"
#include "records/progress/Difficulty.h"

namespace Velquor {

class LoadingContentUI;
class RankIconUI;
class RankTitleContainer;
class ScoreModifierUI;
class TextField;
class TextLocalizationFixer;

/// The profile's difficulty tile. A newly chosen level reaches it only with the backend's reply.
class CityHomeProfileDifficultyUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnLoadDifficultySettingsComplete(const DifficultyLevelResponseDto& reply);
    void UpdateScoreMultiplier(float multiplier);
    void UpdateDifficultyUI();

    Ref<RankTitleContainer> difficultyTitleContainer;
    Ref<LoadingContentUI> loadingUI;
    Ref<TextField> difficultyText;
    Ref<TextLocalizationFixer> difficultyNameText;
    Ref<ScoreModifierUI> scoreModifier;
    /// Its parent is hidden when no level is left to unlock.
    Ref<TextField> starCountText;
    Ref<RankIconUI> difficultyImage;

    std::optional<int> _difficultyLevel;
    float _scoreMultiplier = 1;
};

}  // namespace Velquor
