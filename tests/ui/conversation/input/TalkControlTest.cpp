/*
 * Drives the talk button with a simulated pointer, simulated keys and raised events, and checks
 * what recording, locking and cancelling do to the screen. TalkControlTest shows the control
 * beside an idle conversation and turns what it raises into words in heard, which the tests
 * compare with expected lists. HudTest supplies a running conversation for the tests that need a
 * reply or a microphone, and HandIndicatorTest runs one on a headset to look at the signs beside
 * the hands. The pauses are part of the tests: they part a tap from a hold and let fades finish.
 */
#include "conversation/ConversationController.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/device/Device.h"
#include "progression/summary/feedback/SessionFeedbackMessageUI.h"
#include "services/localization/LocalizationManager.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "support/app/Journal.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/conversation/HudTest.h"
#include "ui/conversation/indicators/AudioVisualizationCircleUI.h"
#include "ui/conversation/input/SpeechInputButtonUI.h"
#include "ui/conversation/input/SpeechInputCancelUI.h"
#include "ui/conversation/input/SpeechInputIndicator.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

using Words = std::vector<std::string>;
using State = SpeechInputButtonUI::SpeechInputState;

/// Stands for the conversation that the gestures follow, and does nothing else.
class IdleConversation : public ConversationController {
    // Neither override calls its base, so the base's own set-up and tear-down are skipped and the
    // tests raise the events they need by hand.
    void Created() override {}
    void Destroyed() override {}
};

// The asset that SetUp writes names this type as an element, so it has to be known by name before
// the asset is shown.
VQ_REGISTER(IdleConversation);

/// The control beside a conversation that never loads.
class TalkControlTest : public AppTest {
protected:
    void SetUp() override {
        StartManagers();
        // The object IdleTalk carries the conversation, and the control's conversationController
        // points back to that object. Without the reference the cancel and lock parts log an
        // error, as a later test shows.
        WriteAsset("templates/IdleTalk.xml", R"(<Object name="IdleTalk" anchor="stretch">
            <IdleConversation/>
            <Object name="Control" template="conversation/hud/TalkControl" conversationController="#IdleTalk"/>
          </Object>)");
        control = Show("IdleTalk")->FindDeep("Control");
        control->Find<SpeechInputUI>()->Show();
        // Taken once, after the control is shown, and used for the later presses, so the button
        // must stay where it is through a test, also when the language changes.
        talk = hand.Reach("Talk");
        // The events belong to the classes rather than to this control. Listening starts after the
        // control is shown, so heard begins with the gestures.
        Listen(SpeechInputUI::OnPushToTalkChange,
               [this](PushToTalkChange change) { heard.push_back(fmt::format("{}", change)); });
        Listen(SpeechInputUI::OnLockedActiveChanged, [this](bool on) { heard.emplace_back(on ? "Lock" : "Unlock"); });
        Listen(SpeechInputCancelUI::OnCancel, [this] { heard.emplace_back("Cancel"); });
    }

    Vec2 PointOf(std::string_view name) const { return control->FindDeep(name)->Position(); }
    // Presses the talk button, visits the points in order and lifts the finger at the last one. An
    // empty path is a plain hold that ends on the button.
    void HoldAlong(const std::vector<Vec2>& path) {
        hand.MoveTo(talk);
        hand.Press();
        // Long enough to count as a hold: released after this it gives Start and Stop, whereas the
        // quick TapAt gives Start and Lock.
        RunFor(0.4);
        for (const Vec2& point : path) {
            hand.GlideTo(point);
            // The control gets a few frames at each point, so that a point passed on the way is
            // noticed and not just the last one.
            RunFrames(3);
        }
        hand.Release();
        RunFor(1);
    }
    // Hands over the words and leaves the list empty, so a call returns just what came since the
    // call before.
    Words Heard() { return std::exchange(heard, {}); }

    Ref<Object> control;
    Vec2 talk;
    Words heard;
};

