/*
 * Checks how a weather report and an hour become light, sky, particles and sounds in a scene. The
 * scene tests enter a level and mostly pass weather to its controller, through Set or the intro's
 * start event; choosing a spot then decides where particles appear. Effects need frames to load,
 * so the helpers run a few before a test looks. Lists of found effects are compared by reference,
 * which tells instances that were kept from ones that were rebuilt.
 */
#include "world/environment/DynamicEnvironmentController.h"

#include "app/managers/LevelManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/stage/SpotController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"
#include "onboarding/intro/IntroStateOne.h"
#include "support/app/AppTest.h"
#include "world/environment/weather/WeatherEffectLocation.h"
#include "world/environment/weather/WeatherParticleEffect.h"
#include "world/environment/weather/WeatherSoundEffect.h"

namespace Velquor {
namespace {

using enum WeatherCondition;

// Wide enough for expected values that are rounded to three decimals.
constexpr float CLOSE = 2e-3f;

DateTime At(double hour) {
    return DateTime().AddHours(hour);
}

// Sunrise at 6 and sunset at 20 put the middle of the day at 13, which the expected values below
// rely on.
CityWeatherInfoDto Weather(WeatherCondition condition, double temperature = 5) {
    CityWeatherInfoDto weather{
        .SunriseTimeLocalized = At(6), .SunsetTimeLocalized = At(20), .Temperature = temperature};
    weather.Condition = condition;
    return weather;
}

TEST(TimeOfDayDetailsTest, PlacesAnHourInDayAndNight) {
    using enum PhaseOfDay;
    // With a twilight of 0.5 the day runs from 5.5 to 20.5 and the night from 19.5 to 6.5, so they
    // overlap for an hour at each end. At 20 the day stands at 14.5 / 15 = 0.967, the night at 0.5
    // / 11 = 0.045 and the evening twilight at 0.5. A night that is over stays at 1 during the
    // day, and a twilight that is over falls back to 0, as 6.75 shows.
    const struct {
        double hour;
        PhaseOfDay phase;
        float day, night, morningTwilight, eveningTwilight;
    } cases[] = {
        {2, Night, 0, 0.591f, 0, 0},          {6.5, Morning, 0.067f, 1, 1, 0}, {6.75, Morning, 0.083f, 1, 0, 0},
        {12, Midday, 0.433f, 1, 0, 0},        {13, Afternoon, 0.5f, 1, 0, 0},  {16.5, Evening, 0.733f, 1, 0, 0},
        {20, Night, 0.967f, 0.045f, 0, 0.5f},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.hour);
        const TimeOfDayDetails time(Weather(Clear), At(expected.hour), 0.5f);
        EXPECT_EQ(time.Phase(), expected.phase);
        EXPECT_NEAR(time.dayProgress, expected.day, CLOSE);
        EXPECT_NEAR(time.nightProgress, expected.night, CLOSE);
        EXPECT_NEAR(time.morningTwilightProgress, expected.morningTwilight, CLOSE);
        EXPECT_NEAR(time.eveningTwilightProgress, expected.eveningTwilight, CLOSE);
    }
}

class EnvironmentTest : public AppTest {
protected:
    // The managers have to run before the scene loads, and environment is empty until this has
    // been called.
    void Enter(const char* scene) {
        StartManagers();
        Scenes::LoadNow(scene);
        RunFrames();
        environment = Scenes::Find<DynamicEnvironmentController>();
    }

    // Initializes the controller directly, without the intro's event. It may be called again in
    // the same scene, which is how the tests change weather or hour.
    void Set(const CityWeatherInfoDto& weather, double hour = 12) {
        environment->Initialize({}, weather, {}, At(hour));
        RunFrames(5);
    }

    Ref<Spot> ChooseSpot(int index) {
        const Ref<Spot> spot = Scenes::Find<SpotController>()->All().at(index);
        SessionState::OnSpotChosen.Raise(spot);
        RunFrames(3);
        return spot;
    }

