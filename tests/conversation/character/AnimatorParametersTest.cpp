/*
 * Runs animator behaviours inside a small state machine and reads back the parameters they set.
 * Build writes a template with the given components, creates the object and keeps its Animator;
 * LeaveAndReturn and QuestionsWithin then move that machine and watch its state. Drawn values are
 * random, so the tests check ranges and how many different values turn up over many passes.
 * Prompts are checked by counting questions in time windows around the expected delay.
 */
#include "conversation/character/animation/parameters/CharacterAnimator.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class AnimatorParametersTest : public EngineTest {
protected:
    /// A state machine that leaves "Idle" while "Away" is set, and passes through "Asking" on each question trigger.
    void Build(std::string_view components) {
        const std::string name = fmt::format("Machine{}", ++_builds);
        WriteAsset("templates/" + name + ".xml", fmt::format(R"(<Object name="Machine"><Animator><layers><Layer><states>
            <State name="Idle" clips="models/robot#Idle"><transitions>
              <Transition to="Away" when="Away"/><Transition to="Asking" when="QuestionOn"/>
            </transitions></State>
            <State name="Away" clips="models/robot#Wave"><transitions><Transition to="Idle" when="!Away"/></transitions></State>
            <State name="Asking" clips="models/robot#Question"><transitions><Transition to="Rest"/></transitions></State>
            <State name="Rest" clips="models/robot#Idle"><transitions><Transition to="Asking" when="QuestionOn"/></transitions></State>
            </states></Layer></layers></Animator>{}</Object>)",
                                                             components));
        animator = Instantiate(name)->Find<Animator>();
        RunFrames();
    }

    // One call leaves Idle and Away once each and ends back in Idle; the frames after each setting
    // let its transition happen.
    void LeaveAndReturn() {
        for (const bool isAway : {true, false}) {
            animator->SetBool("Away", isAway);
            RunFrames();
        }
    }

    int QuestionsWithin(double seconds) {
        int questions = 0;
        for (double time = 0; time < seconds; time += FRAME_SECONDS) {
            RunFrames();
            // Counts frames, which equals prompts because Asking moves on to Rest without a
            // condition. Rest leads only back to Asking, so Idle is not entered again once a
            // question has come.
            questions += animator->StateName() == "Asking";
        }
        return questions;
    }

    static constexpr auto IDLE = R"(<IdleRoutine/>
        <RandomIdle1 states="Idle" paramName="Variant" speedName="Speed" pMax="4" sMin="2" sMax="3"/>)";

    Ref<Animator> animator;
    int _builds = 0;
};

