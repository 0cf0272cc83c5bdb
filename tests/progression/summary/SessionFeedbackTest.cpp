/*
 * Follows a learner's feedback from the summary screen to the requests sent: a rating by face,
 * then a comment that is typed or spoken. SetUp plays a session through to its last buttons, and
 * Feedback lists what has gone out, so most checks compare that whole list. A typed comment is
 * also kept in the preferences until it has been sent, which lets a later start send it. The
 * spoken panel is driven both by a synthetic voice and by raising recognition events by hand,
 * while capture records when its listening starts and ends.
 */
#include "SummaryTest.h"
#include "app/managers/PreferencesManager.h"
#include "app/util/UnsentTexts.h"
#include "engine/core/Utf16.h"
#include "progression/summary/feedback/RandomTextSwitcher.h"
#include "progression/summary/feedback/SessionFeedbackMessageUI.h"
#include "records/feedback/SessionFeedback.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "support/Picture.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {
namespace {

using Texts = std::vector<std::string>;

class SessionFeedbackTest : public SummaryTest {
protected:
    void SetUp() override {
        SummaryTest::SetUp();
        Finish();
        // Called for its wait and not for the time it returns: the tests need the summary played
        // out to its buttons.
        TimeOf("WaysOut");
        RunFor(1);
        spoken = Scenes::Find<SessionFeedbackMessageUI>();
        Listen(SessionFeedbackMessageUI::OnFeedbackSpeechDetectionStarted, [this] { capture.push_back("started"); });
        Listen(SessionFeedbackMessageUI::OnFeedbackSpeechDetectionEnded, [this] { capture.push_back("ended"); });
    }

    /// What has been sent so far, as "rating:comment".
    Texts Feedback() {
        // Requests get half a second to leave, so each call also moves the clock on.
        RunFor(0.5);
        Texts texts;
        for (const auto& sent : Sent<SendSessionFeedbackDto>("/sessionFeedback/send")) {
            texts.push_back(fmt::format("{}:{}", sent.Rating, sent.Comment.value_or("")));
        }
        return texts;
    }