TEST_F(TalkControlTest, WhereTheFingerLiftsDecidesWhatBecomesOfTheRecording) {
    const Vec2 bin = PointOf("CancelArea");
    // The bin's mirror image on the far side of the button. With the button at x 600 and the bin
    // at 400 it lies at 1200 - 400 = 800.
    const Vec2 nowhere(2 * talk.x - bin.x, talk.y);
    // Lifting over the bin puts Cancel before Stop, while leaving the bin again before lifting
    // takes the cancellation back. The lock also takes a finger 200 units beyond it. That case has
    // to stay last, as it leaves a hands-free recording running into whatever gesture follows.
    const std::vector<std::pair<std::vector<Vec2>, Words>> cases = {
        {{}, {"Start", "Stop"}},
        {{nowhere}, {"Start", "Stop"}},
        {{bin}, {"Start", "Cancel", "Stop"}},
        {{bin, {bin.x, 1}}, {"Start", "Stop"}},
        {{{nowhere.x, PointOf("LockArea").y + 200}}, {"Start", "Lock"}},
    };
    for (const auto& [path, expected] : cases) {
        HoldAlong(path);
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(TalkControlTest, TheConversationsLoadingTakesBothIndicatorsAwayAndWithoutItThereAreNoGestures) {
    hand.MoveTo(talk);
    hand.Press();
    RunFor(0.4);
    hand.GlideTo(PointOf("CancelArea") + Vec2(0, 120));
    RunFor(0.5);
    // Both have to be there first, or finding them hidden afterwards would prove nothing.
    ASSERT_TRUE(ScreenTarget("Cancel").IsVisible() && ScreenTarget("Lock").IsVisible());
    // The test raises the event itself, while the button is still held. No frame runs before the
    // check, so the indicators must count as hidden at once, even if their fading takes longer.
    control->Parent()->Find<ConversationController>()->OnSpeakInConversationLoadingChanged.Raise(true);
    for (const Ref<SpeechInputIndicator>& indicator : control->FindAllInChildren<SpeechInputIndicator>())
        EXPECT_FALSE(indicator->IsShown()) << indicator->TypeName();
    hand.Release();
    RunFor(1);

    for (const char* error :
         {"SpeechInputCancelUI is missing required references", "SpeechInputLockUI is missing required references"})
        ExpectError(error);
    // Shown by itself the control has no conversation to refer to. The one from SetUp has its
    // reference and adds no error, so the count is one for each message.
    Show("conversation/hud/TalkControl");
    EXPECT_EQ(CountInLog("SpeechInputCancelUI is missing required references"), 1);
    EXPECT_EQ(CountInLog("SpeechInputLockUI is missing required references"), 1);
}

TEST_F(TalkControlTest, ATapRecordsHandsFreeUntilTheNextTapOrTheBin) {
    hand.TapAt(talk);
    // The clock turns to 0:02 at 2 s and keeps it until 3 s, so 2.2 s leaves room for a few late
    // frames.
    RunFor(2.2);
    EXPECT_EQ(Heard(), (Words{"Start", "Lock"}));
    EXPECT_TRUE(ScreenTarget::Text("0:02").IsVisible());
    // The second tap releases the lock before it stops the recording, and listeners have to see
    // the two in that order.
    hand.TapAt(talk);
    EXPECT_EQ(Heard(), (Words{"Unlock", "Stop"}));

    RunFor(1);
    hand.TapAt(talk);
    hand.Tap("Cancel");
    RunFor(1);
    EXPECT_EQ(Heard(), (Words{"Start", "Lock", "Cancel", "Unlock", "Stop"}));
    EXPECT_FALSE(ScreenTarget("Cancel").IsVisible());
    // Only the bin counts as a cancel: the first recording of this test ended by a tap and adds
    // nothing.
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Speech Player Cancel"), 1);
}

TEST_F(TalkControlTest, AfterASlideOntoTheLockTheBinNoLongerFollowsThePointer) {
    HoldAlong({PointOf("LockArea")});
    // The finger is already up, so this moves the pointer without a press. The bin has to stay on
    // show for a later tap, though the pointer has gone elsewhere.
    hand.GlideTo(talk);
    RunFor(1);
    EXPECT_TRUE(ScreenTarget("Cancel").IsVisible());
    EXPECT_FALSE(ScreenTarget("Lock").IsVisible());
}

TEST_F(TalkControlTest, TheBinAndTheLockMirrorWithTheInterface) {
    // Whether the bin lies left of the talk button, the padlock in the left half of the lock's pill and its arrow in
    // the right half. The pill may have shrunk away.
    const auto leftToRight = [&] {
        const auto xOf = [&](std::string_view name) { return control->FindDeep(name)->AnchoredX(); };
        return std::tuple{PointOf("CancelArea").x < talk.x, xOf("Padlock") < 0, xOf("Arrow") > 0};
    };
    // Like HoldAlong, but the finger stays down, so the caller can look at the open pill and has
    // to release afterwards.
    const auto holdOnTheBin = [&] {
        hand.MoveTo(talk);
        hand.Press();
        RunFor(0.4);
        hand.GlideTo(PointOf("CancelArea"));
        RunFrames(3);
    };
    EXPECT_EQ(leftToRight(), std::tuple(true, true, true));

    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("ar")));
    RunFrames(2);
    EXPECT_EQ(leftToRight(), std::tuple(false, false, false));
    // The bin's place is asked for again because it has changed sides with the language.
    HoldAlong({PointOf("CancelArea")});
    EXPECT_EQ(Heard(), (Words{"Start", "Cancel", "Stop"}));
    // The lock closes around its padlock, which opens again on its own side.
    HoldAlong({{talk.x, PointOf("LockArea").y + 200}});
    hand.TapAt(talk);
    holdOnTheBin();
    EXPECT_EQ(leftToRight(), std::tuple(false, false, false));
    hand.Release();
    RunFor(1);
    // The slide to the lock gives Start and Lock, the tap Unlock and Stop, and the hold on the bin
    // Start, Cancel and Stop.
    EXPECT_EQ(Heard(), (Words{"Start", "Lock", "Unlock", "Stop", "Start", "Cancel", "Stop"}));

    // Going back has to undo the mirroring, so the switch is tested in both directions.
    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("en")));
    RunFrames(2);
    EXPECT_EQ(leftToRight(), std::tuple(true, true, true));
}

