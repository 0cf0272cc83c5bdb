/*
 * Plays sentences, moods and gestures on a character body and watches which clip each animation
 * layer shows and at what weight. The fixture creates the body and starts an idle; Say wraps
 * StartSentence, and Playing reads a layer as a clip name, or as an empty string when it is still.
 * The tests then run time forward to set moments, often just before and just after a change is
 * due. Where a clip comes from a pool, the checks compare the beginning of its name.
 */
#include "conversation/character/animation/CharacterAnimatorV2.h"

#include "conversation/character/animation/AnimationTester.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"
#include "support/Hand.h"

namespace Velquor {
namespace {

using enum CharacterAnimatorV2::AnimationLayer;
using TalkState = CharacterAnimatorV2::TalkState;
using Tags = TagTimes;
using testing::StartsWith;

class CharacterAnimatorV2Test : public EngineTest {
protected:
    // The member initialisers below have run by this point, body before animator, so the idle can
    // start here and each test begins with one.
    CharacterAnimatorV2Test() { animator->PlayRandomIdleAnimation(0, 0); }

    ClipLayer& Layer(CharacterAnimatorV2::AnimationLayer layer) {
        return body->Find<ClipPlayer>()->Layer(static_cast<int>(layer));
    }
    std::string Playing(CharacterAnimatorV2::AnimationLayer layer) {
        return Layer(layer).IsPlaying() ? Layer(layer).CurrentClip()->Name() : "";
    }
    // The joined names also show that the other hand is still: two gestures at once would give a
    // longer text than a single clip name.
    std::string OneHanded() { return Playing(GestureLeft) + Playing(GestureRight); }

    void Say(SentenceType type, float duration, bool isLast, Tags tags = {}, float rate = 0) {
        animator->StartSentence(
            {.Type = type, .IsLastSentence = isLast, .Duration = duration, .TagTimings = tags, .VoiceRate = rate});
    }

