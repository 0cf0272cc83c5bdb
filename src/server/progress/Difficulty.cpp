/*
 * Ties the level, the four options and the stars together. Place sets the starting level, Earn
 * collects stars and raises the highest unlocked level, and Select moves to an unlocked level and
 * loads its preset. The score modifier and the speaking speed follow from the current options and
 * not from the level, so changing a single option changes them too.
 */
#include "server/progress/Difficulty.h"

#include "server/http/Checks.h"

namespace Velquor::Server {
namespace {

using Speed = SpeakingSpeedOption;
using Delay = ResponseTimingOption;
using Hints = SuggestionTimingOption;
using Translation = TranslationBehaviorOption;

// The row number is the level, and the columns follow the fields of Options. ToRecord takes the
// last row as the hardest choice of each option.
constexpr Difficulty::Options PRESETS[Difficulty::TOP_LEVEL + 1] = {
    {Speed::VerySlow, Delay::Immediate, Hints::ShortDelay, Translation::Always},
    {Speed::Slow, Delay::Immediate, Hints::MediumDelay, Translation::Always},
    {Speed::Medium, Delay::ShortDelay, Hints::MediumDelay, Translation::WordExplorerOnly},
    {Speed::Medium, Delay::MediumDelay, Hints::LongDelay, Translation::WordExplorerOnly},
    {Speed::Fast, Delay::MediumDelay, Hints::VeryLongDelay, Translation::OnRequest},
    {Speed::VeryFast, Delay::LongDelay, Hints::Off, Translation::OnRequest},
};

constexpr float SLOWEST_SPEED = 0.8f;
constexpr float SPEED_PER_STEP = 0.1f;
constexpr float MODIFIER_PER_STEP = 0.05f;
// Unlocking levels 1 to 5 takes 6, 9, 12, 15 and 18 stars.
constexpr int STARS_FOR_FIRST_UNLOCK = 6;
constexpr int MORE_STARS_PER_LEVEL = 3;

/// Each option is one step harder than the one before it.
template <class Option>
float ModifierOf(Option option) {
    // Uses the option's number as its step, so renumbering an enum would change scores.
    return MODIFIER_PER_STEP * static_cast<float>(option);
}

// Includes the hardest option itself. The numbers from 0 up to it must be options without a gap.
template <class Option>
EnumMap<Option, float> ModifiersUpTo(Option hardest) {
    EnumMap<Option, float> modifiers;
    for (int step = 0; step <= static_cast<int>(hardest); ++step) {
        const auto option = static_cast<Option>(step);
        modifiers[option] = ModifierOf(option);
    }
    return modifiers;
}

}  // namespace

void Difficulty::Select(int newLevel) {
    // Checked before anything is assigned, which also keeps the level a valid row of the presets.
    level = CheckRange(newLevel, 0, highestUnlocked);
    // Overwrites options that the learner had changed, even if the level stays the same.
    options = PRESETS[level];
}

ProfileLanguageDifficultyUnlockedDto Difficulty::Place(int startLevel) {
    // Has to come first, because Select measures the level against it.
    highestUnlocked = startLevel;
    Select(startLevel);
    return {DifficultyUnlockType::InitialPlacement, level};
}

std::optional<ProfileLanguageDifficultyUnlockedDto> Difficulty::Earn(int stars) {
    // At the top there is nothing left to unlock. Below the highest level stars are dropped, not
    // saved up.
    if (level < highestUnlocked || highestUnlocked == TOP_LEVEL) return std::nullopt;
    starsTowardsNext += stars;
    if (starsTowardsNext < StarsForNext()) return std::nullopt;
    // Surplus stars are lost: with 5 of 6 collected, 3 more unlock the level and leave 0, not 2.
    // One call unlocks at most one level, and further stars count only once that level is
    // selected.
    starsTowardsNext = 0;
    return ProfileLanguageDifficultyUnlockedDto{DifficultyUnlockType::Unlocked, ++highestUnlocked};
}

// The steps are added, not multiplied: options at steps 2, 0, 1 and 1 give 1 + 4 * 0.05 = 1.2.
float Difficulty::Modifier() const {
    return 1 + ModifierOf(options.speed) + ModifierOf(options.response) + ModifierOf(options.suggestions) +
           ModifierOf(options.translation);
}

// Step 0 gives 0.8, and step 2 the character's normal pace.
float Difficulty::SpeakingSpeed() const {
    return SLOWEST_SPEED + SPEED_PER_STEP * static_cast<float>(options.speed);
}

DifficultyLevelResponseDto Difficulty::ToRecord() const {
    const Options& hardest = PRESETS[TOP_LEVEL];
    return {.DifficultyLevel = level,
            .DifficultySettings = {options.speed, options.response, options.suggestions, options.translation,
                                   ModifiersUpTo(hardest.speed), ModifiersUpTo(hardest.response),
                                   ModifiersUpTo(hardest.suggestions), ModifiersUpTo(hardest.translation)},
            .TotalScoreModifier = Modifier(),
            .HighestUnlockedDifficulty = highestUnlocked,
            .StarsEarnedTowardsNextUnlock = starsTowardsNext,
            .StarsRequiredForNextUnlock = StarsForNext()};
}

// Zero at the top means that no unlock is left. Earn returns before it could compare with that.
int Difficulty::StarsForNext() const {
    return highestUnlocked == TOP_LEVEL ? 0 : STARS_FOR_FIRST_UNLOCK + MORE_STARS_PER_LEVEL * highestUnlocked;
}

}  // namespace Velquor::Server
