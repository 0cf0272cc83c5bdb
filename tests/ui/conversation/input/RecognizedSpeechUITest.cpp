/*
 * Speaks prepared answers and checks the bubble that shows the recognised words: its highlights,
 * its place on screen, focus mode with its continue and retry buttons, and the offer of a coach's
 * comment. The fixture records focus changes and counts the character's lines, which tells whether
 * a reply was held, let through or dropped. Server replies are edited, delayed or refused before
 * the answer that triggers them is spoken.
 */
#include "ui/conversation/input/RecognizedSpeechUI.h"

#include "engine/core/Utf16.h"
#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "support/Picture.h"
#include "support/app/Journal.h"
#include "ui/conversation/HudTest.h"

namespace Velquor {
namespace {

using Quality = SpeechToTextResponseDto::ResultQuality;

constexpr const char* COACH = "/conversation/getCoachInputFeedbackV2";

class RecognizedSpeechUITest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Enter();
        // Listening starts only after the conversation has been entered, so the opening line is
        // not counted and one reply means one answer to the learner.
        Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged, [this](bool on) { focusChanges.push_back(on); });
        Listen(Conversation().CharacterController->OnCharacterSpeakText, [this] { ++replies; });
    }

    void SayAndFocus() {
        Say(ANSWERS[0]);
        WaitToSee("Words");
        // The bubble gets a moment to settle, because its position is read once and then tapped.
        RunFor(0.3);
        hand.TapAt(Part("Words")->Position());
        RunFor(1);
    }
    // Has to be called before the answer that should light the button, as it changes the reply to
    // the analysis of that answer.
    void AnalyseWithFeedback() {
        EditReply<GetSpeechAnalysisResponseDto>("/conversation/getSpeechAnalysis",
                                                [](auto& reply) { reply.IndicateFeedback = true; });
    }

    std::vector<bool> focusChanges;
    int replies = 0;
};

TEST_F(RecognizedSpeechUITest, EachLineOfASegmentGetsAHighlightInTheColourOfItsQuality) {
    const std::string wrapping = "Quiero un café con leche muy grande y caliente";
    EditReply<SpeechToTextResponseDto>("/conversation/speechToText", [&](auto& reply) {
        reply.Segments = {
            {wrapping, Quality::HighQuality}, {"lost", Quality::NoResult}, {"😀 sí", Quality::MediumQuality}};
    });
    Say(ANSWERS[0]);
    RunFor(0.9);
    TakePicture("recognised-qualities");

    EXPECT_EQ(Part("Words")->Find<TextField>()->Text(), wrapping + "    ???    😀 sí");
    EXPECT_FLOAT_EQ(Part("Words")->Height(), 40 + 340 * 62.f / 200);
    const auto highlights = Part("RecognizedSpeech")->FindDeep("Highlights")->FindAllInChildren<Image>();
    // Three segments give four highlights, because the first wraps onto a second line and gets one
    // for each line.
    ASSERT_EQ(highlights.size(), 4);
    // The first piece is rounded by 14 where the segment starts and by 3 where it breaks. The
    // second piece has it the other way round, so the two read as one segment.
    EXPECT_EQ(highlights[0]->Radii(), Vec4(14, 3, 3, 14));
    EXPECT_EQ(highlights[1]->Radii(), Vec4(3, 14, 14, 3));
    EXPECT_EQ(highlights[0]->GetColor(), highlights[1]->GetColor());
    // Comparing green is enough to order the colours: least for no result, more for medium
    // quality, most for high quality.
    EXPECT_LT(highlights[2]->GetColor().g, highlights[3]->GetColor().g) << "red, then amber";
    EXPECT_LT(highlights[3]->GetColor().g, highlights[0]->GetColor().g);

    // The words are still there about 3.1 s after speaking and gone at about 3.9 s.
    RunFor(2.2);
    EXPECT_TRUE(Sees("Words"));
    RunFor(0.8);
    EXPECT_FALSE(Sees("Words"));
}

class LongUtteranceTest : public RecognizedSpeechUITest, public testing::WithParamInterface<ScreenSize> {};