    /// The names of the templates that have this component and are in the scene.
    template <class Effect>
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Ref<Effect>& effect : Scenes::FindAll<Effect>()) {
            const std::string& name = effect->Self()->Name();
            // Cuts whatever an instance's name carries after the template's, from the first space
            // or bracket on. A name with neither is kept whole, since substr then gets npos.
            names.push_back(name.substr(0, name.find_first_of(" (")));
        }
        return names;
    }

    // Set by Enter, and used by Set without a check.
    Ref<DynamicEnvironmentController> environment;
};

TEST_F(EnvironmentTest, RefreshesEveryMinuteUntilTheIntroEnds) {
    Enter("Level_Park");
    std::vector<float> hours;
    Listen(DynamicEnvironmentController::OnLateInitialized,
           [&](const auto& info) { hours.push_back(info.currentHour); });
    IntroStateOne::OnIntroSessionStarted.Raise({.WeatherInfo = Weather(RainLight)});
    EXPECT_EQ(Game().LevelManager->ActiveDynamicEnvironmentController, environment);
    const auto sounds = Scenes::FindAll<WeatherSoundEffect>();

    RunFor(61);
    // One announcement comes from the start itself and one from the refresh after a minute, which
    // moves the hour on by 1/60.
    ASSERT_EQ(hours.size(), 2);
    EXPECT_NEAR(hours[1] - hours[0], 1 / 60.f, CLOSE);
    // The refresh brought the same weather, so the sounds must be the very same instances.
    EXPECT_EQ(Scenes::FindAll<WeatherSoundEffect>(), sounds);

    IntroStateOne::OnIntroFinished.Raise();
    RunFor(61);
    EXPECT_EQ(hours.size(), 2);
    EXPECT_FALSE(Game().LevelManager->ActiveDynamicEnvironmentController);
    // The active controller is cleared, but the last information outlives it and stays readable.
    EXPECT_EQ(Game().LevelManager->LatestEnvironmentInfo->currentHour, hours[1]);
}

TEST_F(EnvironmentTest, AStartWithoutWeatherGetsTheDefaultOfTheCity) {
    Enter("Level_Park");
    IntroStateOne::OnIntroSessionStarted.Raise({.City = {.ClimateZone = ClimateZone::Desert}});

    const EnvironmentInfo& info = environment->GetCurrentEnvironmentInfo().value();
    EXPECT_EQ(info.weatherInfo.ClimateZone, ClimateZone::Desert);
    // Even the default must hold a usable day, with sunrise before sunset.
    EXPECT_LT(info.sunriseHour, info.sunsetHour);
}

TEST_F(EnvironmentTest, LeavingTheSceneBeforeAnyStartAnnouncesNothing) {
    Enter("Level_Park");
    // The café's own controller says farewell when the test ends, after this frame.
    const auto farewells = std::make_shared<std::vector<std::optional<EnvironmentInfo>>>();
    // The list is captured as a shared pointer by value because the listener is called once more
    // after this function has returned, when a local vector would be gone.
    Listen(DynamicEnvironmentController::OnDestroyed, [farewells](const auto& info) { farewells->push_back(info); });
    Scenes::LoadNow("Level_Cafe");
    RunFrames();
    ASSERT_EQ(farewells->size(), 1);
    // The park's controller does raise the event once, but with an empty optional, as it never had
    // an environment to report.
    EXPECT_FALSE(farewells->front());
}

