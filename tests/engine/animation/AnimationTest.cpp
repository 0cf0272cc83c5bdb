/*
 * Tests how clips move joints, how an animator walks through its states and how a constraint turns
 * joints towards a target. Slide builds clips whose pose at a given moment is easy to work out, so
 * blends can be checked as exact numbers. The clip tests mostly step the player by hand with
 * Advance; the others let the engine run frames. The animator tests take their states from
 * templates and the robot model.
 */
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

/// A clip of two seconds that moves each named joint from x = `from` to x = `to`.
ClipPtr Slide(const std::vector<std::string>& joints, float from, float to) {
    const auto model = std::make_shared<Model>();
    ModelClip& clip = model->clips.emplace_back(ModelClip{"Slide", 2});
    for (const std::string& joint : joints) {
        // The track refers to its joint by index, taken from the size before the node is added, so
        // this must come before the push_back below. The values are two keys of x, y and z, at 0
        // and at 2 seconds.
        clip.tracks.push_back(
            {.node = static_cast<int>(model->nodes.size()), .times = {0, 2}, .values = {from, 0, 0, to, 0, 0}});
        model->nodes.push_back({.name = joint});
    }
    return std::make_shared<AnimationClip>(model, clip);
}

// A chain of Body, Hips, Arm and Hand with the player on the body; clips find their joints by
// these names.
class ClipPlayerTest : public EngineTest {
protected:
    Ref<Object> body = Object::Create("Body");
    Ref<Object> hips = Object::Create("Hips", body);
    Ref<Object> arm = Object::Create("Arm", hips);
    Ref<Object> hand = Object::Create("Hand", arm);
    Ref<ClipPlayer> player = body->Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, LoopsOrHoldsAtItsSpeedAndRaisesEventsOnEachPass) {
    hips->SetLocalY(1);
    const Ref<ClipPlayback> playback = player->Layer(0).Play(Slide({"Hips", "Tail"}, 0, 8));
    int passes = 0;
    // The argument of At is a share of the clip, not seconds: 0.5 is halfway, however long the
    // clip takes.
    Listen(playback->At(0.5f), [&] { ++passes; });
    playback->SetDuration(1);
    player->Advance(0.75f);
    // The duration of 1 doubles the speed, so 0.75 seconds is three quarters of the way from 0 to
    // 8, hence x = 6. The clip has y = 0, but the height of 1 stays. "Tail" has no object here and
    // is ignored.
    EXPECT_EQ(hips->LocalPosition(), Vec3(6, 1, 0)) << "the body keeps its own proportions";
    player->Advance(0.5f);
    // 0.75 + 0.5 = 1.25 wraps to 0.25 of the next pass, so x = 2. The midpoint has been crossed
    // once so far.
    EXPECT_EQ(hips->LocalX(), 2);
    EXPECT_EQ(passes, 1);
    player->Advance(0.5f);
    EXPECT_EQ(passes, 2);

    playback->loop = false;
    RunFor(2);
    // Without the loop the clip stops on its last pose, and the midpoint, already behind it,
    // raises nothing more.
    EXPECT_EQ(hips->LocalX(), 8);
    EXPECT_EQ(passes, 2);
}

TEST_F(ClipPlayerTest, AnUpperLayerMovesOnlyMaskedJointsThatItHasTracksFor) {
    player->Layer(0).Play(Slide({"Hips", "Arm", "Hand"}, 2, 2));
    ClipLayer& upper = player->Layer(2);
    upper.SetMask({"Arm"});
    upper.Play(Slide({"Hips", "Hand"}, 10, 10));
    upper.FadeWeight(1, 1, Ease::InQuad);
    player->Advance(0.5f);
    // InQuad at half time gives a weight of 0.25, so the hand is at 2 + 0.25 * (10 - 2) = 4. The
    // hips have a track but are outside the mask; the arm is in the mask but has no track. Both
    // keep the 2 of the base layer.
    EXPECT_EQ(Vec3(hips->LocalX(), arm->LocalX(), hand->LocalX()), Vec3(2, 2, 4));

    upper.FadeWeight(0, 1);
    player->Advance(1);
    EXPECT_EQ(hand->LocalX(), 2);
    // A layer faded to zero also stops its clip.
    EXPECT_FALSE(upper.IsPlaying());
}

TEST_F(ClipPlayerTest, CrossFadesContinueOrRestartWithoutAJump) {
    ClipLayer& layer = player->Layer(0);
    const ClipPtr walk = Slide({"Hips"}, 4, 4);
    const Ref<ClipPlayback> first = layer.Play(walk);
    Listen(first->At(0.1f), [] { ADD_FAILURE() << "a clip that is fading out raises no events"; });
    layer.CrossFade(Slide({"Hips"}, 8, 8), 1);
    player->Advance(0.5f);
    // Halfway through the fade from 4 to 8.
    EXPECT_EQ(hips->LocalX(), 6);

    // Fading back to a clip that is still fading out picks up the same playback with its time and
    // share, so the pose does not jump. Advance(0) applies the pose without moving time.
    EXPECT_EQ(layer.CrossFade(walk, 1), first);
    player->Advance(0);
    EXPECT_EQ(hips->LocalX(), 6);
    EXPECT_EQ(first->time, 0.5f);

    EXPECT_EQ(layer.CrossFadeFromStart(walk, 1)->time, 0);
    player->Advance(1);
    EXPECT_EQ(hips->LocalX(), 4);
    // The restart made a new playback; the old one is gone once the fade is over.
    EXPECT_FALSE(first);
}

