/*
 * Plays ambient sounds, flying objects and screen pictures from small templates written during the
 * test, then checks when they start, which sound events run and how loud they are. Place turns
 * markup into an object, StartTimes and RunUntil step frames while watching IsPlaying, and the
 * level and environment events are raised by hand. What a component does therefore depends on the
 * order of placing, announcing and running. Objects that would disturb a later measurement are
 * destroyed before the next one begins.
 */
#include "engine/audio/AudioRecorder.h"
#include "engine/render/Renderer.h"
#include "services/audio/AudioFixture.h"
#include "support/Tones.h"
#include "world/ambience/ConstantSound.h"
#include "world/ambience/FlyThrough.h"
#include "world/ambience/RandomSound.h"

namespace Velquor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

class AmbienceTest : public AudioFixture {
protected:
    AmbienceTest() { Start(); }

    // Each call writes its own template, Thing1, Thing2 and so on, so markup from one call does
    // not replace that of another within the same test.
    Ref<Object> Place(std::string_view content) {
        const std::string name = fmt::format("Thing{}", ++_placed);
        WriteAsset("templates/" + name + ".xml", fmt::format("<Object name=\"Thing\">{}</Object>", content));
        return Instantiate(name);
    }

    /// The seconds from now at which something begins to play.
    template <class Player>
    std::vector<double> StartTimes(Ref<Player> player, double seconds) {
        std::vector<double> times;
        const double start = Clock::RealTime();
        // A start is the change from silent to playing between two frames. Because wasPlaying
        // begins as false, a player that is already playing at the call is recorded on the first
        // pass, at about 0. A stop and restart within one frame would go unseen.
        for (bool wasPlaying = false; Clock::RealTime() - start < seconds; RunFrames()) {
            if (player->IsPlaying() && !wasPlaying) times.push_back(Clock::RealTime() - start);
            wasPlaying = player->IsPlaying();
        }
        return times;
    }

    // Starts are sampled once a frame, so expected times need some slack. 0.15 s is still far
    // below the gaps of 2 s and more that the tests tell apart.
    static auto At(double seconds) { return DoubleNear(seconds, 0.15); }
    static void AnnounceEnvironment() { DynamicEnvironmentController::OnInitialized.Raise({}); }

private:
    int _placed = 0;
};

TEST_F(AmbienceTest, AConstantSoundRunsOnceAndOnlyWhileItIsWanted) {
    constexpr std::string_view FOUNTAIN = R"(<ConstantSound soundEvent="event:/Ambience/Fountain"/>)";
    LevelManager::OnSceneLoaded.Raise("Level_Park");
    // This fountain is started and destroyed before the second one exists. The single entry
    // expected below thus also proves that a destroyed sound leaves no event running.
    const Ref<Object> gone = Place(FOUNTAIN);
    gone->Find<ConstantSound>()->Play();
    gone->DestroyNow();
    const Ref<ConstantSound> sound = Place(FOUNTAIN)->Find<ConstantSound>();
    sound->Play();
    RunFor(1);
    // The announcement arrives while the sound is already playing, and must not start a second
    // instance of the event.
    AnnounceEnvironment();
    RunFor(2);
    EXPECT_THAT(SoundBanks::RunningEvents(), ElementsAre("event:/Ambience/Fountain"));

    sound->Stop();
    // After Stop the sound is no longer wanted, so a new environment must not bring it back.
    AnnounceEnvironment();
    RunFor(2);
    EXPECT_THAT(SoundBanks::RunningEvents(), IsEmpty());
}

TEST_F(AmbienceTest, ARandomSoundKeepsItsIntervalsPausesAndChance) {
    const auto timesWith = [&](std::string_view fields) {
        // Minimum and maximum of the long pause are both 5, which takes the randomness out of it
        // and makes the start times predictable.
        const Ref<Object> thing = Place(fmt::format(
            R"(<RandomSound soundEvent="event:/UI/ClickDefault" longPauseMinDuration="5" longPauseMaxDuration="5" {}/>)",
            fields));
        const std::vector<double> times = StartTimes(thing->Find<RandomSound>(), 12);
        thing->DestroyNow();
        return times;
    };
    EXPECT_THAT(timesWith(R"(chancePercent="0")"), IsEmpty());
    // Without an interval of its own the sound starts every 2 s. After the third start the long
    // pause gives 6 + 5 = 11, and the next start, at 13, falls outside the 12 s that are watched.
    EXPECT_THAT(timesWith(R"(chancePercent="100")"), ElementsAre(At(2), At(4), At(6), At(11)));
    // The opening pause moves the first start to 5, and a pause after every playback puts the
    // second at 10. A third would come at 15, too late to be seen.
    EXPECT_THAT(timesWith(R"(chancePercent="100" startWithLongPause="true" longPauseAfterPlaybacks="1")"),
                ElementsAre(At(5), At(10)));
    // One start at 7 shows that the plain interval sets the pace here. Waits of 3 to 3.1 s would
    // have brought further starts within the 12 s.
    EXPECT_THAT(timesWith(R"(chancePercent="100" interval="7" randomizeInterval="true" randomizeIntervalMin="3"
                             randomizeIntervalMax="3.1")"),
                ElementsAre(At(7)));
}

