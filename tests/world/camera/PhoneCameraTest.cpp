/*
 * Drives the phone camera rig of the street scene with injected touches, device tilts and raised
 * session events, then measures where the camera ends up and which post effects it shows. The
 * fixture collects the parts of the rig once the scene has run, and the helpers express positions
 * as angles around the camera target. RunFor gives an animation time to play; a check that follows
 * an event directly expects an immediate effect. Two tests feed a ShakeDampener of their own
 * instead of the rig.
 */
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SpaceCameraAnimation.h"
#include "conversation/choosing/ChooseMissionUI.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "engine/input/Input.h"
#include "engine/render/PostEffects.h"
#include "support/app/AppTest.h"
#include "support/app/IdleGameManager.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "world/camera/CameraMobilePostProcessingController.h"
#include "world/camera/CameraMobileTarget.h"
#include "world/camera/ShakeDampener.h"

namespace Velquor {
namespace {

class PhoneCameraTest : public AppTest {
protected:
    PhoneCameraTest() {
        StartManagers();
        LoadSceneUncovered(*this, "rigs/Street");
        RunFrames();
        player = Game().PlayerController;
        camera = player->Self()->FindDeep("CameraMobile");
        main = camera->FindChild("CameraMain")->Find<PostEffects>();
        foreground = camera->FindChild("CameraForeground")->Find<PostEffects>();
        target = CameraMobileTarget::LatestTarget;
    }

    Vec3 FromTarget(Ref<Object> object) const { return object->Position() - target->Self()->Position(); }
    // FromTarget points away from the target, so it is negated here; 0 degrees means that the
    // camera looks straight at the target.
    float AimError() const { return Angle(camera->Forward(), -FromTarget(camera)); }
    // The angle is taken at the target, between camera and player. It is 0 when both lie in the
    // same direction, however far apart they are, and grows as the camera is carried round.
    float OrbitAngle() const { return Angle(FromTarget(camera), FromTarget(player->Self())); }

    // Leaves the finger down, because a release lets the camera swing back. A test that wants to
    // see the return has to release and wait.
    void SwipeFrom(Vec2 start) {
        hand.MoveTo(start);
        hand.Press();
        hand.GlideTo(start + Vec2(300, 0));
        RunFor(3);
    }

    static void Tilt(float degrees) { Input::Inject::Motion(AngleAxis(degrees, Axis::FORWARD), -Axis::UP); }

