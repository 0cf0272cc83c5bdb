/*
 * Turns the difficulty settings into lists that a screen can show. GetSetting picks one setting's
 * modifier map, and LayOut builds an option from each entry. GetSelectedOptionIndex gives the
 * chosen value as a number that matches OptionIndex.
 */
#include "records/progress/Difficulty.h"

namespace VelquorShared {
namespace {

// Options come only from the map, so a value without a modifier gets no entry and an empty map
// gives no options.
template <class Option>
DifficultySettingDto LayOut(DifficultySettingType type, const EnumMap<Option, float>& modifiers) {
    using Velquor::EnumName;
    DifficultySettingDto setting{.Type = type};
    for (const auto& [option, modifier] : modifiers) {
        setting.Options.push_back({
            .OptionIndex = static_cast<int>(option),
            .LocalizedStringKey = fmt::format("Setting.{}.{}", EnumName(type), EnumName(option)),
            .ScoreModifier = modifier,
        });
    }
    return setting;
}

}  // namespace

DifficultySettingDto DifficultySettingsDto::GetSetting(DifficultySettingType type) const {
    using enum DifficultySettingType;
    switch (type) {
        case SpeakingSpeed: return LayOut(type, SpeakingSpeedScoreModifiers);
        case ResponseTiming: return LayOut(type, ResponseTimingScoreModifiers);
        case SuggestionTiming: return LayOut(type, SuggestionTimingScoreModifiers);
        case TranslationBehavior: return LayOut(type, TranslationBehaviorScoreModifiers);
    }
    // Reached only for a value outside the enumeration, which gets its type back with no options.
    return {.Type = type};
}

// Compare the result with OptionIndex, not with a position in Options, since a map may lack some
// values.
int DifficultySettingsDto::GetSelectedOptionIndex(DifficultySettingType type) const {
    using enum DifficultySettingType;
    switch (type) {
        case SpeakingSpeed: return static_cast<int>(SelectedSpeakingSpeed);
        case ResponseTiming: return static_cast<int>(SelectedResponseTiming);
        case SuggestionTiming: return static_cast<int>(SelectedSuggestionTiming);
        case TranslationBehavior: return static_cast<int>(SelectedTranslationBehavior);
    }
    return 0;
}

}  // namespace VelquorShared
