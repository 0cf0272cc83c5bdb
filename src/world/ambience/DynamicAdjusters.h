/*
 * Declares sets of multipliers that are bound to a condition, and the two components that apply
 * them at each environment event. A modifier answers through Matches whether it counts, and its
 * factors then go into a running total. The adjusters own the adjusted fields from their creation
 * on: what other code writes there lasts until the next event.
 */
#pragma once

// Make the random sounds and happenings on their object rarer or more frequent with the environment.
//
//   <RandomSoundDynamicAdjuster>
//     <timeOfDayModifiers><Modifier timeOfDayConditions="Night" intervalMultiplier="3"/></timeOfDayModifiers>
//   </RandomSoundDynamicAdjuster>
//
// The first matching modifier of each list counts, and their multipliers multiply. They always apply to the authored
// values, so snapshots never compound.

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class RandomSound;
class RandomStarter;

// Serves both as the base of the modifiers and as the running total in Adjust. The neutral 1 lets
// a modifier set only the factors it cares about, and leaves the component at its own values when
// nothing matches.
struct AmbienceModifier {
    float intervalMultiplier = 1;
    float longPauseDurationMultiplier = 1;
    float chanceMultiplier = 1;

    void Describe(Fields& fields) {
        VQ_FIELDS(fields, intervalMultiplier, longPauseDurationMultiplier, chanceMultiplier);
    }
};

struct TimeOfDayModifier : AmbienceModifier {
    // One hit is enough; an empty list matches no phase.
    std::vector<PhaseOfDay> timeOfDayConditions;

    bool Matches(const EnvironmentInfo& info) const;
    void Describe(Fields& fields);
};

struct WeatherModifier : AmbienceModifier {
    std::vector<WeatherCondition> weatherConditions;

    bool Matches(const EnvironmentInfo& info) const;
    void Describe(Fields& fields);
};

struct ClimateModifier : AmbienceModifier {
    // The zone and the season must both be listed, so neither list may be left empty.
    std::vector<ClimateZone> climateZones;
    std::vector<ClimateSeason> seasons;

    bool Matches(const EnvironmentInfo& info) const;
    void Describe(Fields& fields);
};

// Needs a RandomSound to be found at creation and throws without one.
class RandomSoundDynamicAdjuster : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Adjust(const EnvironmentInfo& info);

    std::vector<TimeOfDayModifier> timeOfDayModifiers;
    std::vector<WeatherModifier> weatherModifiers;
    std::vector<ClimateModifier> climateModifiers;

    Ref<RandomSound> _randomSound;
    std::optional<EnvironmentInfo> _environmentInfo;
    // The values found at creation. They are written once, and each adjustment starts from them.
    float _initialInterval = 0;
    float _initialRandomizeIntervalMin = 0;
    float _initialRandomizeIntervalMax = 0;
    float _initialLongPauseMinDuration = 0;
    float _initialLongPauseMaxDuration = 0;
    float _initialChancePercent = 0;
};

// Does the same for a RandomStarter, but without a climate list.
class RandomStarterDynamicAdjuster : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, timeOfDayModifiers, weatherModifiers); }
    void Created() override;
    void Adjust(const EnvironmentInfo& info);

    std::vector<TimeOfDayModifier> timeOfDayModifiers;
    std::vector<WeatherModifier> weatherModifiers;

    Ref<RandomStarter> _randomStarter;
    std::optional<EnvironmentInfo> _environmentInfo;
    float _initialInterval = 0;
    float _initialChancePercent = 0;
};

}  // namespace Velquor