TEST_P(LongUtteranceTest, KeepsBelowTheCharactersLineAndShowsWholeInFocusMode) {
    const std::string sentence = "Quiero un café con leche muy grande y caliente, y también pan con tomate. ";
    const auto rectOf = [](const char* name) { return ScreenTarget(name).Find().at(0).area; };
    Device::SetScreenSize(GetParam());
    RunFrames(2);
    // The character's line grows upwards from there.
    const Rect card = UiSpace::ScreenRect(*Part("Reply")->FindDeep("Wrapper"));
    const Rect talk = UiSpace::ScreenRect(*Part("Talk"));
    const std::pair<int, const char*> turns[] = {{110, ANSWERS[0]}, {170, ANSWERS[1]}, {300, ANSWERS[2]}};
    for (const auto& [length, answer] : turns) {
        // Cuts by UTF-16 units, so an accented letter counts as one and is not split. The sentence
        // has 74 units, and five copies make 370, enough for the longest case of 300.
        const std::string text = Utf16::Substring(sentence + sentence + sentence + sentence + sentence, 0, length);
        EditReply<SpeechToTextResponseDto>("/conversation/speechToText",
                                           [text](auto& reply) { reply.Segments = {{text, Quality::HighQuality}}; });
        Say(answer);
        RunFor(0.9);
        const std::string name = fmt::format("recognised-{}-{}", length, GetParam().width);
        TakePicture(name);
        const Rect view = rectOf("RecognizedSpeech/View");
        const Rect button = rectOf("AnalysisButton");
        // From top to bottom come the character's card, the analysis button and the bubble. As y
        // grows upwards, each one's upper edge may at most touch the lower edge of the one above.
        EXPECT_LE(button.Max().y, card.min.y) << name;
        EXPECT_LE(view.Max().y, button.min.y) << name;
        // The talk button comes back once the character has answered, by when the bubble has gone.
        EXPECT_TRUE(!Sees("Talk") || view.min.y >= talk.Max().y) << name;

        hand.TapAt(view.Center());
        RunFor(1);
        TakePicture(name + "-focused");
        EXPECT_FLOAT_EQ(Part("Lines")->Height(), Part("Lines")->Parent()->Height()) << "nothing scrolls";
        EXPECT_TRUE(UiSpace::Screen().Contains(rectOf("RecognizedSpeech/View").Max())) << name;
        const auto highlights = Part("RecognizedSpeech")->FindDeep("Highlights")->FindAllInChildren<Image>();
        ASSERT_FALSE(highlights.empty());
        // The last highlight must still lie on the words, so the highlights have moved along with
        // the text into focus mode.
        EXPECT_TRUE(UiSpace::ScreenRect(*highlights.back()->Self()).Overlaps(rectOf("Words"))) << name;
        // Going on lets the held turn finish, so that the next length starts at the learner's turn
        // again.
        hand.Tap("RecognizedSpeechUI.buttonContinue");
        WaitToSee("Talk");
    }
}

// Both screens are 9:16, the second with twice the pixels each way, so only the scale differs.
INSTANTIATE_TEST_SUITE_P(Screens, LongUtteranceTest, testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}));

TEST_F(RecognizedSpeechUITest, FocusModeHoldsTheReplyUntilTheLearnerGoesOn) {
    SayAndFocus();
    // Far longer than the three to four seconds after which the bubble leaves by itself.
    RunFor(10);
    EXPECT_EQ(replies, 0);
    hand.Tap("RecognizedSpeechUI.buttonContinue");
    RunFor(1);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(focusChanges, (std::vector{true, false}));
    EXPECT_FALSE(Sees("Words"));
}

TEST_F(RecognizedSpeechUITest, TalkingByKeyClosesFocusMode) {
    SayAndFocus();
    // The turn is still loading when the key goes down, so starting to listen is refused with this
    // error. Focus mode has to close all the same.
    ExpectError("start speech detection while conversation is loading");
    hand.SetKey("Space", true);
    RunFor(1);
    EXPECT_EQ(focusChanges, (std::vector{true, false}));
    EXPECT_FALSE(Sees("Backdrop"));
}

TEST_F(RecognizedSpeechUITest, RetryWaitsForTheTurnToBeAcceptedAndDropsItsReply) {
    // With the turn's answer held back for two seconds, retry is tapped before the turn is
    // accepted. The retry request must wait for that, go out once, and keep the reply from being
    // spoken.
    tap->Delay(TURN, 2);
    SayAndFocus();
    hand.Tap("RecognizedSpeechUI.buttonRetry");
    EXPECT_TRUE(tap->Calls(RETRY).empty());
    WaitFor(Conversation().OnRetryResponse);
    WaitToSee("Talk");
    EXPECT_EQ(tap->Calls(RETRY).size(), 1);
    EXPECT_EQ(replies, 0);
}

