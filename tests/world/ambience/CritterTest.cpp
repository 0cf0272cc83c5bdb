/*
 * Sends animals along a short route of waypoints and checks their timing, pose, animation and
 * removal. MakeWithRoute puts the route beside a critter or a spawner, so the markup can refer to
 * its start by name. MakeRat pins the speed to make durations predictable, while MakeSpawner
 * leaves the critter to be created on Play. The tests then alternate Play or Pause with running
 * time, and read the state between the steps.
 */
#include "engine/animation/Animator.h"
#include "world/ambience/critters/RandomCritterSpawner.h"
#include "world/traffic/StreetTest.h"

namespace Velquor {
namespace {

class CritterTest : public StreetTest {
protected:
    /// Beside a route of two stretches of 2 m.
    Ref<Object> MakeWithRoute(std::string_view content) {
        // Start lies at the origin of Thing, Corner 2 m along Z, and End 2 m further along X. The
        // turn lets a test tell by x alone which stretch an animal is on.
        return Make(fmt::format(R"(<Object name="Thing">{}
            <Object name="Start"><Waypoint nextWaypoints="#Corner"/></Object>
            <Object name="Corner" pos="0 0 2"><Waypoint nextWaypoints="#End"/></Object>
            <Object name="End" pos="2 0 2"><Waypoint/></Object>
          </Object>)",
                                content));
    }

    // Speeds of 1 to 1.01 keep the randomness to about one percent, so a run can be compared with
    // a fixed duration. The idle chance is 0 or 100 in the tests, which decides resting for
    // certain.
    Ref<CritterController> MakeRat(int idleChance) {
        return MakeWithRoute(
                   fmt::format(
                       R"(<Object name="Thing" template="critters/Rat"><CritterController startWaypoints="#Start"
                                 minSpeed="1" maxSpeed="1.01" idleChance="{}" maxIdleTime="1"/>
                                 <Override name="Animal"><CritterAnimationSpeedAdjuster minSpeedModifier="1.2"/></Override></Object>)",
                       idleChance))
            ->FindInChildren<CritterController>();
    }

    Ref<RandomCritterSpawner> MakeSpawner(std::string_view critter) {
        return MakeWithRoute(fmt::format(R"(<RandomCritterSpawner><spawnOptions>
                                 <Option assetToSpawn="{}" startWaypoints="#Start"/></spawnOptions></RandomCritterSpawner>)",
                                         critter))
            ->Find<RandomCritterSpawner>();
    }

    // Counts from this call and not from Play, so a caller that has already let the critter run
    // must add that time itself.
    double SecondsToVanish(Ref<CritterController> critter) {
        const double start = Clock::Time();
        RunUntil([&] { return !critter->IsPlaying(); });
        return Clock::Time() - start;
    }
};

TEST_F(CritterTest, RunsItsRouteAndRestsByChance) {
    const Ref<CritterController> hasty = MakeRat(0);
    hasty->Play();
    const double withoutRest = SecondsToVanish(hasty);
    // The 4 m at about 1 m/s take 4 s; the remaining 0.65 s is playing time beyond the bare
    // distance.
    EXPECT_NEAR(withoutRest, 4.65, 0.2);

    const Ref<CritterController> lazy = MakeRat(100);
    const Ref<Object> animal = lazy->Self()->FindChild("Animal");
    EXPECT_FALSE(animal->IsActive());
    lazy->Play();
    RunFor(1);
    EXPECT_EQ(animal->Find<Animator>()->StateName(), "Run");
    RunFor(2);
    EXPECT_EQ(animal->Find<Animator>()->StateName(), "Rest");
    // The 3 s that ran before the measurement are added back. The total should be the hasty rat's
    // time plus 2 s of rest, about 6.65 s.
    EXPECT_NEAR(3 + SecondsToVanish(lazy), withoutRest + 2, 0.2);
    // It vanishes at End, where x is 2, still facing +X as on the last stretch.
    EXPECT_NEAR(animal->Position().x, 2, 0.15f);
    EXPECT_NEAR(animal->Forward().x, 1, 0.01f);
    EXPECT_FALSE(animal->IsActive());
}

TEST_F(CritterTest, APauseLeavesNothingBehindForTheNextRun) {
    const Ref<CritterController> rat = MakeRat(100);
    const Ref<Object> animal = rat->Self()->FindChild("Animal");
    const Vec3 size = animal->LocalScale();
    // The first pause comes right after the start, the second at a moment when a rat with this
    // idle chance is resting. Both interrupted states must be gone when the next run begins.
    for (const double seconds : {0.1, 3.0}) {
        rat->Play();
        RunFor(seconds);
        rat->Pause();
    }
    rat->Play();
    // At about 1 m/s the rat has covered less than 2 m after 1.9 s. It is still on the first
    // stretch, so x must be exactly 0, and any remainder of an earlier run would show.
    RunFor(1.9);
    EXPECT_EQ(animal->LocalScale(), size);
    EXPECT_EQ(animal->Position().x, 0);
}

TEST_F(CritterTest, ASpawnerRemovesEachKindWhenItHasVanished) {
    for (const char* kind : {"critters/Cat", "critters/Pigeon", "critters/Squirrel"}) {
        const Ref<RandomCritterSpawner> spawner = MakeSpawner(kind);
        spawner->Play();
        RunFor(1);
        EXPECT_TRUE(Scenes::Find<CritterController>()->IsPlaying());
        EXPECT_TRUE(RunUntil([&] { return !spawner->IsPlaying(); }));
        // Removal is checked after further frames, not in the same moment that the spawner stops.
        // Since the critter is gone by then, the search in the next round can find just the new
        // kind.
        RunFrames();
        EXPECT_FALSE(Scenes::Find<CritterController>());
    }
}

TEST_F(CritterTest, AFailedSpawnerPlaysUntilItIsPaused) {
    ExpectError("Error loading asset");
    const Ref<RandomCritterSpawner> spawner = MakeSpawner("critters/Unicorn");
    spawner->Play();
    RunFor(1);
    // With no critter there is nothing whose end could finish the spawner, so it goes on playing
    // until Pause.
    EXPECT_TRUE(spawner->IsPlaying());
    spawner->Pause();
    EXPECT_FALSE(spawner->IsPlaying());
}

TEST_F(CritterTest, ATemplateWithoutACritterIsReportedAndLeavesNothingInTheStreet) {
    ExpectError("RandomCritterSpawner: Play: Asset does not have a RandomStartable script attached!");
    WriteAsset("templates/critters/Stone.xml", R"(<Object name="Stone"><Object name="Body"/></Object>)");
    const Ref<RandomCritterSpawner> spawner = MakeSpawner("critters/Stone");
    // Counted before Play, when the children are just the waypoints. A stone left behind by the
    // spawner would raise the number.
    const size_t waypoints = spawner->Self()->Children().size();
    spawner->Play();
    RunFor(1);
    EXPECT_EQ(spawner->Self()->Children().size(), waypoints);
    EXPECT_TRUE(spawner->IsPlaying());
}

}  // namespace
}  // namespace Velquor
