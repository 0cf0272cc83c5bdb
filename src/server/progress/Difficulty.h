#pragma once

#include "records/progress/Difficulty.h"

namespace Velquor::Server {

/// A level is a preset of the four options, each of which the learner may then change.
struct Difficulty {
    static constexpr int TOP_LEVEL = 5;

    struct Options {
        SpeakingSpeedOption speed{};
        ResponseTimingOption response{};
        SuggestionTimingOption suggestions{};
        TranslationBehaviorOption translation{};
    };

    int level = 0;
    int highestUnlocked = 0;
    int starsTowardsNext = 0;
    Options options;

    /// Refuses a level that is locked.
    void Select(int newLevel);
    /// The level to begin with, which is selected at once.
    ProfileLanguageDifficultyUnlockedDto Place(int startLevel);
    /// Stars count only at the highest level so far. A level that they unlock is not selected.
    std::optional<ProfileLanguageDifficultyUnlockedDto> Earn(int stars);

    /// A factor on the score.
    float Modifier() const;
    /// A factor on the characters' own pace.
    float SpeakingSpeed() const;
    DifficultyLevelResponseDto ToRecord() const;

private:
    int StarsForNext() const;
};

}  // namespace Velquor::Server
