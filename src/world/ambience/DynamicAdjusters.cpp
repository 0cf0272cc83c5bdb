/*
 * Scales the timing and the chance of a random sound or starter to fit the environment. On
 * creation each adjuster finds its component, keeps a copy of the numbers set there and begins to
 * listen. Each environment event then builds one total from the modifier lists, and the kept
 * numbers times that total are written into the component's public fields. The component reads
 * those fields when it next needs them, so an interval that RandomSound has already begun keeps
 * its old length.
 */
#include "world/ambience/DynamicAdjusters.h"

#include "world/ambience/RandomSound.h"
#include "world/ambience/RandomStarter.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

// An empty list contains nothing, so a modifier without conditions never matches.
template <class T>
bool Lists(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

// The order of the list decides when several modifiers match; without a match the total stays as
// it is. A time of day with an interval multiplier of 3 and a weather with 0.5 leave a total of
// 1.5.
template <class Modifier>
void ApplyFirstMatch(AmbienceModifier& total, const std::vector<Modifier>& modifiers, const EnvironmentInfo& info) {
    const auto found =
        std::ranges::find_if(modifiers, [&](const Modifier& modifier) { return modifier.Matches(info); });
    if (found == modifiers.end()) return;
    total.intervalMultiplier *= found->intervalMultiplier;
    total.longPauseDurationMultiplier *= found->longPauseDurationMultiplier;
    total.chanceMultiplier *= found->chanceMultiplier;
}

// A negative multiplier ends at 0 and not at a negative time.
float ScaleTime(float seconds, float multiplier) {
    return std::max(0.0f, seconds * multiplier);
}

// Stays a percentage: 50 with a multiplier of 3 gives 100, not 150.
float ScaleChance(float percent, float multiplier) {
    return std::clamp(percent * multiplier, 0.0f, 100.0f);
}

}  // namespace

VQ_REGISTER(RandomSoundDynamicAdjuster);
VQ_REGISTER(RandomStarterDynamicAdjuster);

bool TimeOfDayModifier::Matches(const EnvironmentInfo& info) const {
    return Lists(timeOfDayConditions, info.phaseOfDay);
}

void TimeOfDayModifier::Describe(Fields& fields) {
    // Describe isn't virtual in these structs and hides the one of the base, so without this call
    // the multipliers would not be described.
    AmbienceModifier::Describe(fields);
    VQ_FIELDS(fields, timeOfDayConditions);
}

bool WeatherModifier::Matches(const EnvironmentInfo& info) const {
    return Lists(weatherConditions, info.weatherInfo.Condition);
}

void WeatherModifier::Describe(Fields& fields) {
    AmbienceModifier::Describe(fields);
    VQ_FIELDS(fields, weatherConditions);
}

// Both lists have to contain the current value: a modifier that names zones but no seasons never
// matches.
bool ClimateModifier::Matches(const EnvironmentInfo& info) const {
    return Lists(climateZones, info.weatherInfo.ClimateZone) && Lists(seasons, info.weatherInfo.CurrentSeason);
}

void ClimateModifier::Describe(Fields& fields) {
    AmbienceModifier::Describe(fields);
    VQ_FIELDS(fields, climateZones, seasons);
}

void RandomSoundDynamicAdjuster::Describe(Fields& fields) {
    VQ_FIELDS(fields, timeOfDayModifiers, weatherModifiers, climateModifiers);
}

void RandomSoundDynamicAdjuster::Created() {
    _randomSound = Find<RandomSound>();
    if (!_randomSound) throw std::runtime_error("RandomSoundDynamicAdjuster is missing required references");
    // Copied once, before the first event can change them. Read in Adjust instead, they would
    // already carry the previous multiplier.
    _initialInterval = _randomSound->interval;
    _initialRandomizeIntervalMin = _randomSound->randomizeIntervalMin;
    _initialRandomizeIntervalMax = _randomSound->randomizeIntervalMax;
    _initialLongPauseMinDuration = _randomSound->longPauseMinDuration;
    _initialLongPauseMaxDuration = _randomSound->longPauseMaxDuration;
    _initialChancePercent = _randomSound->chancePercent;
    Listen(DynamicEnvironmentController::OnInitialized, &RandomSoundDynamicAdjuster::Adjust);
}

void RandomSoundDynamicAdjuster::Adjust(const EnvironmentInfo& info) {
    _environmentInfo = info;
    AmbienceModifier total;
    ApplyFirstMatch(total, timeOfDayModifiers, info);
    ApplyFirstMatch(total, weatherModifiers, info);
    ApplyFirstMatch(total, climateModifiers, info);

    RandomSound& sound = *_randomSound;
    // One factor for all three keeps the random part in proportion: 2 s plus up to 0.5 s becomes,
    // at 3, 6 s plus up to 1.5 s.
    sound.interval = ScaleTime(_initialInterval, total.intervalMultiplier);
    sound.randomizeIntervalMin = ScaleTime(_initialRandomizeIntervalMin, total.intervalMultiplier);
    sound.randomizeIntervalMax = ScaleTime(_initialRandomizeIntervalMax, total.intervalMultiplier);
    // The shared factor also keeps the minimum from passing the maximum, which RandomSound checks
    // only when it is created.
    sound.longPauseMinDuration = ScaleTime(_initialLongPauseMinDuration, total.longPauseDurationMultiplier);
    sound.longPauseMaxDuration = ScaleTime(_initialLongPauseMaxDuration, total.longPauseDurationMultiplier);
    sound.chancePercent = ScaleChance(_initialChancePercent, total.chanceMultiplier);
}

void RandomStarterDynamicAdjuster::Created() {
    _randomStarter = Find<RandomStarter>();
    if (!_randomStarter) throw std::runtime_error("RandomStarterDynamicAdjuster is missing required references");
    _initialInterval = _randomStarter->rollIntervalInSeconds;
    _initialChancePercent = _randomStarter->chanceInPercent;
    Listen(DynamicEnvironmentController::OnInitialized, &RandomStarterDynamicAdjuster::Adjust);
}

// RandomStarter has no long pause, so a longPauseDurationMultiplier in these lists has no effect.
void RandomStarterDynamicAdjuster::Adjust(const EnvironmentInfo& info) {
    _environmentInfo = info;
    AmbienceModifier total;
    ApplyFirstMatch(total, timeOfDayModifiers, info);
    ApplyFirstMatch(total, weatherModifiers, info);
    _randomStarter->rollIntervalInSeconds = ScaleTime(_initialInterval, total.intervalMultiplier);
    _randomStarter->chanceInPercent = ScaleChance(_initialChancePercent, total.chanceMultiplier);
}

}  // namespace Velquor
