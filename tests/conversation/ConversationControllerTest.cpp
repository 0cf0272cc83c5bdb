/*
 * Takes a conversation through its turns against scripted replies: the learner is heard, the
 * request goes out, the reply is held back or spoken, and the turn returns. The fixture enters the
 * conversation and records spoken lines, the loading state, failures and finishes from the
 * controller's events. Tests either speak through the recogniser or raise a detected sentence
 * directly, and then check these records together with the calls that were sent. Replies are
 * usually edited, delayed or refused before the request they concern, and many checks depend on
 * how much time has passed.
 */
#include "conversation/ConversationController.h"

#include "app/managers/CameraManager.h"
#include "app/managers/InfoManager.h"
#include "cityhome/CityHomeState.h"
#include "conversation/ConversationManager.h"
#include "conversation/character/animation/CharacterAnimatorV2.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/LipSync.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "support/app/ConversationTest.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using SpeakReply = SpeakInConversationResponseV2Dto;

constexpr const char* SPEAK = "/conversation/speak";
constexpr const char* GOODBYE = "/conversation/requestGoodbye";
// FIRST_LINE is the latest line on entering, and SECOND_LINE is the reply to the first answer.
constexpr const char* FIRST_LINE = "¡Buenos días! ¿Qué quieres tomar?";
constexpr const char* SECOND_LINE = "Claro. ¿Pequeño o grande?";

class ConversationControllerTest : public ConversationTest {
protected:
    // The listeners are added after the conversation has been entered, so its opening line is not
    // among the recorded ones and a test starts with an empty list.
    void Enter() {
        EnterConversation();
        Listen(Conversation().CharacterController->OnCharacterSpeakText,
               [this](const std::string& text) { lines.push_back(text); });
        Listen(Conversation().OnSpeakInConversationLoadingChanged, [this](bool loading) { isLoading = loading; });
        Listen(Conversation().OnSpeakInConversationLoadingFailed, [this] { ++failures; });
        Listen(Conversation().OnConversationPrepareFinish, [this] { ++preparedFinishes; });
    }

    /// A turn that skips the recogniser, and so has no analysis.
    static void Hear(std::string text, float recordingSeconds = 0) {
        // The sentence always lasts 1500 ms, while the recording's length is given separately
        // because it is used for the hesitation.
        Conversation().SpeechDetectionController->OnSpeechDetected.Raise(
            {SpeechToTextType::SpeakInConversation, {.Text = std::move(text), .DurationMs = 1500}, recordingSeconds});
    }

    // To be called while a reply is loading; otherwise the wait is over at once and the result is
    // about 0.
    double SecondsUntilReply() {
        const double start = Clock::RealTime();
        WaitUntil([this] { return !isLoading; });
        return Clock::RealTime() - start;
    }

    void GiveFeedback() {
        // Marks the analysis as one with feedback. That matters for turns spoken with Say, as Hear
        // brings no analysis.
        EditReply<GetSpeechAnalysisResponseDto>("/conversation/getSpeechAnalysis",
                                                [](auto& reply) { reply.IndicateFeedback = true; });
    }

    std::vector<std::string> lines;
    bool isLoading = false;
    int failures = 0;
    int preparedFinishes = 0;
};