TEST_F(RecognizedSpeechUITest, RetryAfterAFailedTurnLeavesTheNextMessageAlone) {
    Refuse(TURN);
    SayAndFocus();
    hand.Tap("RecognizedSpeechUI.buttonRetry");
    // The server accepts turns again from here. A retry still pending from the failed turn would
    // be sent after this message and drop its reply.
    tap->Restore(TURN);
    Say(ANSWERS[0]);
    WaitForTurn();
    EXPECT_TRUE(tap->Calls(RETRY).empty());
    EXPECT_EQ(replies, 1);
}

TEST_F(RecognizedSpeechUITest, TheLitButtonOpensTheCoachsComment) {
    AnalyseWithFeedback();
    EditReply<GetCoachInputFeedbackResponseDto>(COACH, [](auto& reply) { reply.Text = "Roll the r."; });
    Say(ANSWERS[0]);
    RunFor(2);
    TakePicture("feedback-offered");
    hand.Tap("AnalysisButton");
    WaitToSee("CloseFeedback");
    RunFor(0.5);
    EXPECT_TRUE(Reads("Roll the r."));
    // The panel closes up below its one line, and the buttons follow its lower edge.
    const Object& panel = *Part("Coach");
    const Ref<Object> comment = panel.FindDeep("Comment");
    EXPECT_NEAR(comment->Height(), comment->Find<TextField>()->PreferredHeight(), 1);
    const float unit = panel.WorldScale().y;
    const Object& buttons = *Part("RecognizedSpeech")->FindDeep("Choices");
    // Measures from the panel's lower edge to the buttons' upper edge. The gap is 40 of the
    // panel's own units, so it is multiplied by the panel's scale to compare world positions.
    EXPECT_NEAR(panel.WorldCorners()[0].y - buttons.WorldCorners()[1].y, 40 * unit, 1);
    ASSERT_EQ(Sent<GetCoachInputFeedbackV2Dto>(COACH).size(), 1);
    EXPECT_EQ(Sent<GetCoachInputFeedbackV2Dto>(COACH)[0].FeedbackForMessageUuid,
              Conversation().GetLatestPlayerMessageUuid());

    // The reply is held for as long as the comment is open and comes after it is closed.
    EXPECT_EQ(replies, 0);
    hand.Tap("CloseFeedback");
    RunFor(2);
    EXPECT_EQ(replies, 1);
}

TEST_F(RecognizedSpeechUITest, TheLitButtonCountsDownTheTimeForFeedbackAndThenShrinks) {
    const auto fill = [] { return Part("Countdown")->Find<Image>()->Fill(); };
    const auto expiries = [] { return std::ranges::count(AnalyticsEvents(), "Speech Analysis Feedback Expired"); };

    Say(ANSWERS[0]);
    RunFor(5);
    EXPECT_EQ(fill(), 0) << "nothing to count down without feedback";
    EXPECT_EQ(expiries(), 0);

    // Switched on only now, so that the first answer passed without feedback.
    AnalyseWithFeedback();
    WaitToSee("Talk");
    Say(ANSWERS[1]);
    RunFor(2);
    EXPECT_GT(fill(), 0.1f);
    EXPECT_LT(fill(), 0.9f);
    EXPECT_GT(Part("AnalysisButton")->LocalScale().x, 1);
    // The countdown is partly filled 2 s after the answer. At 5 s it is full, the button has
    // shrunk to nothing, and one expiry has been logged.
    RunFor(3);
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(Part("AnalysisButton")->LocalScale().x, 0);
    EXPECT_EQ(expiries(), 1);
}

TEST_F(RecognizedSpeechUITest, ATapElsewhereSkipsTheTimeForFeedback) {
    AnalyseWithFeedback();
    Say(ANSWERS[0]);
    // The time for feedback is still running at this point, so the reply that follows within half
    // a second is due to the tap and not to the countdown's end.
    RunFor(1.5);
    EXPECT_EQ(replies, 0);
    hand.TapAt(UiSpace::Screen().Center() + Vec2(0, 200));
    RunFor(0.5);
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(Sees("Words"));
}

}  // namespace

}  // namespace Velquor