TEST_F(AmbienceTest, AStarterRollsOnceOrAfterEveryFlight) {
    const auto flightsWith = [&](std::string_view rollEveryInterval) {
        const Ref<Object> thing = Place(fmt::format(
            R"(<RandomStarter target="#Plane" chanceInPercent="100" rollIntervalInSeconds="2" rollEveryInterval="{}"/>
               <Object name="Plane" pos="5 50 0">
                 <FlyThrough playOnAwake="false" cutoffDistance="250" checkDistanceInterval="1"/>
               </Object>)",
            rollEveryInterval));
        const Ref<FlyThrough> plane = thing->FindInChildren<FlyThrough>();
        int flights = 0;
        // The wait of 2.1 s is just longer than the 2 s roll interval, so a starter that still
        // rolls, with its chance of 100, has time to launch the plane. A starter that rolls once
        // lets the wait run out and ends the loop at 1; the cap of 3 ends it for the other.
        while (flights < 3 && RunUntil([&] { return plane->IsPlaying(); }, 2.1)) {
            ++flights;
            RunFor(2);
            // Near z = 200 after 2 s means about 100 units a second. The cutoff of 250 is then
            // reached half a second later, and a z below 10 within the next 1.5 s shows that the
            // plane went back to its start.
            EXPECT_NEAR(plane->Self()->Position().z, 200, 5);
            EXPECT_TRUE(RunUntil([&] { return plane->Self()->Position().z < 10; }, 1.5));
        }
        return flights;
    };
    EXPECT_EQ(flightsWith("false"), 1);
    EXPECT_EQ(flightsWith("true"), 3);
}

TEST_F(AmbienceTest, ThePlaneOverTheTownIsHeardWhileItFliesAndStaysAwayInAStorm) {
    LevelManager::OnSceneLoaded.Raise("Level_Downtown");
    const Ref<Object> sky = Instantiate("town/SkyPlane");
    const Ref<FlyThrough> plane = sky->FindInChildren<FlyThrough>();
    const Ref<ConstantSound> engine = sky->FindInChildren<ConstantSound>();
    ASSERT_TRUE(RunUntil([&] { return plane->IsPlaying(); }, 300));
    EXPECT_TRUE(engine->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !plane->IsPlaying(); }, 60));
    EXPECT_FALSE(engine->IsActive());

    EnvironmentInfo storm;
    storm.weatherInfo.Condition = WeatherCondition::ThunderstormRainHeavy;
    DynamicEnvironmentController::OnInitialized.Raise(storm);
    // The same 300 s were enough for a flight before the storm, so a wait without one shows that
    // the weather keeps the plane away.
    EXPECT_FALSE(RunUntil([&] { return plane->IsPlaying(); }, 300));
}

TEST_F(AmbienceTest, AScreenShowsAPictureThatHasWeight) {
    WriteAsset("materials/Chart.xml", "<Material/>");
    WriteAsset("materials/Map.xml", "<Material/>");
    const auto screenWith = [&](int index) {
        return Place(fmt::format(R"(<MeshRenderer/>
            <ScreenDisplayRandomizer displayRenderer="." monitorMaterialIndex="{}"><monitorMaterialOptions>
              <Option displayMaterial="materials/Chart" prevalence="-10"/><Option displayMaterial="materials/Map"/>
            </monitorMaterialOptions></ScreenDisplayRandomizer>)",
                                 index));
    };
    const Ref<Renderer> screen = screenWith(0)->Find<Renderer>();
    // The second screen asks for material index 1, where the first used index 0, and is there to
    // provoke this message. The expectation is set before that screen is placed.
    ExpectError("Could not render display material");
    screenWith(1);
    RunFrames();
    EXPECT_EQ(screen->SharedMaterial(), Material::LoadAsset("materials/Map"));
}

TEST_F(AmbienceTest, EveryPlaceHasItsSoundsInItsOwnBanks) {
    const std::pair<const char*, const char*> places[] = {
        {"Space", "Space"},
        {"Level_Neighbourhood_1", "Neighbourhood"},
        {"Level_Park", "Park"},
        {"Level_Downtown", "Downtown"},
        {"Level_Cafe", "Cafe"},
        {"Level_Hospital", "Hospital"},
        {"Level_Office", "Office"},
        {"Level_Gym", "Gym"},
        {"Level_Restaurant", "Restaurant"},
        {"Level_GroceryStore", "GroceryStore"},
        {"Level_Other", "Street"},
    };
    // The scene is entered before its ambience is created, so the sounds are looked for with that
    // scene's banks. Level_Other stands for a level without an ambience of its own name and is
    // paired with Street.
    for (const auto& [scene, place] : places) {
        EnterScene(scene);
        const Ref<Object> ambience = Instantiate(fmt::format("sounds/{}Ambience", place));
        for (const Ref<RandomSound>& sound : ambience->FindAllInChildren<RandomSound>()) {
            // At full chance a sound that stays silent for 120 s is a failure and not bad luck.
            sound->chancePercent = 100;
            EXPECT_TRUE(RunUntil([&] { return sound->IsPlaying(); }, 120)) << place;
        }
        RunFor(2);
        // The recorder exists before the second that it measures. The level check catches events
        // that count as playing but give no audible signal.
        const AudioRecorder recorder;
        RunFor(1);
        EXPECT_GT(Tones::Rms(recorder.Mono()), 0.002f) << place;
        ambience->DestroyNow();
    }
}

}  // namespace
}  // namespace Velquor