TEST_F(ConversationControllerTest, CharacterFacesTheLearnerAndMovesMouthAndHandsWhileSpeaking) {
    Enter();
    const AudioRecorder listener;
    const Ref<Object> body = Conversation().CharacterController->GetSceneObject();
    const Ref<Camera> camera = Game().CameraManager->GetActiveCameraMain();
    // Viewport coordinates run from 0 to 1, so the eye is expected near the middle across and
    // about two thirds along the height.
    const Vec3 eye = camera->WorldToViewportPoint(body->FindDeep("EyeLeft")->Position());
    EXPECT_NEAR(eye.x, 0.5f, 0.15f);
    EXPECT_NEAR(eye.y, 0.68f, 0.1f);
    EXPECT_EQ(body->Find<EyeGaze>()->target, camera->Self());

    // Not awaited, so that mouth and hands can be sampled below while the line is being spoken.
    Conversation().WaitForNextCharacterResponse();
    float widest = 0;
    bool hasGestured = false;
    WaitUntil([&] {
        // The mouth opens and closes with the speech, so the widest opening is kept instead of the
        // last one.
        widest = std::max(widest, body->Find<LipSync>()->Openness());
        hasGestured |= body->Find<CharacterAnimatorV2>()->GetCurrentTalkState() != CharacterAnimatorV2::TalkState::None;
        return !isLoading && !Conversation().CharacterController->IsSpeaking();
    });
    EXPECT_THAT(lines, ElementsAre(HasSubstr("¿Qué quieres tomar?")));
    EXPECT_GT(widest, 0.3f);
    EXPECT_TRUE(hasGestured);
    // With the line over, the mouth has to close again.
    EXPECT_LT(body->Find<LipSync>()->Openness(), 0.05f);

    EXPECT_EQ(body->Find<EyeGaze>()->affinity, 1);
    // The gaze holds on the learner fully just after speaking and has loosened to 0.2 after 25
    // quiet seconds.
    RunFor(25);
    EXPECT_FLOAT_EQ(body->Find<EyeGaze>()->affinity, 0.2f);
}

TEST_F(ConversationControllerTest, TheFaceKeepsItsPlaceOnThePhonesViewInAWindowOfAnyShapeAndAfterResizing) {
    Enter();
    const Ref<Object> eye = Conversation().CharacterController->GetSceneObject()->FindDeep("EyeLeft");
    const Ref<Camera> camera = Game().CameraManager->GetActiveCameraMain();
    const ScreenSize phone = Device::GetScreenSize();
    // Taken before the first resize, as the reference for every window that follows.
    const Vec2 onPhone = camera->WorldToViewportPoint(eye->Position());

    // The phone's view fitted to the window's height, in its middle, or its middle when the window is narrower.
    for (const ScreenSize window : {ScreenSize{1280, 800}, {1920, 1080}, {768, 1024}, {450, 1000}, phone}) {
        Device::SetScreenSize(window);
        RunFrames(1);
        const float scale = static_cast<float>(window.height) / static_cast<float>(phone.height);
        // The distance from the middle grows with the window's height and not its width. An eye
        // exactly in the middle, at 0.5, would be expected at x = 640 in a window 1280 wide,
        // whatever its height.
        const Vec2 expected(static_cast<float>(window.width) / 2 + (onPhone.x - 0.5f) * phone.width * scale,
                            onPhone.y * window.height);
        const Vec2 seen = camera->WorldToScreenPoint(eye->Position());
        // The last size in the list is the phone's own, so coming back to it must restore the
        // first picture.
        EXPECT_LT(glm::distance(seen, expected), 2) << window.width << "x" << window.height;
    }
}

TEST_F(ConversationControllerTest, FeedbackHoldsTheReplyBackUntilItIsReadOrSkipped) {
    GiveFeedback();
    Enter();
    Say(ANSWERS[0]);
    // A skip right after the sentence is turned down, and the reply still waits its 4 seconds.
    EXPECT_FALSE(Conversation().TrySkipGetFeedbackDelay());
    EXPECT_NEAR(SecondsUntilReply(), 4, 0.15);
    WaitForTurn();

    Say(ANSWERS[1]);
    // 1.5 seconds into the turn there is a delay to skip. The first call ends it and the second
    // finds nothing left, which its result tells.
    RunFor(1.5);
    EXPECT_TRUE(Conversation().TrySkipGetFeedbackDelay());
    EXPECT_FALSE(Conversation().TrySkipGetFeedbackDelay());
    EXPECT_LT(SecondsUntilReply(), 0.1);
    // Skipping also moves the stored end of the delay, so it no longer lies in the future.
    EXPECT_LE(Conversation().GetDelayForSpeechAnalysisUntil(), Clock::RealTime());
    EXPECT_THAT(lines, SizeIs(2));
}