TEST_F(TalkControlTest, LoudSpeechSendsRingsTwiceAsOftenAsQuietSpeech) {
    const Ref<AudioVisualizationCircleUI> rings = control->FindInChildren<AudioVisualizationCircleUI>();
    // Starts at -1 so that an event that never came cannot pass for a fraction of 0.
    float fraction = -1;
    Listen(rings->OnLoudnessFractionChanged, [&](float value, float) { fraction = value; });
    const auto countRings = [&](float loudness, float average) {
        // Keyed by instance, a ring that stays for many frames counts once. Over 210 frames 8
        // rings make about one in 26 frames, and 4 about one in 52.
        std::set<int> seen;
        rings->Show();
        for (int frame = 0; frame < 210; ++frame) {
            // Fed by hand in every frame, so the loudness holds steady for the whole count.
            rings->HandleLoudnessAnalyzed(loudness, average);
            for (const Ref<Object>& ring : rings->Self()->Children()) {
                if (ring->IsActive()) seen.insert(ring->InstanceId());
            }
            RunFrames();
        }
        rings->Hide();
        // Rings still on their way have to be gone before the next count, and before the last
        // check of the children.
        RunFor(1);
        return seen.size();
    };

    EXPECT_EQ(countRings(0.75f, 0.25f), 8);
    EXPECT_FLOAT_EQ(fraction, 0.75f);
    EXPECT_EQ(countRings(0.25f, 0), 4);
    EXPECT_EQ(fraction, 0);
    EXPECT_EQ(rings->Self()->ChildCount(), 1) << "only the template is left";
}

using TalkInConversationTest = HudTest;

TEST_F(TalkInConversationTest, TheControlLeavesForTheReplyAndReturnsAfterIt) {
    Enter();
    std::vector<State> states;
    Listen(SpeechInputButtonUI::OnSpeechInputStateChanged, [&](State state) { states.push_back(state); });
    hand.Hover("Talk");
    hand.Press();
    LearnerVoice::Say(*this, "es", ANSWERS[0]);
    EXPECT_FALSE(Sees("Transcript") || Sees("Bookmarks") || Sees("Settings"));
    hand.Release();

    WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
    RunFor(0.5);
    EXPECT_FALSE(Sees("Talk"));
    EXPECT_TRUE(Sees("Transcript") && Sees("Bookmarks") && Sees("Settings"));
    WaitToSee("Talk");
    EXPECT_EQ(states, (std::vector{State::Speaking, State::Loading, State::Recognized, State::Default}));
}

TEST_F(TalkInConversationTest, HandsFreeEndsWithItsMicrophoneAndWithoutOneATapCountsNothing) {
    Enter();
    // Announced first, because losing the microphone below logs this error.
    ExpectError("SpeechDetector: Error while recording");
    std::vector<State> states;
    Listen(SpeechInputButtonUI::OnSpeechInputStateChanged, [&](State state) { states.push_back(state); });
    Words locks;
    Listen(SpeechInputUI::OnLockedActiveChanged, [&](bool on) { locks.emplace_back(on ? "Lock" : "Unlock"); });
    hand.Tap("Talk");
    RunFor(2.2);
    EXPECT_TRUE(Reads("0:02"));

    Microphone::SetSimulatedConnected(false);
    // 2.2 s and 2 s make 4.2 s, so a recording that went on without its microphone would read 0:04
    // by now.
    RunFor(2);
    EXPECT_FALSE(Reads("0:04"));
    EXPECT_EQ(locks, (Words{"Lock", "Unlock"}));
    EXPECT_EQ(states.back(), State::Default);
    // Without a microphone the tap is refused: no clock runs, the state stays Default and the
    // second message is shown.
    hand.Tap("Talk");
    RunFor(2.2);
    EXPECT_FALSE(Reads("0:02"));
    EXPECT_EQ(states.back(), State::Default);
    EXPECT_THAT(shownErrors, testing::ElementsAre("The microphone was lost while recording",
                                                  "There is no microphone. Connect one to talk."));

    Microphone::SetSimulatedConnected(true);
    hand.Tap("Talk");
    RunFor(1.2);
    EXPECT_TRUE(Reads("0:01"));
    EXPECT_TRUE(tap->Calls("/conversation/speechToText").empty());
}