TEST_F(AnimatorParametersTest, LeavingAStateDrawsTheNextVariantAndSpeed) {
    Build(std::string(IDLE) + R"(<RandomTalk2Old states="Away"/>)");
    std::set<float> idles;
    std::set<float> talks;
    // If the five variants are equally likely, 60 draws miss a given one about 1.5 times in a
    // million, so all of 0 to 4 can be demanded. Talk2 is not rounded, so 60 passes must give 60
    // different values.
    for (int pass = 0; pass < 60; ++pass) {
        LeaveAndReturn();
        idles.insert(animator->Float("Variant"));
        talks.insert(animator->Float("Talk2"));
        EXPECT_NEAR(animator->Float("Speed"), 2.5f, 0.5f);
        EXPECT_NEAR(animator->Float("TalkSpeed2"), 1.3f, 0.3f);
    }
    EXPECT_THAT(idles, testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(talks.size(), 60u);
}

TEST_F(AnimatorParametersTest, EachVariantDrawsItsOwnParametersWithinItsRange) {
    struct Case {
        const char* behaviour;
        const char* variant;
        const char* speed;
        float variantMax, speedMin, speedMax;
        bool whole;
    };
    for (const Case& c : {
             Case{"RandomIdle2Old", "Idle2", "IdleSpeed2", 11, 0.5f, 1.5f, true},
             Case{"RandomQuestion1Old", "Question1", "QuestionSpeed1", 7, 1, 1.6f, false},
             Case{"RandomQuestion2Old", "Question2", "QuestionSpeed2", 7, 1, 1.6f, false},
             Case{"RandomTalk1Old", "Talk1", "TalkSpeed1", 31, 1, 1.6f, false},
             Case{R"(RandomTalk1 paramName="Mouth" speedName="Pace" pMax="2" sMin="3" sMax="4")", "Mouth", "Pace", 2, 3,
                  4, false},
         }) {
        Build(fmt::format(R"(<IdleRoutineOld/><{} states="Away"/>)", c.behaviour));
        std::set<float> variants;
        for (int pass = 0; pass < 40; ++pass) {
            LeaveAndReturn();
            const float variant = animator->Float(c.variant);
            variants.insert(variant);
            EXPECT_TRUE(variant >= 0 && variant <= c.variantMax) << c.behaviour << " " << variant;
            if (c.whole) EXPECT_EQ(variant, std::round(variant)) << c.behaviour;
            EXPECT_TRUE(animator->Float(c.speed) >= c.speedMin && animator->Float(c.speed) <= c.speedMax)
                << c.behaviour;
        }
        // Whole numbers from 0 to 11 allow 12 values, of which at least 9 must show in 40 draws;
        // unrounded draws hardly repeat, so at least 36 must differ.
        EXPECT_GT(variants.size(), c.whole ? 8u : 35u) << c.behaviour;
        animator->Self()->Destroy();
    }
}

TEST_F(AnimatorParametersTest, OnlyTheLatestIdlePromptsAndNeverWhileTalkingOrHidden) {
    Build(IDLE);
    RunFor(4.9);
    // Entering Idle again restarts the wait: nothing in the next 4.9 seconds, then exactly one
    // prompt by 12.1 seconds. The prompt of the first entry must not come as well.
    LeaveAndReturn();
    EXPECT_EQ(QuestionsWithin(4.9), 0);
    EXPECT_EQ(QuestionsWithin(7.2), 1);

    Build(IDLE);
    animator->SetBool("Talking", true);
    // 13 seconds outlast the 12.1 within which a prompt is otherwise due.
    EXPECT_EQ(QuestionsWithin(13), 0);

    Build(IDLE);
    animator->Self()->SetActive(false);
    animator->Self()->SetActive(true);
    EXPECT_EQ(QuestionsWithin(13), 0);
}

TEST_F(AnimatorParametersTest, OlderIdlesAddAPromptOnEveryEntry) {
    Build(R"(<IdleRoutineOld/><RandomIdle1Old states="Idle"/>)");
    // Idle is entered three times, once in Build and once per return, and here the waits pile up:
    // three prompts, none within 19.9 seconds and all by 40.2.
    LeaveAndReturn();
    LeaveAndReturn();
    EXPECT_EQ(QuestionsWithin(19.9), 0);
    EXPECT_EQ(QuestionsWithin(20.3), 3);
}

TEST_F(AnimatorParametersTest, TalkingRaisesTheTorsoAndAQuickRestartKeepsItsClips) {
    Build("<CharacterAnimator/>");
    const auto character = animator->Find<CharacterAnimator>();
    character->PlayTalkAnimation(true);
    const float clip = animator->Float("Talk1");
    EXPECT_TRUE(animator->Bool("Questioning"));

    character->StopTalkAnimation();
    character->PlayTalkAnimation(false);
    EXPECT_EQ(animator->Float("Talk1"), clip);
    EXPECT_TRUE(animator->Bool("Talking") && !animator->Bool("Questioning"));
    RunFor(3);
    // Taking the smaller weight demands that both layers rise; the larger one further down demands
    // that both sink.
    EXPECT_GT(std::min(animator->LayerWeight(2), animator->LayerWeight(3)), 0.95f);

    character->StopTalkAnimation();
    RunFor(4);
    EXPECT_LT(std::max(animator->LayerWeight(2), animator->LayerWeight(3)), 0.05f);
    character->PlayTalkAnimation(false);
    // After 4 seconds of silence the clip is drawn anew, unlike in the immediate restart above.
    EXPECT_NE(animator->Float("Talk1"), clip);
}

}  // namespace
}  // namespace Velquor