    Ref<PlayerController> player;
    Ref<Object> camera;
    Ref<PostEffects> main;
    Ref<PostEffects> foreground;
    Ref<CameraMobileTarget> target;
};

TEST_F(PhoneCameraTest, ASwipeOrbitsTheTargetUnlessItBeginsOnTheInterfaceOrAtHome) {
    SwipeFrom({20, 800});
    EXPECT_NEAR(OrbitAngle(), 15, 0.5f);
    EXPECT_LT(AimError(), 0.1f);
    hand.Release();
    RunFor(8);
    EXPECT_LT(OrbitAngle(), 0.5f);

    SwipeFrom(hand.Reach("Greet"));
    EXPECT_LT(OrbitAngle(), 0.5f);
    hand.Release();

    // From here on a swipe no longer orbits, although a tilt still does, as the next test shows.
    CityHomeState::OnCityHomeSceneLoaded.Raise();
    SwipeFrom({20, 800});
    EXPECT_LT(OrbitAngle(), 0.5f);
}

TEST_F(PhoneCameraTest, ATiltOrbitsByAFractionAndRecentresWhenHeldPastTheBound) {
    Tilt(0);
    RunFrames();
    CityHomeState::OnCityHomeSceneLoaded.Raise();
    Tilt(100);
    RunFor(4);
    // A tilt of 100 degrees turns the camera by 12, a factor of 0.12. The same factor makes 15.6
    // of 130 degrees, which fits the bound of 15 below.
    EXPECT_NEAR(OrbitAngle(), 12, 0.5f);

    Tilt(130);
    RunFor(1.9);
    EXPECT_GT(OrbitAngle(), 15);
    // The device is still held at 130 degrees, so the camera comes back without any new motion.
    RunFor(3);
    EXPECT_LT(OrbitAngle(), 0.5f);
}

TEST_F(PhoneCameraTest, HardShakingIsDampenedAndWearsOff) {
    ShakeDampener dampener;
    const auto hold = [&](double seconds) {
        float dampening = 0;
        for (const double end = Clock::Time() + seconds; Clock::Time() < end; RunFrames())
            dampening = dampener.Follow(NO_ROTATION);
        return dampening;
    };
    // Eleven samples make ten swings of 90 degrees, and the last, even index ends unrotated. The
    // pose that hold repeats is therefore no further swing, and only time passes.
    for (int swing = 0; swing <= 10; ++swing) dampener.Follow(AngleAxis(swing % 2 == 0 ? 0 : 90, Axis::UP));
    EXPECT_NEAR(hold(14), 0.25f, 0.001f);
    EXPECT_NEAR(hold(2), 0.15f, 0.01f);
}

TEST_F(PhoneCameraTest, SteadyHandsThatTremblePastATenthOfADegreeAreNotShaking) {
    ShakeDampener dampener;
    // The trembles add up to 20000 * 0.15 = 3000 degrees, more than the 900 of the hard shaking,
    // so a plain sum of movement would dampen here too.
    for (int tremble = 0; tremble <= 20000; ++tremble)
        dampener.Follow(AngleAxis(tremble % 2 == 0 ? 0 : 0.15f, Axis::UP));
    float dampening = 0;
    for (const double end = Clock::Time() + 1; Clock::Time() < end; RunFrames())
        dampening = dampener.Follow(NO_ROTATION);
    EXPECT_EQ(dampening, 0);
}

TEST_F(PhoneCameraTest, EachStopLeavesOrResetsTheCameraAndTheSummaryStartsAtThePlayer) {
    SwipeFrom({20, 800});
    SessionState::OnBackToChooseCharacter.Raise();
    hand.Release();
    RunFor(8);
    EXPECT_GT(OrbitAngle(), 14);

    // An empty target must leave the camera where it is.
    SessionSummaryState::OnSessionSummaryCameraTargetSet.Raise({});
    EXPECT_GT(OrbitAngle(), 14);
    player->SetPlayerPosition({5, 2, 5});
    SessionSummaryState::OnSessionSummaryCameraTargetSet.Raise(target);
    // No frame has run since the event, so the camera has to jump to the player; only the aim is
    // given frames.
    EXPECT_LT(glm::distance(camera->Position(), Vec3(5, 2, 5)), 1e-4f);
    RunFrames();
    EXPECT_LT(AimError(), 0.1f);

    SessionState::OnSessionEnded.Raise({});
    RunFor(1);
    EXPECT_EQ(camera->LocalPosition(), Vec3(0));
    EXPECT_EQ(camera->LocalRotation(), NO_ROTATION);
}

TEST_F(PhoneCameraTest, OnTheGlobeTheAimEasesIn) {
    SessionState::OnSessionStarted.Raise({});
    const float start = AimError();
    SpaceCameraAnimation::OnSetCameraTargetPosForSelectCityStart.Raise();
    RunFor(0.6);
    // The tolerance scales with the measured start: an error of 20 degrees would have to shrink to
    // between 8 and 12.
    EXPECT_NEAR(AimError(), start / 2, start / 10);
    RunFor(0.7);
    EXPECT_LT(AimError(), 0.1f);
}

TEST_F(PhoneCameraTest, TheBlurFollowsTheSession) {
    EXPECT_EQ(foreground->Amounts(), PostAmounts{});
    ChooseMissionUI::OnShowMissions.Raise();
    RunFor(0.4);
    EXPECT_EQ(main->Amounts().blur, 0.5f);
    SessionState::OnBackToChooseCharacter.Raise();
    RunFor(0.4);
    EXPECT_EQ(main->Amounts().blur, 0);
    SessionState::OnStartConversation.Raise();
    // Checked without a wait, so this blur is set at once, while the changes around it get 0.4
    // seconds.
    EXPECT_EQ(main->Amounts().blur, 0.23f);

    for (const bool isFocused : {true, false}) {
        RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(isFocused);
        RunFor(0.4);
        EXPECT_EQ(foreground->Amounts().blur, isFocused ? 0.8f : 0);
    }
    CityHomeState::OnCityHomeSceneLoaded.Raise();
    EXPECT_EQ(main->Amounts(), PostAmounts{});
    EXPECT_EQ(foreground->Amounts(), PostAmounts{.bloom = 0.15f});
}

TEST_F(PhoneCameraTest, TheTeleportBlinkHoldsUntilTheArrivalClearsIt) {
    const auto controller = CameraMobilePostProcessingController::Current;
    controller->PlayTeleportInEffect(0.8f);
    RunFor(0.2);
    // Cuts the running effect short after 0.2 of its 0.8 seconds. The blink must win and then
    // stay, with nothing left of the first effect to undo it.
    controller->PlayTeleportOutEffect(0.12f);
    RunFor(2);
    // The outer parentheses keep the preprocessor from splitting the braces into macro arguments
    // at their commas.
    EXPECT_EQ(foreground->Amounts(), (PostAmounts{.blur = 0.6f, .saturation = -1, .lensDistortion = 1}));

    controller->PlayTeleportInEffect(0.8f);
    RunFor(0.9);
    // The distortion ends before the colour has fully returned; the switches are checked only
    // after both.
    EXPECT_EQ(foreground->Amounts().lensDistortion, 0);
    EXPECT_LT(foreground->Amounts().saturation, 0);
    RunFor(0.5);
    EXPECT_FALSE(foreground->distortionOn || foreground->imageFilteringOn || foreground->blurOn);
}

}  // namespace
}  // namespace Velquor