class HandIndicatorTest : public HudTest {
protected:
    // The constructor runs before SetUp, so the device is chosen before the fixture is set up.
    HandIndicatorTest() { options.device = DeviceKind::VR; }

    static bool Shows(std::string_view hand, std::string_view sign) {
        return Scenes::FindObject(fmt::format("{}Hand Controller", hand))
            ->FindDeep(sign)
            ->FindInChildren<FadeUI>()
            ->IsShown();
    }
};

TEST_F(HandIndicatorTest, OnlyTheHandThatTalksOrIsRefusedShowsItsSign) {
    Enter();
    hand.SetKey("LeftPrimary", true);
    RunFor(0.2);
    EXPECT_TRUE(Shows("Left", "Recording"));
    EXPECT_FALSE(Shows("Right", "Recording"));
    hand.SetKey("LeftPrimary", false);
    RunFor(0.5);
    EXPECT_FALSE(Shows("Left", "Recording"));

    Recorder().OnPushToTalkPrevented.Raise(VrManager::Hand::Right);
    // The refusal stays for about 2 s: it is still there at 1.9 s and gone at 2.1 s.
    RunFor(1.9);
    EXPECT_TRUE(Shows("Right", "Refused"));
    EXPECT_FALSE(Shows("Left", "Refused"));
    RunFor(0.2);
    EXPECT_FALSE(Shows("Right", "Refused"));
}

TEST_F(HandIndicatorTest, SpokenFeedbackIsFollowedApartFromTheConversation) {
    Enter();
    const Ref<SpeechDetectionController> feedback = Show("speech/FeedbackListener")->Find<SpeechDetectionController>();
    feedback->Initialize("en");
    feedback->enableSpeechDetection = false;
    // Tells the signs which other controller to follow, so it has to come before that controller's
    // press is raised.
    SessionFeedbackMessageUI::OnFeedbackSpeechDetectionStarted.Raise(feedback);
    feedback->OnPushToTalkStarted.Raise(VrManager::Hand::Right);
    RunFor(0.2);
    EXPECT_TRUE(Shows("Right", "Recording"));
    feedback->OnPushToTalkStopped.Raise(VrManager::Hand::Right);
    SessionFeedbackMessageUI::OnFeedbackSpeechDetectionEnded.Raise(feedback);
    RunFor(0.5);

    // The end of spoken feedback leaves the conversation's talk button followed.
    hand.SetKey("LeftPrimary", true);
    RunFor(0.2);
    EXPECT_TRUE(Shows("Left", "Recording"));
    hand.SetKey("LeftPrimary", false);
}

TEST_F(HandIndicatorTest, EachHandsRecordingSignStaysClearOfTheCharactersLine) {
    Device::SetScreenSize({1280, 960});
    Enter();
    const auto areaOf = [](const ScreenTarget& target) {
        // Calling front on an empty list is undefined, so a missing target ends the test with its
        // name instead.
        const std::vector<ScreenTarget::Match> found = target.Find();
        if (found.empty()) throw std::runtime_error(target.ToString() + " is not on the screen");
        return found.front().area;
    };
    // Both hands point at the character, over the line that floats in front of her.
    hand.MoveTo({640, 480});
    const Rect line = areaOf("HeadsetReplies/Reply/Card");
    for (const std::string side : {"Right", "Left"}) {
        hand.SetKey(side + "Primary", true);
        // Loud speech swells the circle around the sign to its full size.
        for (int frame = 0; frame < 60; ++frame) {
            Recorder().GetAudioAnalyzer().OnLoudnessAnalyzed.Raise(1, 1);
            RunFrames();
        }
        const std::string sign = side + "Hand Controller/Recording/";
        // The union spans both the sign and the swollen circle, so neither may touch the line.
        const Rect area = areaOf(sign + "Sign").Union(areaOf(sign + "Loudness"));
        EXPECT_FALSE(area.Overlaps(line)) << side;
        hand.SetKey(side + "Primary", false);
        RunFor(0.5);
    }
}

}  // namespace

}  // namespace Velquor