TEST_F(EnvironmentTest, OnlyAChangeOfAtLeastATwentiethOfADegreeRebuildsTheWeather) {
    Enter("Level_Park");
    Set(Weather(SnowLight, -1));
    ChooseSpot(0);
    const auto particles = Scenes::FindAll<WeatherParticleEffect>();
    const auto sounds = Scenes::FindAll<WeatherSoundEffect>();
    // Two empty lists would compare equal, so without an effect here the next comparison would
    // prove nothing.
    ASSERT_EQ(particles.size(), 1);

    // A step of 0.04 degrees stays below the limit of 0.05. The later -1.1 is beyond it whether
    // counted from -1 (0.1) or from -1.04 (0.06).
    Set(Weather(SnowLight, -1.04));
    EXPECT_EQ(Scenes::FindAll<WeatherParticleEffect>(), particles);
    EXPECT_EQ(Scenes::FindAll<WeatherSoundEffect>(), sounds);

    Set(Weather(SnowLight, -1.1));
    EXPECT_NE(Scenes::FindAll<WeatherParticleEffect>(), particles);
    EXPECT_NE(Scenes::FindAll<WeatherSoundEffect>(), sounds);
}

TEST_F(EnvironmentTest, LightJumpsAtFirstAndThenGlides) {
    Enter("Level_Neighbourhood_1");
    const Ref<Sky> sky = Sky::Current();
    const Ref<Light> lamp = Scenes::FindObject("Scenery")->FindDeep("Lamp")->FindInChildren<Light>();
    Set(Weather(Clear), 20);
    // Sunset is halfway through the evening twilight, hence a blend of 0.5. It is reached within
    // the few frames of Set because nothing was shown before.
    EXPECT_NEAR(sky->blend, 0.5f, CLOSE);
    EXPECT_TRUE(lamp->IsEnabled());

    Set(Weather(Clear), 13);
    // The same few frames are now too short: the blend has barely left 0.5 and needs the wait to
    // arrive at 0.
    EXPECT_GT(sky->blend, 0.4f);
    RunFor(3);
    EXPECT_EQ(sky->blend, 0);
    EXPECT_FALSE(lamp->IsEnabled());
    // 13 is midway between sunrise and sunset, so the sun shines straight down.
    EXPECT_NEAR(sky->sun->Self()->Parent()->Forward().y, -1, CLOSE);

    const float clearSun = sky->sun->intensity;
    // A weak pointer watches the material without keeping it alive; a shared one would make the
    // expiry check below fail.
    const std::weak_ptr<Material> clearSky = sky->dayMaterial;
    Set(Weather(RainHeavy), 13);
    RunFor(3);
    EXPECT_LT(sky->sun->intensity, clearSun / 2);
    EXPECT_THAT(sky->dayMaterial->Name(), testing::HasSubstr("RainyDay"));
    EXPECT_TRUE(clearSky.expired());
}

TEST_F(EnvironmentTest, EachWeatherHasItsParticlesAndSounds) {
    Enter("Level_Park");
    // 30 degrees Fahrenheit is about -1.1 Celsius and shows cold air, while 32 is exactly freezing
    // and shows none. Read as Celsius, both would be warm.
    const auto fahrenheit = [](double degrees) {
        CityWeatherInfoDto weather = Weather(Clear, degrees);
        weather.UnitSystem = UnitSystem::Imperial;
        return weather;
    };
    const struct {
        CityWeatherInfoDto weather;
        std::vector<std::string> particles;
        std::vector<std::string> sounds;
    } cases[] = {
        {Weather(ThunderstormRainMedium), {"RainMedium"}, {"RainMediumSound", "ThunderSound", "WindSound"}},
        {Weather(Thunderstorm), {}, {"ThunderSound", "WindSound"}},
        {Weather(RainLight), {"RainLight"}, {"RainLightSound", "WindSound"}},
        {Weather(RainHeavy), {"RainHeavy"}, {"RainHeavySound", "WindSound"}},
        {Weather(IcyRain, -2), {"IcyRain"}, {"RainLightSound", "IceAndSnowSound", "WindSound"}},
        {Weather(SnowLight), {"SnowLight"}, {"WindSound"}},
        {Weather(SnowHeavy), {"SnowHeavy"}, {"IceAndSnowSound", "WindSound"}},
        {fahrenheit(30), {"AirCold"}, {"WindSound"}},
        {fahrenheit(32), {}, {"WindSound"}},
    };
    // The cases share one scene, so each also shows that the effects of the one before are gone.
    // The order of the names counts as well.
    for (const auto& expected : cases) {
        Set(expected.weather);
        ChooseSpot(0);
        EXPECT_EQ(Shown<WeatherParticleEffect>(), expected.particles);
        EXPECT_EQ(Shown<WeatherSoundEffect>(), expected.sounds);
    }
}