TEST_F(ConversationControllerTest, FocusHoldsTheReplyAndARetryDropsIt) {
    Enter();
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(true);
    Hear(ANSWERS[0]);
    // Longer than the 4 seconds of the feedback delay, so it is the focus that still holds the
    // reply.
    RunFor(5);
    EXPECT_TRUE(isLoading);

    // The held reply is discarded before the focus is released, as releasing it would let the
    // reply be spoken.
    Conversation().DiscardUnprocessedSpeakInConversationResponse();
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(false);
    Await(Conversation().RetryResponse());
    RunFor(1);
    EXPECT_FALSE(isLoading);
    EXPECT_THAT(lines, IsEmpty());
    // The dropped reply must not remain as the latest one; the conversation stands where it stood
    // before the answer.
    EXPECT_EQ(Conversation().GetLatestCharacterResponse()->Text, FIRST_LINE);

    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(true);
    Hear(ANSWERS[0]);
    RunFor(2);
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(false);
    // A reply held by the focus follows half a second after the release, although it had been
    // waiting for 2 seconds.
    EXPECT_NEAR(SecondsUntilReply(), 0.5, 0.05);
    EXPECT_THAT(lines, ElementsAre(SECOND_LINE));
}

TEST_F(ConversationControllerTest, RetryDropsAReplyOnItsWayOrCutsOneShort) {
    Enter();
    Hear(ANSWERS[0]);
    Conversation().DiscardUnprocessedSpeakInConversationResponse();
    // The discarded request is still allowed to register the learner's message, and the retry
    // comes after that.
    WaitUntil([] { return Conversation().GetLatestPlayerMessageUuid().has_value(); });
    Await(Conversation().RetryResponse());
    EXPECT_THAT(lines, IsEmpty());

    Hear(ANSWERS[0]);
    // This time the retry meets a line that is already playing, which it has to stop.
    WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
    Await(Conversation().RetryResponse());
    RunFor(0.3);
    EXPECT_FALSE(Conversation().CharacterController->IsSpeaking());
    Hear(ANSWERS[0]);
    WaitForTurn();
    // One line is the one cut short and the other its repetition after the retry. The reply
    // dropped at the start left no trace.
    EXPECT_THAT(lines, ElementsAre(SECOND_LINE, SECOND_LINE));
}

TEST_F(ConversationControllerTest, UnrecognisedSpeechGetsAnotherExpressionUntilOneRepeats) {
    constexpr const char* REACT = "/conversation/reactToSpeechNotRecognized";
    Enter();
    // The replies name the expressions 1, 2, 1 and 3 in turn, the third repeating the first.
    for (const int id : {1, 2, 1, 3}) {
        EditReply<SpeechNotRecognizedResponseDto>(REACT, [id](auto& reply) { reply.ExpressionId = id; });
        Say("Pingüinos fotografían helicópteros amarillos");
        WaitForTurn();
    }
    std::vector<std::vector<int>> used;
    for (const auto& request : Sent<SpeechNotRecognizedDto>(REACT)) used.push_back(request.AlreadyUsedExpressionIds);
    // Each request lists the expressions used so far. After 1 and 2 the list is {1, 2}; when 1
    // comes again the list starts over with it alone, so the fourth request sends {1}.
    EXPECT_EQ(used, (std::vector<std::vector<int>>{{}, {1}, {1, 2}, {1}}));
    EXPECT_THAT(lines, SizeIs(4));
    // Such a line is not a message of the conversation, so it has no id, and the speak request is
    // never sent.
    EXPECT_FALSE(Conversation().GetLatestCharacterResponse()->MessageId);
    EXPECT_THAT(tap->Calls(SPEAK), IsEmpty());
}

TEST_F(ConversationControllerTest, HesitationLeavesOutTheRecordingAndIsNeverNegative) {
    Enter();
    RunFor(4.8);
    // About 5 seconds of the learner's turn have passed, 2 of them recording, which leaves 3 of
    // hesitation.
    Hear(ANSWERS[0], 2);
    WaitForTurn();
    // 30 seconds of recording are more than the time that has passed, so the difference would be
    // negative and is sent as 0.
    Hear(ANSWERS[1], 30);
    WaitForTurn();
    const auto turns = Sent<SpeakInConversationV2Dto>(SPEAK);
    ASSERT_THAT(turns, SizeIs(2));
    EXPECT_NEAR(turns[0].Delay, 3, 0.1);
    // The duration is the 1500 ms of speech in seconds, not the length of the recording.
    EXPECT_EQ(turns[0].Duration, 1.5f);
    EXPECT_EQ(turns[1].Delay, 0);
}

