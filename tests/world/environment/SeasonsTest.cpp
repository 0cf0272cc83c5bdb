/*
 * Checks how plants, windows, lamps, fountains and ambient sounds respond to season, climate,
 * weather and hour. Most tests spawn an object, change the shared weather of the fixture and pass
 * it on with Announce, then read the object's state. Changes to that weather last until the test
 * overwrites them, and do nothing before the next Announce. Repeated announcements to one object
 * also show that a new state replaces the old one instead of adding to it.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "world/CityTest.h"
#include "world/ambience/ConstantSound.h"
#include "world/ambience/Fountain.h"
#include "world/ambience/RandomSound.h"
#include "world/ambience/RandomStarter.h"
#include "world/environment/lights/WindowColors.h"
#include "world/environment/nature/DynamicVegetationController.h"

namespace Velquor {
namespace {

using enum ClimateSeason;

class SeasonsTest : public CityTest {};

TEST(VegetationTest, WhitensWithFrostAndSnow) {
    using enum SnowCoverage;
    // The factors are for full strength; the test passes 0.5 and so expects half of each. Without
    // snow, frost alone whitens from 0.1 at 0 degrees up to 0.25, and -2.5 gives 0.2125, three
    // quarters of the way. With snow the coverage decides: light snow at 5 degrees still gives
    // 0.6.
    const std::tuple<SnowCoverage, double, float> cases[] = {
        {None, 2, 0}, {None, 0, 0.1f}, {None, -2.5, 0.2125f}, {None, -10, 0.25f}, {Light, 5, 0.6f}, {Heavy, -10, 0.9f}};
    for (const auto& [snow, celsius, factor] : cases) {
        EXPECT_NEAR(DynamicVegetationController::GetBlendFactorForSnowCoverageAndTemperature(snow, celsius, 0.5f),
                    factor / 2, 1e-5)
            << celsius;
    }
}

TEST_F(SeasonsTest, TheParkHasALookForEachClimateAndSeasonOfTheServer) {
    const Ref<Object> park = Spawn("levels/park/Scenery");
    const Ref<Renderer> lawn = park->FindChild("Ground")->Find<Renderer>();
    std::set<std::string> lawns;
    for (const ClimateZone zone : {ClimateZone::Temperate, ClimateZone::Mediterranean, ClimateZone::Desert}) {
        for (const ClimateSeason season : {Spring, Summer, Autumn, Winter}) {
            weather.ClimateZone = zone;
            weather.CurrentSeason = season;
            Announce(12);
            lawns.insert(lawn->Properties().GetColor("_Color").ToHtml());
        }
    }
    // The set drops duplicates, so twelve entries mean that no two of the 3 * 4 looks share a lawn
    // colour.
    EXPECT_EQ(lawns.size(), 12);

    // Has to be registered before the announcement that logs it. The message names Winter because
    // the loop above left the season there.
    ExpectError("No custom look found for climate zone Savanna and season Winter");
    weather.ClimateZone = ClimateZone::Savanna;
    const Color before = lawn->Properties().GetColor("_Color");
    Announce(12);
    // Without a look for the zone the park keeps the last one, that of the desert in winter.
    EXPECT_EQ(lawn->Properties().GetColor("_Color"), before);
}

TEST_F(SeasonsTest, ATreeCarriesSnowOnItsLeavesOrItsBoughs) {
    using enum SnowCoverage;
    const Ref<Object> tree = Spawn("town/plants/Broadleaf");
    // Leaves hold snow from moderate coverage on, and boughs show it beside them only when it is
    // heavy. A bare winter tree has no crown to carry any, so even light snow lies on the boughs.
    const struct {
        ClimateSeason season;
        SnowCoverage snow;
        bool crown, onBoughs, onLeaves;
    } cases[] = {{Autumn, Light, true, false, false}, {Autumn, Moderate, true, false, true},
                 {Autumn, Heavy, true, true, true},   {Winter, None, false, false, false},
                 {Winter, Light, false, true, false}, {Winter, Heavy, false, true, false}};
    // One tree goes through all cases, so the step from heavy autumn snow to a snowless winter
    // must hide all three parts again.
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{} {}", expected.season, expected.snow));
        weather.CurrentSeason = expected.season;
        weather.SnowCoverage = expected.snow;
        Announce(12);
        EXPECT_EQ(Shows(tree, "Crown"), expected.crown);
        EXPECT_EQ(Shows(tree, "BoughSnow"), expected.onBoughs);
        EXPECT_EQ(Shows(tree, "CrownSnow"), expected.onLeaves);
    }
}

TEST_F(SeasonsTest, DistantTreesSwayOnlyInAStrongWindAndHiddenOnesNever) {
    const Ref<Object> near = Spawn("town/plants/Broadleaf", {0, 0, 5});
    const Ref<Object> distant = Spawn("town/plants/Broadleaf", {0, 0, 40});
    const Ref<Object> behind = Spawn("town/plants/Broadleaf", {0, 0, -10});
    for (const double wind : {10.0, 11.0}) {
        weather.WindSpeed = wind;
        Announce(12);
        EXPECT_NE(near->FindChild("Crown")->LocalRotation(), NO_ROTATION);
        // The 10.5 only tells the two winds of this loop apart: the distant tree stands still at
        // 10 and sways at 11.
        EXPECT_EQ(distant->Find<Animator>()->IsEnabled(), wind > 10.5);
        EXPECT_FALSE(behind->Find<Animator>()->IsEnabled());
    }
}

TEST(WindowColorsTest, TintsGlassByHourAndWeather) {
    WindowMaterialOptions options;
    options.windowDefaultGlassMaterial = Material::Default();
    // Each row gives hour, weather, saturation and brightness. Heavy rain leaves the glass bright
    // at noon and nearly black at 2, and a clear sunset at 20 lies between them.
    const std::tuple<double, WeatherCondition, float, float> cases[] = {
        {12, WeatherCondition::RainHeavy, 0.06f, 0.765f},
        {2, WeatherCondition::RainHeavy, 0.17f, 0.1f},
        {20, WeatherCondition::Clear, 0.23f, 0.5f}};
    for (const auto& [hour, condition, saturation, value] : cases) {
        CityWeatherInfoDto weather{.SunriseTimeLocalized = DateTime().AddHours(6),
                                   .SunsetTimeLocalized = DateTime().AddHours(20)};
        weather.Condition = condition;
        // The first braces hold what TimeOfDayDetails is built from: weather, time and a twilight
        // of half an hour.
        const EnvironmentInfo info{{weather, DateTime().AddHours(hour), 0.5f}, {}, weather};
        const Vec3 hsv = WindowColors::GetWindowGlassDefaultMaterialForEnvironment(options, info)->MainColor().ToHsv();
        EXPECT_NEAR(hsv.y, saturation, 0.03f) << hour;
        EXPECT_NEAR(hsv.z, value, 0.01f) << hour;
    }
}

TEST_F(SeasonsTest, ADimmerJumpsAtFirstAndFadesLater) {
    const Ref<Light> light = SpawnXml(R"(<Light/><DynamicLightDimmer light="."/>)")->Find<Light>();
    Announce(20);
    EXPECT_NEAR(light->intensity, 0.65f, 1e-3);
    Announce(12);
    // Just after the second announcement the light is still near 0.65; it needs the wait to come
    // down to 0.5.
    EXPECT_GT(light->intensity, 0.6f);
    RunFor(3);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
}

TEST_F(SeasonsTest, TheFountainStandsStillAtNightAndInWinter) {
    Scenes::LoadNow("Level_Neighbourhood_1");
    const Ref<Object> fountain = Scenes::Find<Fountain>()->Self();
    // Winter is tried at noon, an hour at which the night cannot be what stops the water.
    for (const auto& [season, hour, runs] :
         {std::tuple{Summer, 18, true}, {Summer, 19, true}, {Summer, 23, false}, {Winter, 12, false}}) {
        weather.CurrentSeason = season;
        Announce(hour);
        EXPECT_EQ(fountain->FindInChildren<ParticleSystem>()->IsPlaying(), runs) << hour;
        EXPECT_EQ(fountain->Find<ConstantSound>()->IsActive(), runs) << hour;
    }
}

TEST_F(SeasonsTest, SoundModifiersMultiplyButNeverCompound) {
    // The Desert entry is there to be passed over: its factor of 100 would show at once. A
    // multiplier that an entry leaves out counts as 1.
    const Ref<RandomSound> sound = SpawnXml(R"(
        <RandomSound soundEvent="event:/Ambience/Dog" startWithLongPause="true"/>
        <RandomSoundDynamicAdjuster>
          <timeOfDayModifiers><M timeOfDayConditions="Night" intervalMultiplier="3" chanceMultiplier="3"/></timeOfDayModifiers>
          <climateModifiers>
            <M climateZones="Desert" seasons="Spring" intervalMultiplier="100"/>
            <M climateZones="Temperate" seasons="Spring" intervalMultiplier="2" longPauseDurationMultiplier="1.5"/>
          </climateModifiers>
        </RandomSoundDynamicAdjuster>)")
                                       ->Find<RandomSound>();
    const auto values = [&] { return std::array{sound->interval, sound->longPauseMaxDuration, sound->chancePercent}; };
    Announce(23);
    // The same hour is announced twice to show that the factors start from the original values
    // each time; otherwise the interval would go on growing from 12 to 72.
    Announce(23);
    // From the plain values 2, 10 and 50 checked at the end, night and spring make 2 * 3 * 2 = 12
    // and 10 * 1.5 = 15. The chance would be 50 * 3 = 150 and is capped at 100.
    EXPECT_THAT(values(), testing::ElementsAre(12, 15, 100));
    weather.CurrentSeason = Summer;
    Announce(12);
    EXPECT_THAT(values(), testing::ElementsAre(2, 10, 50));
}

TEST_F(SeasonsTest, AStarterRollsLessOftenAtNightAndInRainAndReturnsToItsSceneValues) {
    const Ref<RandomStarter> starter = SpawnXml(R"(
        <RandomStarter target="#Plane" rollIntervalInSeconds="10" chanceInPercent="40"/>
        <RandomStarterDynamicAdjuster>
          <timeOfDayModifiers><M timeOfDayConditions="Night" intervalMultiplier="3" chanceMultiplier="0.5"/></timeOfDayModifiers>
          <weatherModifiers><M weatherConditions="RainHeavy" intervalMultiplier="-1" chanceMultiplier="4"/></weatherModifiers>
        </RandomStarterDynamicAdjuster>
        <Object name="Plane"><FlyThrough playOnAwake="false"/></Object>)")
                                           ->Find<RandomStarter>();
    const auto values = [&] { return std::pair(starter->rollIntervalInSeconds, starter->chanceInPercent); };
    Announce(23);
    EXPECT_EQ(values(), std::pair(30.f, 20.f));
    weather.Condition = WeatherCondition::RainHeavy;
    Announce(12);
    // 10 * -1 and 40 * 4 would give -10 and 160, so both are held at their limits of 0 and 100.
    EXPECT_EQ(values(), std::pair(0.f, 100.f));
    weather.Condition = WeatherCondition::Clear;
    Announce(12);
    // An interval of 0 cannot be multiplied back to 10, so the starter's scene values must have
    // been kept apart.
    EXPECT_EQ(values(), std::pair(10.f, 40.f));
}

}  // namespace
}  // namespace Velquor