TEST_F(ClipPlayerTest, AnEventMayReplaceItsClipOrDestroyTheBody) {
    // The clips last 2 seconds, so an event at 0.25 comes after 0.5. The first one swaps the clip
    // while the player is still raising it; the second, about half a second later, destroys the
    // body along with that player.
    Listen(player->Layer(0).Play(Slide({"Hips"}, 0, 1))->At(0.25f),
           [&] { Listen(player->Layer(0).Play(Slide({"Hips"}, 5, 5))->At(0.25f), [&] { body->DestroyNow(); }); });
    RunFor(0.75f);
    EXPECT_EQ(hips->LocalX(), 5);
    RunFor(0.5f);
    EXPECT_FALSE(body);
}

// Its template names states="Wave", so it hears of that state alone.
class StateDiary : public StateBehaviour {
public:
    std::string entries;

private:
    void StateEntered(Animator&) override { entries += "in "; }
    void StateExited(Animator&) override { entries += "out "; }
};
VQ_REGISTER(StateDiary);

class AnimatorTest : public EngineTest {};

TEST_F(AnimatorTest, FollowsParametersTriggersAndExitTimes) {
    WriteAsset("templates/Robot.xml", R"(
        <Object template="models/robot">
          <StateDiary states="Wave"/>
          <Animator><layers><Layer><states>
            <State name="Idle" clips="models/robot#Idle models/robot#IdleCurious" variant="Mood" speedParameter="Pace">
              <transitions><Transition to="Wave" when="Greet !Busy Distance&lt;2"/></transitions>
            </State>
            <State name="Wave" clips="models/robot#Wave" loop="false">
              <transitions><Transition to="Idle" exitTime="1"/></transitions>
            </State>
          </states></Layer></layers></Animator>
        </Object>)");
    const Ref<Animator> animator = Instantiate("Robot")->Find<Animator>();
    animator->SetTrigger("Greet");
    // The condition asks for less than 2, so exactly 2 holds the robot in Idle while the trigger
    // stays pending. Busy is not set and counts as false.
    animator->SetFloat("Distance", 2);
    animator->SetInteger("Mood", 7);
    animator->SetFloat("Pace", 1.5f);
    RunFor(1);
    // Mood is 7 with two clips to choose from: a value past the end still selects one.
    EXPECT_EQ(animator->Layer(0).CurrentClip()->Name(), "IdleCurious");
    EXPECT_EQ(animator->Layer(0).Current()->speed, 1.5f);

    animator->SetFloat("Distance", 1);
    // Stops just short of the end of the wave, since exitTime 1 lets go after a full pass. Had the
    // trigger survived, the second after that would start another wave and the diary would be
    // longer.
    RunFor(AnimationClip::LoadAsset("models/robot#Wave")->Length() - 0.1f);
    EXPECT_EQ(animator->StateName(), "Wave");
    RunFor(1);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(animator->Find<StateDiary>()->entries, "in out ") << "the trigger is used up";
}

TEST_F(AnimatorTest, ReportsATransitionToNowhereAndAnUnknownClip) {
    WriteAsset("templates/Lost.xml", R"(
        <Object name="Lost"><Animator><layers><Layer><states>
          <State name="Idle" clips="models/robot#Idle"><transitions><Transition to="Gone"/></transitions></State>
        </states></Layer></layers></Animator></Object>)");
    // A transition to an unknown state is logged while the animator goes on, whereas a missing
    // clip throws.
    ExpectError("no state 'Gone'");
    Instantiate("Lost");
    RunFor(0.1f);
    EXPECT_ANY_THROW(AnimationClip::LoadAsset("models/robot#Moonwalk"));
}

class AimConstraintTest : public EngineTest {};

TEST_F(AimConstraintTest, APartialWeightDoesNotCreepAndChildrenAimAfterParents) {
    const Ref<Object> target = Object::Create("Target");
    target->SetPosition({5, 0, 0});
    const Ref<Object> body = Object::Create("Body");
    const Ref<Object> head = Object::Create("Head", body);
    // The child gets its constraint first, so the result cannot come from the order of adding.
    for (const Ref<Object>& joint : {head, body}) {
        const auto aim = joint->Add<AimConstraint>();
        aim->SetSource(0, {target});
        aim->weight = 0.5f;
    }
    for (const int frames : {1, 30}) {
        RunFrames(frames);
        // The target is at a yaw of 90. Half the weight turns the body to 45; the head inherits
        // that and covers half of the remaining 45, which makes 67.5. After 30 more frames the
        // numbers must be the same, so the weight may not be applied on top of the last result.
        EXPECT_NEAR(body->EulerAngles().y, 45, 0.01f);
        EXPECT_NEAR(head->EulerAngles().y, 67.5f, 0.01f);
    }

    body->Find<AimConstraint>()->SetActive(false);
    target->DestroyNow();
    RunFrames();
    // With the body's constraint off and the target gone, the pose stays as it was.
    EXPECT_NEAR(head->EulerAngles().y, 67.5f, 0.01f);
}

}  // namespace
}  // namespace Velquor