TEST_F(ConversationControllerTest, FailedCallsHandTheTurnBack) {
    Enter();
    Refuse(SPEAK);
    Hear(ANSWERS[0]);
    WaitForTurn();
    // The failed request is not repeated; the learner simply gets the turn again.
    EXPECT_THAT(tap->Calls(SPEAK), SizeIs(1));

    // The renewal fails, but nobody has to log in.
    Refuse("/conversation/wait", 401);
    Refuse("/auth/refreshAccessToken");
    Await(Conversation().WaitForNextCharacterResponse());
    // One failure for the refused sentence and one for the refused wait.
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(isLoading);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(ConversationControllerTest, ReplyBringsWarningEntitiesAndFamiliarityAndALateReactionIsDropped) {
    EditReply<SpeakReply>(SPEAK, [](SpeakReply& reply) {
        reply.HasViolatedPolicy = true;
        reply.Context.NewlyRecognizedEntities = {"Madrid"};
        reply.FamiliarityUpdates = {{.Text = "café"}};
    });
    // Three seconds are enough for the reply itself to arrive before the reaction that should have
    // preceded it.
    tap->Delay("/conversation/reactToSpeak", 3);
    Enter();
    std::set<std::string> entities;
    Listen(Conversation().OnContextEntitiesChanged, [&](const auto& known) { entities = known; });
    Listen(Conversation().OnReactToSpeak, [] { ADD_FAILURE() << "The reaction is late"; });

    Hear(ANSWERS[0]);
    WaitFor(Conversation().OnFamiliarityUpdates);
    const double shownAt = Clock::RealTime();
    WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
    // The familiarity is shown at least 1.75 seconds before the character begins, so it can be
    // seen before the line.
    EXPECT_GE(Clock::RealTime() - shownAt, 1.75);
    EXPECT_THAT(entities, testing::AllOf(SizeIs(2), testing::Contains("Madrid")));
    EXPECT_THAT(InfoManager::infos.back().Message, HasSubstr("friendly"));
    // Waits until the late reaction has really come. Ending earlier would never give the listener
    // above a chance to fail.
    WaitUntil([this] { return CountInLog("came too late") == 1; });
}

TEST_F(ConversationControllerTest, SuspensionIsShownAndThenEndsTheSession) {
    Enter();
    tap->Refuse(SPEAK, 403, ErrorDetailsDto::ERROR_USER_TEMPORARILY_SUSPENDED);
    Hear(ANSWERS[0]);
    // The message stays up for more than 5 seconds with the session still open, and only then does
    // the game go home.
    RunFor(5.5);
    EXPECT_THAT(shownErrors, ElementsAre(HasSubstr("paused")));
    EXPECT_THAT(tap->Calls("/conversation/exit"), IsEmpty());
    WaitForState("CityHomeState", 2);
}

TEST_F(ConversationControllerTest, GoodbyeCutsALineShortAndFinishesAfterItsOwn) {
    Enter();
    Hear(ANSWERS[0]);
    // The listener for finished lines is added while the first line is playing, so an end reported
    // for it would be recorded too.
    WaitFor(Conversation().CharacterController->OnCharacterSpeakText);
    std::vector<std::string> finished;
    Listen(Conversation().CharacterController->OnCharacterFinishSpeaking,
           [&](const auto& line) { finished.push_back(line.Text); });

    Conversation().RequestGoodbyeFromCharacter();
    WaitFor(Conversation().OnConversationWillPrepareFinish);
    ASSERT_THAT(lines, SizeIs(2));
    // The line that was cut short reports no end; the goodbye, second among the spoken lines, is
    // the one that does.
    EXPECT_THAT(finished, ElementsAre(lines[1]));
    RunFor(3);
    EXPECT_EQ(preparedFinishes, 1);
}

TEST_F(ConversationControllerTest, FailedGoodbyeFinishesAfterTheLineThatIsPlaying) {
    Refuse(GOODBYE);
    Enter();
    Hear(ANSWERS[0]);
    WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
    Await(Conversation().RequestGoodbyeFromCharacter());
    // One second on, the line is still playing and the end must wait for it, even though the
    // goodbye has already failed.
    RunFor(1);
    EXPECT_EQ(preparedFinishes, 0);
    RunFor(8);
    EXPECT_EQ(preparedFinishes, 1);
    EXPECT_FALSE(isLoading);
}

TEST_F(ConversationControllerTest, FinishedReplyWithoutALineStillOffersTheEnd) {
    EditReply<SpeakReply>(SPEAK, [](SpeakReply& reply) {
        // With no text there is no spoken line whose end could trigger the finish, so it has to
        // come without one.
        reply.Text.reset();
        reply.ConversationFinished = true;
    });
    // The relationship change is refused as well, and that must not keep the end from being
    // offered.
    Refuse("/session/getSessionRelationshipChange");
    Enter();
    Hear(ANSWERS[0]);
    RunFor(2);
    EXPECT_EQ(preparedFinishes, 1);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(ConversationControllerTest, ContinuingAFinishedConversationOffersTheEnd) {
    EditReply<ContinueConversationResponseDto>("/conversation/continue", [](auto& reply) {
        reply.FirstMessage.reset();
        reply.ConversationFinished = true;
    });
    ContinueSession();
    WaitFor(ConversationManager::OnActiveConversationChanged);
    // At the first change no conversation is active yet; the id is set by the time the finish is
    // offered.
    EXPECT_EQ(Game().ConversationManager->GetActiveConversationUuid(), std::nullopt);
    WaitFor(Conversation().OnConversationPrepareFinish, 3);
    EXPECT_EQ(Game().ConversationManager->GetActiveConversationUuid(), "open-conversation");
}

TEST_F(ConversationControllerTest, LeavingInTheMiddleOfATurnSendsEverythingOnceAndStopsTheMicrophone) {
    Enter();
    Hear(ANSWERS[0]);
    RunFor(0.5);
    // Read just before leaving, because the duration sent must be the one at that moment and not
    // at the later arrival home.
    const int seconds = Session().GetCurrentSessionDurationSeconds();
    Conversation().ExitConversation();
    // The repeated exit and the session's own notice describe the same departure, so one exit and
    // one discard may be sent.
    Conversation().ExitConversation();
    Session().OnSessionExited();
    WaitForState("CityHomeState");
    RunFor(3);

    const auto exits = Sent<ExitConversationDto>("/conversation/exit");
    ASSERT_THAT(exits, SizeIs(1));
    EXPECT_EQ(exits[0].ConversationUuid, "open-conversation");
    EXPECT_EQ(exits[0].ConversationDurationSeconds, seconds);
    EXPECT_THAT(tap->Calls("/session/discard"), SizeIs(1));
    EXPECT_THAT(tap->Calls(SPEAK), SizeIs(1));
    // The sentence was sent before leaving, but its reply must not be spoken afterwards.
    EXPECT_THAT(lines, IsEmpty());
    // A listener left behind would keep receiving sound after the conversation is over.
    EXPECT_FALSE(Microphone::OnBlock.HasListeners());
    EXPECT_EQ(Game().ConversationManager->GetActiveConversationUuid(), "");
}

TEST_F(ConversationControllerTest, AFailedContinuationKeepsTheSessionForTheHomeToOfferAgain) {
    int offers = 0;
    Listen(CityHomeState::OnViewSessionToContinue, [&] { ++offers; });
    Refuse("/conversation/continue");
    ContinueSession();
    WaitForState("CityHomeState");
    WaitUntil([&] { return offers == 1; });
    // Neither an exit nor a discard may be sent, as either would end the session that the home is
    // offering again.
    EXPECT_THAT(tap->Calls("/conversation/exit"), IsEmpty());
    EXPECT_THAT(tap->Calls("/session/discard"), IsEmpty());
    EXPECT_FALSE(IsCovered());

    // With the call working again, the same session can be continued, which shows that it was
    // kept.
    tap->Restore("/conversation/continue");
    ContinueSession();
    WaitForTurn();
    EXPECT_EQ(Game().ConversationManager->GetActiveConversationUuid(), "open-conversation");
}

}  // namespace
}  // namespace Velquor