    Ref<Object> body = Instantiate("characters/FemaleBody");
    Ref<CharacterAnimatorV2> animator = body->Find<CharacterAnimatorV2>();
    Ref<CharacterAnimationSettings> settings =
        DataAsset::Load<CharacterAnimationSettings>("characters/FemaleAnimation");
};

TEST_F(CharacterAnimatorV2Test, TheIdleFollowsTheMoodButNotInTheMiddleOfASentence) {
    EXPECT_THAT(Playing(Idle), StartsWith("Idle"));
    animator->SetUseLongWaitIdles(true);
    EXPECT_THAT(Playing(Idle), StartsWith("Wait"));
    animator->SetThinking(true);
    // Keeps the playback and not the name, so that restarting the same clip would be noticed as
    // well.
    const Ref<ClipPlayback> thinking = Layer(Idle).Current();
    animator->SetThinking(true);
    animator->SetUseLongWaitIdles(false);
    EXPECT_THAT(Playing(Idle), StartsWith("Think"));
    EXPECT_EQ(Layer(Idle).Current(), thinking);
    animator->SetThinking(false);
    EXPECT_THAT(Playing(Idle), StartsWith("Idle"));

    Say(SentenceType::DEFAULT, 3, true);
    animator->SetThinking(true);
    EXPECT_THAT(Playing(Idle), StartsWith("Idle"));
}

TEST_F(CharacterAnimatorV2Test, TheLastSentencesLoopEndsWithIt) {
    for (const auto& [type, state, clip, seconds] : {std::tuple{SentenceType::DEFAULT, TalkState::Talk, "Talk", 3.5},
                                                     {SentenceType::QUESTION, TalkState::Question, "Question", 3.0}}) {
        Say(type, 3, true);
        // For the statement the checks fall at 2.4, 3.4 and 3.6 seconds around an end at 3.5; for
        // the question at 1.9, 2.9 and 3.1 around 3.0.
        RunFor(seconds - 1.1);
        EXPECT_EQ(animator->GetCurrentTalkState(), state);
        EXPECT_GE(Layer(Talking).Weight(), 0.85f);
        RunFor(1);
        EXPECT_THAT(Playing(Talking), StartsWith(clip));
        RunFor(0.2);
        EXPECT_EQ(Playing(Talking), "");
        EXPECT_EQ(animator->GetCurrentTalkState(), TalkState::None);
    }
}

TEST_F(CharacterAnimatorV2Test, EarlierSentencesSinkAndTheNextRaisesAnotherLoop) {
    for (int sentence = 0; sentence < 8; ++sentence) {
        const std::string previous = Playing(Talking);
        Say(SentenceType::DEFAULT, 4, false);
        EXPECT_NE(Playing(Talking), previous);
        RunFor(2.75);
        EXPECT_GE(Layer(Talking).Weight(), 0.85f);
        RunFor(1.3);
        // After 4.05 seconds the loop has sunk to between 0.4 and 0.7 instead of stopping, as this
        // was not the last sentence.
        EXPECT_NEAR(Layer(Talking).Weight(), 0.55f, 0.15f);
    }
}

TEST_F(CharacterAnimatorV2Test, ALoopLeftOverIsForcedOutUnlessSpeechGoesOn) {
    Say(SentenceType::DEFAULT, 1, false);
    animator->TriggerStopSpeaking();
    RunFor(1.9);
    // Speech resumes 1.9 seconds after the stop, which calls off the forced fade; the count of 1
    // below shows that only the second stop led to one.
    animator->TriggerStartSpeaking(1);
    RunFor(3);
    EXPECT_GT(Layer(Talking).Weight(), 0);

    animator->TriggerStopSpeaking();
    RunFor(3.1);
    EXPECT_EQ(Layer(Talking).Weight(), 0);
    EXPECT_EQ(CountInLog("Forcing fade out of talking layer"), 1);

    Say(SentenceType::DEFAULT, 30, true);
    RunFor(1);
    // Cancelling does not wait for the 30 second sentence to end: the layer is at weight 0 after
    // 1.1 seconds.
    animator->TriggerCancelSpeaking();
    RunFor(1.1);
    EXPECT_EQ(Layer(Talking).Weight(), 0);
}

TEST_F(CharacterAnimatorV2Test, AGestureHasFadedInOnItsWordAndComesOnceForEachTag) {
    Say(SentenceType::DEFAULT, 6, true, {{SpeechTag::Question, 1}, {SpeechTag::You, 2}, {SpeechTag::You, 4}});
    RunFor(0.5);
    EXPECT_EQ(Playing(QuestionEmphasis), "");
    // The gesture starts inside this half second, so that its fade is complete when the word falls
    // at 1 second.
    RunFor(0.5);
    EXPECT_NEAR(Layer(QuestionEmphasis).Weight(), 1, 0.01f);
    RunFor(1);
    EXPECT_THAT(OneHanded(), StartsWith("GestureYou"));
    RunFor(2);
    // The second You at 4 seconds brings no further gesture, and the first one has ended by then.
    EXPECT_EQ(OneHanded() + Playing(QuestionEmphasis), "");
}

TEST_F(CharacterAnimatorV2Test, AWaveRaisesTheHandAndSilencesEarlyGestures) {
    animator->StartWaveAnimation(0, 1, 1);
    // Yes at 0.8 falls within the wave and is dropped; No at 1.5 comes late enough to replace it.
    Say(SentenceType::DEFAULT, 3, true, {{SpeechTag::Yes, 0.8f}, {SpeechTag::No, 1.5f}});
    RunFor(1);
    EXPECT_EQ(Playing(Gesture), "Wave");
    EXPECT_GT(body->FindDeep("HandRight")->Position().y, 1.2f);
    RunFor(0.5);
    EXPECT_EQ(Playing(Gesture), "GestureNo");
}

TEST_F(CharacterAnimatorV2Test, OnlyShortExclamationsWithoutGesturesAreEmphasised) {
    // Each of these differs from the accepted exclamation below in one point: a voice rate of 30,
    // a plain type, or a tag.
    Say(SentenceType::EXCLAMATION, 1.5f, true, {}, 30);
    Say(SentenceType::DEFAULT, 1.5f, true);
    Say(SentenceType::EXCLAMATION, 1.5f, true, {{SpeechTag::Me, 0}});
    EXPECT_EQ(Playing(Gesture), "");

    Say(SentenceType::EXCLAMATION, 1.5f, true);
    EXPECT_THAT(Playing(Gesture), StartsWith("Emphasis"));
    // The emphasis takes the sentence's length of 1.5, but passing 10 for the wave clip gives a
    // playback of 3, so a wanted length is not followed without limit.
    EXPECT_FLOAT_EQ(Layer(Gesture).Current()->Duration(), 1.5f);
    EXPECT_FLOAT_EQ(animator->PlayAnimation(settings->waveClips[0], 10, Gesture, 0, false).Result()->Duration(), 3);
}

TEST_F(CharacterAnimatorV2Test, ASentenceThatIsNotKnownIsReportedAndStillTalks) {
    constexpr const char* WARNING = "Start sentence received talk info with no timings";
    Say(SentenceType::DEFAULT, 1, true);
    EXPECT_EQ(CountInLog(WARNING), 0) << "a known sentence without tags";
    // No duration is set here, which brings the warning; empty tags alone, as in the sentence
    // above, do not.
    animator->StartSentence({.IsLastSentence = true});
    EXPECT_EQ(CountInLog(WARNING), 1);
    EXPECT_EQ(animator->GetCurrentTalkState(), CharacterAnimatorV2::TalkState::Talk);
}

TEST_F(CharacterAnimatorV2Test, GesturesInQuickSuccessionKeepTheirHand) {
    std::set<std::string> clipsSeen;
    for (int round = 0; round < 12; ++round) {
        animator->PlayAnimation(settings->gestureClips[0], -1, Gesture, 0, false);
        const bool isLeft = Layer(GestureLeft).IsPlaying();
        EXPECT_EQ(OneHanded(), isLeft ? "GestureMeMirrored" : "GestureMe");
        clipsSeen.insert(OneHanded());
        // A gap of 1.8 seconds is short enough to keep the hand, while the 2 seconds at the end of
        // a round let it be chosen again. With even odds, 12 rounds would use one hand only about
        // once in 2048 runs.
        RunFor(1.8);
        animator->PlayAnimation(settings->gestureClips[1], -1, Gesture, 0, false);
        EXPECT_EQ(Layer(GestureLeft).IsPlaying(), isLeft);
        RunFor(2);
    }
    EXPECT_EQ(clipsSeen.size(), 2u);
}

TEST_F(CharacterAnimatorV2Test, AOneShotClipOnTheBaseLayerIsReportedAndAnIdleFollows) {
    ExpectError("hit the condition Wave");
    animator->PlayAnimation(settings->waveClips[0], -1, Idle, 0, false);
    RunFor(2);
    EXPECT_THAT(Playing(Idle), StartsWith("Idle"));
}

TEST_F(CharacterAnimatorV2Test, EmptyPoolsPlayNothing) {
    WriteAsset("data/NoClips.xml", "<CharacterAnimationSettings/>");
    WriteAsset("templates/Bare.xml",
               R"(<Object name="Bare"><ClipPlayer/><CharacterAnimatorV2 settings="NoClips"/></Object>)");
    // Playing and Say go through these members, so they now act on the bare object and its empty
    // settings.
    body = Instantiate("Bare");
    animator = body->Find<CharacterAnimatorV2>();

    animator->PlayRandomCharacterSelectIdle();
    animator->PlayRandomIdleAnimation(0, 0);
    animator->StartWaveAnimation(0, 1, 1);
    Say(SentenceType::EXCLAMATION, 1, true, {{SpeechTag::Me, 2}});
    RunFor(3);
    for (const auto layer : {Idle, Talking, Gesture}) EXPECT_EQ(Playing(layer), "");
}

TEST_F(CharacterAnimatorV2Test, FeetStayPlantedThroughEveryIdle) {
    for (const auto& pool : {settings->idleClips, settings->waitClips, settings->thinkClips}) {
        for (const AnimationContainer& idle : pool) {
            Layer(Idle).Play(idle.clip);
            RunFrames();
            const Ref<Object> foot = body->FindDeep("FootLeft");
            const Vec3 start = foot->Position();
            // A false result means that the foot never strayed more than 0.01 during the clip's
            // length from where it stood once the new pose was in place.
            EXPECT_FALSE(RunUntil([&] { return glm::distance(foot->Position(), start) > 0.01f; }, idle.clip->Length()))
                << idle.clip->Name();
        }
    }
}

TEST_F(CharacterAnimatorV2Test, TheTestersButtonsDriveTheAnimator) {
    Hand hand(*this);
    body->Add<AnimationTester>();
    RunFrames(2);
    hand.Tap(ScreenTarget::Text("Thinking ON"));
    EXPECT_THAT(Playing(Idle), StartsWith("Think"));
    hand.Tap(ScreenTarget::Text("START Sentence"));
    RunFor(1);
    EXPECT_THAT(OneHanded(), StartsWith("GestureMe"));
}

}  // namespace
}  // namespace Velquor