TEST_F(EnvironmentTest, RainFallsAheadOfTheLearnerAndLeansWithTheWind) {
    Enter("Level_Park");
    CityWeatherInfoDto gale = Weather(RainMedium);
    gale.WindSpeed = 30;
    gale.WindDegrees = 270;
    Set(gale);
    const Ref<Object> learner = ChooseSpot(1)->GetPlayerPositionTransform();

    const auto effect = Scenes::Find<WeatherParticleEffect>();
    const auto rain = effect->FindInChildren<ParticleSystem>();
    const auto calm =
        Templates::Load("environment/weather/RainMedium")->FindInChildren<ParticleSystem>(Inactive::Include);
    // The offset is in the learner's own space: 2 up and 5 ahead, whichever way they face.
    EXPECT_LT(glm::distance(effect->Self()->Position(), learner->ToWorldPoint({0, 2, 5})), CLOSE);
    EXPECT_FALSE(rain->Particles().empty());
    // A rotation of 90 about x falls straight down, as the light wind below shows, so 120 leans by
    // 30 degrees. The 90 about y is the direction opposite to the wind's 270.
    EXPECT_EQ(rain->shapeRotation, Vec3(120, 90, 0));
    EXPECT_EQ(rain->startSpeed.constantMax, 2 * calm->startSpeed.constantMax);

    // The weak wind must bring back the template's own speed. Scaling the current, already doubled
    // value would leave it doubled.
    effect->AdjustToWindData(3, 270);
    EXPECT_EQ(rain->shapeRotation, Vec3(90, 90, 0));
    EXPECT_EQ(rain->startSpeed.constantMax, calm->startSpeed.constantMax);

    effect->SetRadius(calm->shapeRadius / 2);
    // Emission follows the radius itself and not the area, which would leave a quarter.
    EXPECT_NEAR(rain->emissionRate, calm->emissionRate / 2, CLOSE);
}

TEST_F(EnvironmentTest, IndoorsItSnowsOnlyOutsideAWindowInSight) {
    Enter("Level_Cafe");
    Set(Weather(SnowMedium));
    ChooseSpot(1);
    EXPECT_EQ(Scenes::Find<WeatherParticleEffect>()->Self()->Parent()->Name(), "OutsideTheWindows");
    ChooseSpot(2);
    EXPECT_FALSE(Scenes::Find<WeatherParticleEffect>());
}

TEST_F(EnvironmentTest, ALoadThatWasOvertakenShowsNothing) {
    Enter("Level_Cafe");
    const auto location = Scenes::Find<WeatherEffectLocation>();
    // The load is still under way when the effect is cleared, and finishing later must not bring
    // it back.
    location->SetWeatherEffect({}, AssetReference("environment/weather/RainLight"), true);
    location->ClearWeatherEffect();
    RunFrames(3);
    EXPECT_FALSE(Scenes::Find<WeatherParticleEffect>());

    location->SetWeatherEffect({}, AssetReference("environment/weather/RainHeavy"), true);
    // The second request replaces the first before either has loaded, so only the later one may
    // appear.
    location->SetWeatherEffect({}, AssetReference("environment/weather/RainLight"), true);
    RunFrames(3);
    EXPECT_THAT(Shown<WeatherParticleEffect>(), testing::ElementsAre("RainLight"));
}

}  // namespace
}  // namespace Velquor
