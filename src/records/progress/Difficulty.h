/*
 * Describes the difficulty settings, the score modifiers of their options, and the messages that
 * read and change them. DifficultySettingsDto pairs each selected option with a map from that
 * setting's options to modifiers, and DifficultySettingDto is the uniform list built from one such
 * map. A new setting needs a value in DifficultySettingType, a selection, a map, a case in both
 * methods and a member in UpdateDifficultySettingDto.
 */
#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

VQ_ENUM(DifficultySettingType, SpeakingSpeed, ResponseTiming, SuggestionTiming, TranslationBehavior);
// The names of these options become part of LocalizedStringKey, so renaming one changes the key
// that is looked up.
VQ_ENUM(SpeakingSpeedOption, VerySlow, Slow, Medium, Fast, VeryFast);
// ShortDelay is the second name here and the first in SuggestionTimingOption, so an option's
// number means something only together with its setting's type.
VQ_ENUM(ResponseTimingOption, Immediate, ShortDelay, MediumDelay, LongDelay);
VQ_ENUM(SuggestionTimingOption, ShortDelay, MediumDelay, LongDelay, VeryLongDelay, Off);
VQ_ENUM(TranslationBehaviorOption, Always, WordExplorerOnly, OnRequest);
VQ_ENUM(DifficultyUnlockType, Unlocked, InitialPlacement);

struct DifficultySettingsOptionDto {
    /// The option's value in its enumeration.
    int OptionIndex = 0;
    /// Such as "Setting.SpeakingSpeed.VerySlow", in the table "DifficultySettings".
    std::string LocalizedStringKey;
    float ScoreModifier = 0;

    VQ_MEMBERS(OptionIndex, LocalizedStringKey, ScoreModifier);
};

/// One setting, laid out for the screen.
struct DifficultySettingDto {
    DifficultySettingType Type{};
    std::vector<DifficultySettingsOptionDto> Options;

    VQ_MEMBERS(Type, Options);
};

struct DifficultySettingsDto {
    SpeakingSpeedOption SelectedSpeakingSpeed{};
    ResponseTimingOption SelectedResponseTiming{};
    SuggestionTimingOption SelectedSuggestionTiming{};
    TranslationBehaviorOption SelectedTranslationBehavior{};
    // GetSetting offers only the options that have an entry here, and selecting an option does not
    // add one.
    EnumMap<SpeakingSpeedOption, float> SpeakingSpeedScoreModifiers;
    EnumMap<ResponseTimingOption, float> ResponseTimingScoreModifiers;
    EnumMap<SuggestionTimingOption, float> SuggestionTimingScoreModifiers;
    EnumMap<TranslationBehaviorOption, float> TranslationBehaviorScoreModifiers;

    /// The options of one setting, in the order received.
    DifficultySettingDto GetSetting(DifficultySettingType type) const;
    int GetSelectedOptionIndex(DifficultySettingType type) const;

    VQ_MEMBERS(SelectedSpeakingSpeed, SelectedResponseTiming, SelectedSuggestionTiming, SelectedTranslationBehavior,
               SpeakingSpeedScoreModifiers, ResponseTimingScoreModifiers, SuggestionTimingScoreModifiers,
               TranslationBehaviorScoreModifiers);
};

struct GetCurrentDifficultyLevelDto {
    VQ_MEMBERS();
};

struct SetDifficultyLevelDto {
    int SelectedDifficulty = 0;

    VQ_MEMBERS(SelectedDifficulty);
};

struct DifficultyLevelResponseDto {
    int DifficultyLevel = 0;
    DifficultySettingsDto DifficultySettings;
    float TotalScoreModifier = 0;
    int HighestUnlockedDifficulty = 0;
    int StarsEarnedTowardsNextUnlock = 0;
    int StarsRequiredForNextUnlock = 0;

    VQ_MEMBERS(DifficultyLevel, DifficultySettings, TotalScoreModifier, HighestUnlockedDifficulty,
               StarsEarnedTowardsNextUnlock, StarsRequiredForNextUnlock);
};

/// A setting that is left empty keeps its value.
struct UpdateDifficultySettingDto {
    // Test for presence rather than for a zero value, since an option whose number is 0 is a
    // choice too. Sending only SelectedResponseTiming leaves the other three as they are.
    std::optional<SpeakingSpeedOption> SelectedSpeakingSpeed;
    std::optional<ResponseTimingOption> SelectedResponseTiming;
    std::optional<SuggestionTimingOption> SelectedSuggestionTiming;
    std::optional<TranslationBehaviorOption> SelectedTranslationBehavior;

    VQ_MEMBERS(SelectedSpeakingSpeed, SelectedResponseTiming, SelectedSuggestionTiming, SelectedTranslationBehavior);
};

struct UpdateDifficultySettingResponseDto {
    // The total comes alone; the selections are not sent back, unlike in
    // DifficultyLevelResponseDto.
    float TotalScoreModifier = 0;

    VQ_MEMBERS(TotalScoreModifier);
};

/// A difficulty that a session has opened.
struct ProfileLanguageDifficultyUnlockedDto {
    DifficultyUnlockType UnlockType{};
    int DifficultyLevel = 0;

    VQ_MEMBERS(UnlockType, DifficultyLevel);
};

}  // namespace VelquorShared