    Ref<SessionFeedbackMessageUI> spoken;
    Texts capture;
};

TEST_F(SessionFeedbackTest, TheFirstRatingAndTheFirstCommentAreFinal) {
    // Reached before any face is tapped, since the tap on Good has to hit the same place after Bad
    // has been chosen.
    const Vec2 good = hand.Reach("Faces/Good");
    hand.Tap("Faces/Bad");
    hand.TapAt(good);
    EXPECT_EQ(Feedback(), Texts{"-1:"});
    EXPECT_FLOAT_EQ(Part("Faces/Bad")->LocalScale().x, 1.3f);

    RunFor(1.5);
    hand.Tap("Feedback/Comment");
    hand.TapKey("Return");
    EXPECT_EQ(Feedback().size(), 1u) << "an empty comment is not sent";

    // Return sends the comment and the tap at this saved position follows, so a second entry in
    // the list would mean that the comment went twice. The brackets in the text must arrive
    // unchanged.
    const Vec2 send = hand.Reach("Feedback/Send");
    hand.Tap("Feedback/Comment");
    hand.Type("Too <b>fast");
    hand.TapKey("Return");
    hand.TapAt(send);
    EXPECT_EQ(Feedback(), (Texts{"-1:", "-1:Too <b>fast"}));
    EXPECT_TRUE(Sees("Community"));
}

TEST_F(SessionFeedbackTest, ACommentTypedAndNotSentLeavesWithTheSummary) {
    hand.Tap("Faces/Good");
    RunFor(1.5);
    hand.Tap("Feedback/Comment");
    hand.Type("More time to answer");
    // Leaving by Home is what sends the comment here; neither Return nor Send is used.
    hand.Tap("Default/Home");
    EXPECT_EQ(Feedback(), (Texts{"1:", "1:More time to answer"}));
    RunFor(2);
    EXPECT_EQ(Feedback().size(), 2u) << "it is sent once";
}

TEST_F(SessionFeedbackTest, ACommentTypedIsKeptOnTheDeviceUntilTheServerHasIt) {
    PreferencesManager& preferences = *Game().PreferencesManager;
    hand.Tap("Faces/Good");
    RunFor(1.5);
    hand.Tap("Feedback/Comment");
    hand.Type("Slower, please");
    // Read before anything but the rating has gone out: the draft is stored while typing, with the
    // session and rating it belongs to.
    const auto kept = preferences.GetUnsentSessionFeedback();
    ASSERT_TRUE(kept);
    EXPECT_EQ(
        std::tie(kept->SessionUuid, kept->Rating, kept->Comment),
        std::tuple(Game().SessionSummaryState->GetSessionUuid(), 1, std::optional<std::string>("Slower, please")));
    EXPECT_EQ(Feedback(), Texts{"1:"}) << "nothing goes while it is typed";

    // What a start sends when the window closed before the comment went.
    UnsentTexts::SendKept();
    EXPECT_EQ(Feedback(), (Texts{"1:", "1:Slower, please"}));
    EXPECT_FALSE(preferences.GetUnsentSessionFeedback());

    // The field still holds its text after the kept copy was sent, so typing goes on from there
    // and the longer comment is sent as a further one.
    hand.Type(" and more");
    hand.TapKey("Return");
    EXPECT_EQ(Feedback().back(), "1:Slower, please and more");
    EXPECT_FALSE(preferences.GetUnsentSessionFeedback()) << "a comment sent is forgotten";
}

TEST_F(SessionFeedbackTest, AKeptCommentThatTheServerCouldNotTakeStaysForTheNextStart) {
    hand.Tap("Faces/Good");
    RunFor(1.5);
    hand.Tap("Feedback/Comment");
    hand.Type("Lovely");
    // A server error of its own, which the call tries again later, long after this test.
    tap->Refuse("/sessionFeedback/send", 500);
    hand.TapKey("Return");
    // The refused request is listed as well, so this shows only that it was tried. The draft that
    // remains in the preferences shows that it did not succeed.
    EXPECT_EQ(Feedback(), (Texts{"1:", "1:Lovely"}));
    EXPECT_TRUE(Game().PreferencesManager->GetUnsentSessionFeedback());
}

TEST_F(SessionFeedbackTest, AnotherProfileDropsWhatTheLastOneKept) {
    PreferencesManager& preferences = *Game().PreferencesManager;
    preferences.SetUnsentSessionFeedback({"session-1", 1, "Nice"});
    preferences.SetUnsentPlayerName("Sam");
    // Setting the profile that is already active must not count as a change, or the drafts would
    // be lost; a different profile clears both of them.
    preferences.SetActiveProfileUuid(preferences.GetActiveProfileUuid());
    EXPECT_TRUE(preferences.GetUnsentSessionFeedback() && preferences.GetUnsentPlayerName());
    preferences.SetActiveProfileUuid("another-profile");
    EXPECT_FALSE(preferences.GetUnsentSessionFeedback() || preferences.GetUnsentPlayerName());
}

TEST_F(SessionFeedbackTest, TheQuestionChangesWheneverItCan) {
    const Ref<RandomTextSwitcher> switcher = Part("Feedback/Question")->Find<RandomTextSwitcher>();
    switcher->ShowRandomText();
    // The second of offset keeps the samples below away from the moment of a switch. After it,
    // eight samples three seconds apart must each differ from the one before.
    RunFor(1);
    for (int round = 0; round < 8; ++round) {
        const std::string before = TextOf("Feedback/Question");
        RunFor(3);
        EXPECT_NE(TextOf("Feedback/Question"), before);
    }
    // With two equal texts there is no different one to pick, so the switcher has to settle for
    // the same text.
    switcher->Initialize({"Same?", "Same?"});
    RunFor(7);
    EXPECT_EQ(TextOf("Feedback/Question"), "Same?");
}

TEST_F(SessionFeedbackTest, ASpokenAnswerIsSentAndUndoneWithoutItsPaleParts) {
    hand.Tap("Faces/Good");
    Await(spoken->AnimateIn());
    const Ref<SpeechDetectionController> speech = spoken->FindInChildren<SpeechDetectionController>();
    hand.Hover("SpokenFeedback/Talk");
    hand.Press();
    LearnerVoice::Say(*this, "en", "It was too fast for me.");
    hand.Release();
    WaitFor(speech->OnSpeechDetectionStopped);
    const std::string first = spoken->GetDetectionText();
    // The settled text ends in a space, so that the next piece can be appended directly.
    ASSERT_TRUE(first.ends_with(" "));
    EXPECT_EQ(Feedback(), (Texts{"1:", "1:" + first, "1:" + first}));

    // Raised by hand to get one settled piece followed by two preliminary ones. "Oops <b>" joins
    // the settled text with a space after it, while "It was" and "fun" form the pale tail "It was
    // fun".
    speech->OnSpeechDetected.Raise({.text = "Oops <b>"}, {});
    speech->OnPreliminarySpeechRecognized.Raise("It was");
    speech->OnPreliminarySpeechRecognizing.Raise("fun");
    const std::string settled = first + "Oops <b> ";
    EXPECT_EQ(TextOf("Heard"), settled + "It was fun");
    TextField& heard = *Part("Heard")->Find<TextField>();
    EXPECT_EQ(heard.PlainText(), heard.Text()) << "the learner's words are never read as tags";
    // The settled text ends in a space, so paleFrom - 2 is the ">" of "<b>", the last
    // full-strength character that can be seen, and paleFrom is the "I" of "It was". Pale means
    // 0xAA of 255, about two thirds of the field's own alpha.
    const int paleFrom = Utf16::Length(settled);
    EXPECT_EQ(heard.ColorOf(paleFrom - 2).a, heard.GetColor().a);
    EXPECT_NEAR(heard.ColorOf(paleFrom).a, heard.GetColor().a * 0xAA / 255.f, 1e-3);
    EXPECT_NEAR(heard.ColorOf(heard.CharacterCount() - 1).a, heard.GetColor().a * 0xAA / 255.f, 1e-3);
    RunFor(0.5);
    TakePicture("summary-spoken");
    // Undo takes off "Oops <b> " together with the pale tail and sends what is left, the first
    // sentence. Confirm then hands over that same text, without the pale words.
    hand.Tap("Undo");
    EXPECT_EQ(Feedback().back(), "1:" + first);

    std::string confirmed;
    Listen(spoken->OnConfirmMessage, [&](const std::string& text) { confirmed = text; });
    hand.Tap("SpokenFeedback/Confirm");
    EXPECT_EQ(confirmed, first);
    spoken->AnimateOut(0.1f, 0.1f);
    EXPECT_EQ(capture, (Texts{"started", "ended"}));
}

TEST_F(SessionFeedbackTest, TheSpokenPanelStaysHiddenWhenItFailsOrIsClosedEarly) {
    Game().PreferencesManager->SetSelectedOriginLanguage("xx");
    // No panel can open for the language "xx", and Await passes the error on. Closing after such a
    // failure must raise neither event.
    EXPECT_ANY_THROW(Await(spoken->AnimateIn()));
    spoken->AnimateOut(0.1f, 0.1f);
    EXPECT_TRUE(capture.empty());

    Game().PreferencesManager->SetSelectedOriginLanguage("en");
    // Not awaited, so that the closing 0.2 seconds later meets the opening halfway. The panel
    // reports "ended" without having reported "started".
    spoken->AnimateIn();
    RunFor(0.2);
    spoken->AnimateOut(0.1f, 0.1f);
    // Time for the interrupted opening to show the card or switch detection on, had it not been
    // stopped.
    RunFor(1);
    EXPECT_EQ(capture, Texts{"ended"});
    EXPECT_FALSE(Sees("SpokenFeedback/Card"));
    EXPECT_FALSE(spoken->FindInChildren<SpeechDetectionController>()->enableSpeechDetection);
}

}  // namespace
}  // namespace Velquor
