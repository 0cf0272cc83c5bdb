/*
 * Plays the robot's life in the park scene: beaming in and out, waving, looking at the learner,
 * speaking with mouth and gestures, and ending its lines when no voice fits. Commands go through
 * static triggers or straight to the robot, then simulated time runs and the tests read the
 * figure's animator, scale, beam and lip sync. Spawn has to come first in a test, since the robot
 * and its figure are empty until then.
 */
#include "world/robot/Robot.h"

#include "app/managers/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/face/LipSync.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class RobotTest : public AppTest {
protected:
    void SetUp() override {
        UseLocalServer();
        StartManagers();
        Scenes::LoadNow("Level_Park");
    }

    void Spawn(std::string_view templateName = "robot/Guide") {
        robot = Instantiate(templateName)->Find<Robot>();
        figure = robot->Self()->FindDeep("Figure");
        RunFor(0.1);
    }

    Ref<Robot> robot;
    Ref<Object> figure;
};

TEST_F(RobotTest, BeamsInOnceWavesAtTheLearnerAndBeamsOut) {
    Spawn();
    const Vec3 size = figure->LocalScale();
    const Ref<Image> beam = robot->Self()->FindDeep("Beam")->Find<Image>();
    // The robot has not appeared yet, so a call to leave must do nothing and light no beam.
    Robot::TriggerTeleportOut();
    EXPECT_FALSE(beam->IsEnabled());

    Robot::TriggerTeleportIn();
    RunFor(0.5);
    EXPECT_TRUE(beam->IsEnabled());
    EXPECT_FALSE(figure->IsActive());
    RunFor(0.8);
    EXPECT_EQ(figure->LocalScale(), size);
    EXPECT_EQ(figure->Find<Animator>()->StateName(), "Wave");

    // The robot is already there, so a second call must not start another beam. The wave then runs
    // out into Idle.
    Robot::TriggerTeleportIn();
    EXPECT_FALSE(beam->IsEnabled());
    RunFor(1);
    EXPECT_EQ(figure->Find<Animator>()->StateName(), "Idle");
    const Object& head = *figure->FindDeep("HeadAim");
    const Vec3 toLearner = Game().CameraManager->GetActiveCameraMain()->Self()->Position() - head.Position();
    // A dot product above 0.9 means that the head points within about 26 degrees of the camera.
    EXPECT_GT(glm::dot(head.Forward(), glm::normalize(toLearner)), 0.9f);

    Robot::TriggerTeleportOut();
    RunFor(1);
    EXPECT_EQ(figure->LocalScale(), Vec3(0));
}

TEST_F(RobotTest, TheBeamGathersAsASoftGlowNotAHardLine) {
    Spawn();
    const Ref<Object> beam = robot->Self()->FindDeep("Beam");
    const float width = beam->SizeDelta().x;
    Robot::TriggerTeleportIn();
    // Narrow and lit, with its soft edge as wide as when it has widened: a squeezed scale would draw a hairline.
    RunFor(0.25);
    EXPECT_LT(beam->SizeDelta().x, width * 0.1f);
    EXPECT_GT(beam->Find<CanvasGroup>()->Alpha(), 0.3f);
    EXPECT_EQ(beam->LocalScale(), Vec3(1));
    RunFor(0.5);
    EXPECT_NEAR(beam->SizeDelta().x, width, 1);
}

TEST_F(RobotTest, MovesItsMouthAndGesturesByTheKindOfSentence) {
    Spawn();
    robot->TeleportIn();
    RunFor(2);
    const Ref<Animator> animator = figure->Find<Animator>();
    int endings = 0;
    Robot::TriggerSpeak("I am your guide. What is your name, my new friend?", [&] { ++endings; });
    EXPECT_TRUE(robot->IsSynthesizing());

    ASSERT_TRUE(RunUntil([&] { return animator->StateName() == "Talk"; }, 5));
    EXPECT_FALSE(robot->IsSynthesizing());
    EXPECT_TRUE(RunUntil([&] { return figure->Find<LipSync>()->Openness() > 0.3f; }, 1));
    // The second sentence is a question, so the gesture changes from Talk to Question when its
    // turn comes.
    ASSERT_TRUE(RunUntil([&] { return animator->StateName() == "Question"; }, 5));

    // A line that is cut off must still call back, and just once. The 3 s leave room for a second
    // call to show.
    robot->StopSpeaking();
    EXPECT_FALSE(robot->IsSpeaking());
    EXPECT_FALSE(animator->Bool("Question"));
    RunFor(3);
    EXPECT_EQ(endings, 1);
}

TEST_F(RobotTest, SpeaksWithTheFirstVoiceInALanguageWithoutOne) {
    Spawn();
    robot->TeleportIn();
    // Announced before the call that logs it. The robot then falls back to another voice, so the
    // line is still spoken and ended.
    ExpectError("Robot: no robot voice available for language de");
    robot->InitializeVoiceForLanguage("de");

    const Ref<Animator> animator = figure->Find<Animator>();
    int endings = 0;
    robot->Speak("Hello there.", [&] { ++endings; });
    EXPECT_TRUE(RunUntil([&] { return animator->StateName() == "Talk"; }, 5));
    EXPECT_TRUE(RunUntil([&] { return endings == 1; }, 5));
}

TEST_F(RobotTest, EndsItsLinesWithoutAnyVoice) {
    // The template builds on the guide but empties its list of voices. It must be written before
    // Spawn loads it by name.
    WriteAsset("templates/Mute.xml", R"(<Object template="robot/Guide"><Robot><robotVoices/></Robot></Object>)");
    ExpectError("Robot: no robot voice available for language en");
    ExpectError("Speech");
    Spawn("Mute");
    int endings = 0;
    robot->Speak("Hello.", [&] { ++endings; });
    RunFor(3);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(robot->IsSynthesizing());
}

}  // namespace
}  // namespace Velquor
