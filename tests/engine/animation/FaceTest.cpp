/*
 * Tests the parts that bring a face to life: mouth, blinking, expressions and gaze. Each test adds
 * one component to the same person and reads the effect from blend shape weights or joint
 * rotations. Where timing is random or changes from frame to frame, ShareOfFrames measures how
 * often a condition holds instead of checking a single moment.
 */
#include "engine/animation/face/Blinker.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/FacialExpressions.h"
#include "engine/animation/face/LipSync.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class FaceTest : public EngineTest {
protected:
    // Weights run from 0 to 100, so an expression of strength 0.8 reads as 80.
    float Shape(std::string_view name, std::string_view mesh = "Face") const {
        return person->FindDeep(mesh)->Find<SkinnedMeshRenderer>()->BlendShapeWeight(name);
    }

    /// The share of the frames of some seconds in which a condition holds.
    float ShareOfFrames(float seconds, const std::function<bool()>& condition) {
        // Floats, so the division keeps its fraction. The time must be above zero, or no frame is
        // counted and 0 / 0 gives NaN.
        float frames = 0;
        float matches = 0;
        for (const double end = Clock::Time() + seconds; Clock::Time() < end; ++frames) {
            RunFrames();
            matches += condition() ? 1 : 0;
        }
        return matches / frames;
    }

    Ref<Object> person = Instantiate("render/Person");
};

TEST_F(FaceTest, TheMouthBridgesFramesWithoutSoundAndShutsWhenTheVoiceIsGone) {
    const Ref<Object> voice = Object::Create("Voice");
    // The voice is loud in even frames and silent in odd ones. A mouth that followed it directly
    // would flap; it has to stay almost fully open throughout.
    person->Add<LipSync>()->SetAmplitudeSource(*voice, [] { return Clock::Frame() % 2 == 0 ? 1.f : 0.f; });
    RunFor(0.2f);
    EXPECT_EQ(ShareOfFrames(0.5f, [&] { return Shape("Mouth_Open") > 95; }), 1);
    voice->DestroyNow();
    RunFor(0.4f);
    EXPECT_EQ(Shape("Mouth_Open"), 0);
}

TEST_F(FaceTest, BlinksBrieflyAndFully) {
    person->Add<Blinker>();
    // Waits up to 6 seconds for a fully closed eye, then asks that the eyes be entirely open for
    // more than 88 percent of 20 seconds.
    EXPECT_TRUE(RunUntil([&] { return Shape("Blink") == 100; }, 6));
    EXPECT_GT(ShareOfFrames(20, [&] { return Shape("Blink") == 0; }), 0.88f);
}

TEST_F(FaceTest, AnExpressionGoesOutAndBackOnEveryMeshThatHasIt) {
    const auto expressions = person->Add<FacialExpressions>();
    expressions->Play("Brows Up", 2, 0.8f);
    // The weaker and shorter request for the same expression must neither lower the 80 nor end it
    // early.
    expressions->Play("Brows Up", 1, 0.3f);
    RunFor(0.7f);
    EXPECT_NEAR(Shape("Brows_Up"), 80, 0.01f);
    EXPECT_NEAR(Shape("Brows_Up", "Eyebrows"), 80, 0.01f);
    RunFor(1.4f);
    // 2.1 seconds after the start, so the 2 seconds of the first request have passed and the brows
    // are back at rest.
    EXPECT_EQ(Shape("Brows_Up"), 0);
}

TEST_F(FaceTest, TheGazeKeepsToItsTargetAsOftenAsTheAffinitySaysAndWithinTheEyesReach) {
    const Ref<Object> eye = person->FindDeep("EyeLeft");
    const auto gaze = person->Add<EyeGaze>();
    gaze->target = Object::Create("Learner");
    gaze->target->SetPosition({1, 1.6f, 3});
    const auto isOnTarget = [&] { return Angle(eye->Forward(), gaze->target->Position() - eye->Position()) < 3; };
    gaze->affinity = 0.3f;
    RunFor(2);
    // The affinity of 0.3 is set but not yet switched on, so the gaze holds all the time. With
    // useAffinity the share drops to about 0.3; chance is involved, hence the long run and the
    // wide tolerance.
    EXPECT_EQ(ShareOfFrames(10, isOnTarget), 1);
    gaze->useAffinity = true;
    EXPECT_NEAR(ShareOfFrames(120, isOnTarget), 0.3f, 0.15f);

    gaze->useAffinity = false;
    // Almost directly to the side, further than the person can look. The eye stops at 15 degrees
    // and the head at 30.
    gaze->target->SetPosition({3, 1.6f, 0.2f});
    RunFor(3);
    EXPECT_NEAR(Angle(eye->LocalRotation(), NO_ROTATION), 15, 0.1f);
    EXPECT_NEAR(Angle(person->FindDeep("Head")->LocalRotation(), NO_ROTATION), 30, 0.1f);
}

}  // namespace
}  // namespace Velquor
