/*
 * Runs tweens and sequences on the engine's clock and compares the object's state with values
 * worked out by hand. MoveX supplies linear moves of one shared target, so a position follows
 * directly from the time. RunFor and RunFrames advance the clock, and nothing moves between those
 * calls. The tests go from single eases through sequences and loops to tweens that are killed,
 * compete or add up.
 */
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween MoveX(float to, float duration) { return Animate(object, Prop::LocalX, to, duration).SetEase(Ease::Linear); }

    Ref<Object> object = Object::Create("Target");
};

TEST_F(TweenTest, EasesPassThroughTheirKnownValues) {
    // At one half the symmetric eases would all give 0.5, so a quarter tells them apart. InQuad
    // gives 0.25 squared, 0.0625; the Back eases may go below 0.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},    {Ease::InOutQuad, 0.125f},  {Ease::InCubic, 0.0156f},
        {Ease::OutCubic, 0.5781f},  {Ease::InOutCubic, 0.0625f}, {Ease::InOutSine, 0.1464f}, {Ease::InExpo, 0.0055f},
        {Ease::OutExpo, 0.8232f},   {Ease::InBack, -0.0641f},    {Ease::OutBack, 0.8174f},   {Ease::OutCirc, 0.6614f},
        {Ease::OutBounce, 0.4727f}, {Ease::InOutBack, -0.0997f},
    };
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(ApplyEase(ease, 0.25f), value, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsBeforeAWaitOfEqualLength) {
    MoveX(0.7f, 0.2f).SetDelay(0.1f);
    const Task<> wait = Seconds(0.3f);
    // Set after the tween was made but before its delay ends, so the move runs from 0.3 to 0.7 and
    // is at 0.5 halfway, after 0.2 seconds.
    object->SetLocalX(0.3f);
    RunFor(0.2);
    EXPECT_NEAR(object->LocalX(), 0.5f, 1e-5);
    Await(wait);
    // Delay and duration add up to the length of the wait. The tween must have finished when the
    // awaiter resumes, hence the exact comparison.
    EXPECT_EQ(object->LocalX(), 0.7f);

    MoveX(5, -1);
    MoveX(6, 0);
    // Even a zero or negative duration changes nothing until the next frame, and there the later
    // tween wins.
    EXPECT_EQ(object->LocalX(), 0.7f);
    RunFrames(1);
    EXPECT_EQ(object->LocalX(), 6);
}

TEST_F(TweenTest, ASequenceJoinsAfterTheDelayOfTheLastAppendedItem) {
    std::vector<int> frames;
    const auto note = [&] { frames.push_back(Clock::Frame()); };
    const Sequence sequence = NewSequence()
                                  .Join(Animate(object, Prop::LocalZ, 1, 0.25f).OnStart(note))
                                  .AppendInterval(0.25f)
                                  .Append(MoveX(1, 1).SetDelay(0.5f).OnComplete(note))
                                  .Join(Animate(object, Prop::LocalY, 1, 2).OnStart(note))
                                  .InsertCallback(0.25f, note)
                                  .AppendCallback(note);
    Await(sequence.AsTask());
    // At 60 frames a second: the inserted callback comes at 0.25 s, frame 15. The interval ends at
    // 0.5 s and the delay at 1 s, frame 60, where the joined tween starts too. The move completes
    // at 2 s, frame 120, and the joined one at 3 s, frame 180.
    EXPECT_THAT(frames, ElementsAre(1, 15, 60, 120, 180));
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 1.f), std::pair(LoopType::Yoyo, 7.f)}) {
        object->SetLocalX(0);
        const Sequence loop =
            NewSequence().Append(MoveX(2, 0.5f)).Append(MoveX(12, 0.5f)).SetLoops(Tween::ENDLESS, type);
        // One round lasts a second. At 3.25 Restart is a quarter into the path, at 1. Yoyo runs
        // its fourth round backwards, so it stands at three quarters, 2 + 10 / 2 = 7.
        RunFor(3.25);
        EXPECT_NEAR(object->LocalX(), expected, 1e-3);
        RunFor(1);
        EXPECT_NEAR(object->LocalX(), 1, 1e-3);
        // An endless loop would go on moving the object during the next case.
        loop.Kill();
    }
}

TEST_F(TweenTest, AKilledOrOrphanedTweenResumesItsAwaiterWithoutCompleting) {
    const Tween killed = MoveX(1, 1).OnComplete([] { FAIL(); });
    const Tween orphaned = MoveX(1, 1).OnComplete([] { FAIL(); });
    const Task<> both = WhenAll(killed.AsTask(), orphaned.AsTask());
    killed.Kill();
    object->Destroy();
    RunFrames(2);
    // Both tasks must finish even though neither tween completed; otherwise whoever awaits them
    // would hang.
    EXPECT_EQ(both.Status(), TaskStatus::Completed);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
    Clock::SetTimeScale(0);
    MoveX(1, 0.1f);
    Animate(object, Prop::LocalY, 1, 0.1f).UseUnscaledTime();
    RunFor(1);
    EXPECT_EQ(object->LocalPosition(), Vec3(0, 1, 0));

    // Starts at time scale 0, so it can only finish by running on unscaled time itself.
    AnimateTimeScale(1, 0.5f);
    RunFor(0.55);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TweenTest, ARotationTakesTheShortWayAndTheLatestTweenWins) {
    // A quarter turn, written with the opposite sign.
    Animate(object, Prop::LocalRotation, -FromEuler({0, 90, 0}), 1).SetEase(Ease::Linear);
    MoveX(10, 1);
    MoveX(-10, 0.5f);
    RunFor(0.5);
    EXPECT_NEAR(object->LocalEulerAngles().y, 45, 0.01);
    // The first move alone would be at 5 by now; the second, started later on the same property,
    // has ended at -10.
    EXPECT_EQ(object->LocalX(), -10);

    RunFor(0.5);
    AnimateLookAt(object, object->Position() - Axis::FORWARD, 0.5f).SetEase(Ease::Linear);
    RunFor(0.25);
    // Starts from the 90 degrees reached above and ends at 180, so the middle is 135.
    EXPECT_NEAR(object->LocalEulerAngles().y, 135, 0.01);
    RunFor(0.25);
    EXPECT_NEAR(object->LocalEulerAngles().y, 180, 0.01);
}

TEST_F(TweenTest, TurnsAddUpAndShakesEndWhereTheyBegan) {
    AnimateRotationBy(object, {0, 0, -360}, 1).SetEase(Ease::Linear);
    AnimateRotationBy(object, {0, 0, 90}, 0.5f);
    RunFor(0.5);
    // Half of -360 plus the finished 90 is -90, read as 270. A full turn must not collapse to no
    // turn.
    EXPECT_NEAR(object->LocalEulerAngles().z, 270, 0.01);
    RunFor(0.5);

    ShakePosition(object, {.strength = {10, 0, 0}});
    ShakeRotation(object, {.strength = Vec3(20)});
    ShakeScale(object, {});
    RunFor(0.1);
    // Only the size is compared, since the first swing may go to either side.
    EXPECT_NEAR(std::abs(object->LocalX()), 10, 0.01);
    RunFor(0.4);
    EXPECT_EQ(object->LocalPosition(), Vec3(0));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    // The shake returns to the 90 degrees left by the two turns, not to zero.
    EXPECT_NEAR(object->LocalEulerAngles().z, 90, 0.01);
}

}  // namespace
}  // namespace Velquor
