/*
 * Drives push-to-talk from key or event to recognized text and checks which events the speech
 * controllers raise, in what order, what reaches the server and which errors are shown.
 * ListenerTest notes the events by name; one derived fixture covers the conversation controller,
 * the other the feedback controller. A test starts the managers, initializes the controller,
 * starts the microphone, presses, and then compares Outcome. The server is either the local one or
 * a LoopbackServer that gives scripted replies.
 */
#include "app/managers/InfoManager.h"
#include "backend/NetworkManager.h"
#include "conversation/character/CharacterController.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/audio/events/SoundBanks.h"
#include "engine/core/Base64.h"
#include "engine/core/Pcm.h"
#include "services/localization/LocalizationManager.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "support/LoopbackServer.h"
#include "support/app/AppTest.h"
#include "support/app/LearnerVoice.h"
#include "ui/conversation/input/SpeechInputCancelUI.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* UPLOAD = "/conversation/speechToText";
constexpr const char* MICROPHONE_LOST = "The microphone was lost while recording";
constexpr const char* NO_MICROPHONE = "There is no microphone. Connect one to talk.";

/// Notes a controller's events by name.
template <class Controller>
class ListenerTest : public AppTest {
protected:
    // Subscribes right after the template is made, before the controller is initialized, so no
    // event of a press is missed. The list is in the order of arrival, whichever event it came
    // from.
    void Start(std::string_view templateName) {
        StartManagers();
        controller = Instantiate(templateName)->Find<Controller>();
        Note(controller->OnPushToTalkStopped, "released");
        Note(controller->OnPushToTalkPrevented, "prevented");
        Note(controller->OnSpeechDetected, "detected");
        Note(controller->OnSpeechNotRecognized, "not recognized");
        Note(controller->OnSpeechNoResult, "no result");
        Note(controller->OnSpeechCancelled, "cancelled");
        Note(controller->OnSpeechDetectionStopped, "stopped");
    }

    void Note(auto& event, std::string name) {
        // The name is copied into the listener, because the parameter is gone when the event
        // comes.
        Listen(event, [this, name] { events.push_back(name); });
    }

    // Returns at the moment of release, when the recording is not yet finished; Outcome gives it
    // time to end.
    void Press(double seconds) {
        SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);
        RunFor(seconds);
        SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Stop);
    }

    // Lets half a second pass, then empties the list, so each call sees only what happened since
    // the last one.
    std::vector<std::string> Outcome() {
        RunFor(0.5);
        return std::exchange(events, {});
    }

    LoopbackServer backend;
    Ref<Controller> controller;
    std::vector<std::string> events;
};

class ConversationListenerTest : public ListenerTest<SpeechDetectionControllerV2> {
protected:
    void StartAgainstScript() {
        // The address and the reply are in place before Start brings up the managers.
        options.server = backend.Url();
        backend.On(UPLOAD, {.body = R"({"Text":"Hola"})"});
        Start("speech/ConversationListener");
        controller->Initialize("conversation");
        controller->StartMicrophone();
    }
};

TEST_F(ConversationListenerTest, SpeechAtTheMicrophoneComesBackFromTheServerAsItsText) {
    UseLocalServer("home");
    Start("speech/ConversationListener");
    SignIn();
    NetworkManager& network = *Game().NetworkManager;
    // The server transcribes speech only for a conversation it knows, so one is built step by
    // step: session, missions, conversation. Its suggestion is then the sentence to speak.
    const auto session = Await(network.StartSession({.LevelId = 101}).Start()).Body;
    const std::string character = session.Characters.at(0).Character.Uuid;
    const int role = session.Characters.at(0).Role.Id;
    const auto missions = Await(network.DrawMissions({session.Session.Uuid, character, role}).Start()).Body.Missions;
    const std::string conversation =
        Await(network.StartConversation({session.Session.Uuid, character, role, missions.at(0).Id}).Start())
            .Body.ConversationUuid;
    const std::string answer =
        Await(network.SuggestionsForConversation({.ConversationUuid = conversation}).Start()).Body.Suggestion.Text;

    std::string heard;
    Listen(controller->OnSpeechDetected, [&](const SpeechToTextResult& result) { heard = result.Result.Text; });
    controller->Initialize(conversation);
    controller->StartMicrophone();
    LearnerVoice::SayWithTalkKey(*this, "es", answer);
    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
    EXPECT_EQ(heard, answer);
}

TEST_F(ConversationListenerTest, AShortCancelledOrInterruptedPressUploadsNothing) {
    StartAgainstScript();
    const auto cancelled = ElementsAre("released", "no result", "stopped", "cancelled");
    // A quarter of a second is too short to count as speech, so it ends like a cancel.
    Press(0.25);
    EXPECT_THAT(Outcome(), cancelled);

    Press(2);
    // Recording goes on for about 0.2 seconds after the release, so a cancel at 0.1 seconds still
    // comes before the upload.
    RunFor(0.1);
    SpeechInputCancelUI::OnCancel.Raise();
    EXPECT_THAT(Outcome(), cancelled);

    const auto isPlayerSpeaking = [] {
        return std::ranges::count(SoundBanks::RunningEvents(), "snapshot:/PlayerSpeaking") > 0;
    };
    SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);
    RunFor(2);
    EXPECT_TRUE(isPlayerSpeaking());
    // No release is raised here: the pause alone ends the recording, and "released" is still
    // reported.
    FrameLoop::SetPaused(true);
    EXPECT_THAT(Outcome(), cancelled);
    FrameLoop::SetPaused(false);
    RunFor(1);
    EXPECT_FALSE(isPlayerSpeaking()) << "the music stays ducked";
    EXPECT_TRUE(backend.Requests(UPLOAD).empty());
    EXPECT_TRUE(shownErrors.empty());
}

TEST_F(ConversationListenerTest, ADoubleReleaseUploadsOnceAndTheResultKeepsItsOwnTypeAndStart) {
    StartAgainstScript();
    SpeechToTextResult result;
    Listen(controller->OnSpeechDetected, [&](const SpeechToTextResult& detected) { result = detected; });
    controller->SetType(SpeechToTextType::GetCustomSuggestion);
    Press(1);
    RunFor(0.1);
    // This second release falls into the time in which the first is still being finished, and must
    // not start another upload.
    SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Stop);
    RunUntil([&] { return !controller->IsListening(); });
    // The recording is over but its result is not yet reported. Changing the type and pressing
    // again now shows whether the result takes its values from the recording or from the
    // controller's present state.
    controller->SetType(SpeechToTextType::SpeakInConversation);
    SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);

    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
    EXPECT_EQ(result.Type, SpeechToTextType::GetCustomSuggestion);
    // One second of holding and about 0.22 seconds after the release.
    EXPECT_NEAR(result.SpeechDetectionSessionTime, 1.22, 0.04);
    // A single matcher in ElementsAre also demands that there was exactly one upload.
    EXPECT_THAT(backend.Requests(UPLOAD),
                ElementsAre(testing::Field(&LoopbackServer::Request::body, HasSubstr("48000"))));
}

TEST_F(ConversationListenerTest, AFailureEndsThatRecordingAndTheNextOneWorks) {
    StartAgainstScript();
    ExpectError("SpeechDetector: Error while recording");
    const auto failed = ElementsAre("released", "no result", "stopped", "cancelled");
    controller->StopMicrophone();
    Press(1);
    EXPECT_THAT(Outcome(), failed);
    controller->StartMicrophone();
    // The microphone was started but is gone, which gives a different message from one that was
    // not started.
    Microphone::SetSimulatedConnected(false);
    Press(1);
    EXPECT_THAT(Outcome(), failed);
    EXPECT_THAT(shownErrors, ElementsAre("Unable to determine AudioFormat", NO_MICROPHONE));
    EXPECT_TRUE(backend.Requests(UPLOAD).empty());

    // Connecting it again is enough; the presses below work without another StartMicrophone.
    Microphone::SetSimulatedConnected(true);
    // Both replies have status 400, so the code in the body alone decides which event follows.
    // Neither ends with "cancelled", unlike a failed recording.
    for (const auto& [code, outcome] : {std::pair("SPEECH_TO_TEXT_NOT_RECOGNIZED", "not recognized"),
                                        std::pair("SPEECH_TO_TEXT_NO_RESULT", "no result")}) {
        backend.On(UPLOAD, {.status = 400, .body = ToJson(ErrorDetailsDto{code, ""})});
        Press(1);
        EXPECT_THAT(Outcome(), ElementsAre("released", outcome, "stopped"));
    }
}

TEST_F(ConversationListenerTest, TheDeviceMessagesSpeakTheInterfacesLanguage) {
    StartAgainstScript();
    ExpectError("SpeechDetector: Error while recording");
    const struct {
        const char* language;
        const char* none;
        const char* lost;
    } CASES[] = {
        {"en", NO_MICROPHONE, MICROPHONE_LOST},
        {"es", "No hay ningún micrófono. Conecta uno para hablar.", "Se perdió el micrófono durante la grabación"},
        {"ar", "لا يوجد ميكروفون. وصِّل ميكروفونًا لتتحدث.", "انقطع الميكروفون أثناء التسجيل"},
    };
    for (const auto& [language, none, lost] : CASES) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage(language)));
        Microphone::SetSimulatedConnected(false);
        // A press without a microphone gives the first message; losing it during the next press
        // gives the second.
        Press(1);
        Microphone::SetSimulatedConnected(true);
        SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);
        RunFor(1);
        Microphone::SetSimulatedConnected(false);
        RunFrames(2);
        SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Stop);
        Microphone::SetSimulatedConnected(true);
        // Lets the recording end and drops its events, since only the messages matter here.
        Outcome();
        EXPECT_THAT(std::exchange(shownErrors, {}), ElementsAre(none, lost));
    }
}

TEST_F(ConversationListenerTest, AMicrophoneLostDuringARecordingEndsItAtOnceAsAFailure) {
    StartAgainstScript();
    ExpectError("SpeechDetector: Error while recording");
    SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);
    RunFor(1);
    Microphone::SetSimulatedConnected(false);
    RunFrames(2);
    // Two frames are enough to notice the loss, although the key is still held.
    EXPECT_FALSE(controller->IsListening());
    EXPECT_THAT(Outcome(), ElementsAre("released", "no result", "stopped", "cancelled"));
    EXPECT_THAT(shownErrors, ElementsAre(MICROPHONE_LOST));

    SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Stop);
    Microphone::SetSimulatedConnected(true);
    EXPECT_THAT(Outcome(), testing::IsEmpty()) << "the late release ends nothing";
    EXPECT_TRUE(backend.Requests(UPLOAD).empty());
}

TEST_F(ConversationListenerTest, ABusyServerIsTriedAFewTimesAndThenEndsTheRecordingWithTheCallsFailureText) {
    StartAgainstScript();
    ExpectError("NetworkManager | OnError");
    backend.On(UPLOAD, {.status = 503,
                        .body = ToJson(ErrorDetailsDto{"SERVER_BUSY", "The server is busy."}),
                        .headers = {{"Retry-After", "5"}}});
    Press(1);
    // With 5 seconds asked between tries, the four waits between five requests take 20 seconds, so
    // 40 leave room for all of them.
    RunFor(40);
    EXPECT_THAT(Outcome(), ElementsAre("released", "no result", "stopped"));
    EXPECT_EQ(backend.Requests(UPLOAD).size(), 5);
    // The player sees the text that belongs to this call, not the message sent by the server.
    EXPECT_THAT(shownErrors, ElementsAre("Error during speech to text in conversation."));
}

TEST_F(ConversationListenerTest, TheOtherHandCannotEndAPressAndALongOneGetsOneNotice) {
    StartAgainstScript();
    hand.SetKey("RightPrimary", true);
    ExpectError("Detected attempt to start speech detection");
    // Pressing and letting go of the other hand's key is refused as a start and also must not end
    // the press that is held.
    hand.TapKey("LeftPrimary");
    // Moving the clock makes the press a long one. It goes on recording, and the notice comes
    // once, not again on later frames.
    Clock::Advance(200);
    RunFor(1);
    EXPECT_TRUE(controller->IsListening());
    EXPECT_EQ(InfoManager::infos.size(), 1u);
    hand.SetKey("RightPrimary", false);
    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
}

TEST_F(ConversationListenerTest, LoudnessIsAveragedOverTheLastFourGroupsOfBlocks) {
    AudioAnalyzerV2 analyzer;
    Vec2 reported;
    Listen(analyzer.OnLoudnessAnalyzed, [&](float loudness, float average) { reported = {loudness, average}; });
    for (const float level : {0.9f, 0.1f, 0.1f, 0.1f, 0.1f}) {
        // Five levels go in, so the group with 0.9 has dropped out by the end and the average is
        // 0.1; with it, (0.9 + 4 * 0.1) / 5 would be 0.26.
        for (int block = 0; block < 241; ++block) analyzer.Analyze(std::array{level}, {48000, 1});
    }
    // Two channels make one full frame of 0.2 and -0.4, whose mean magnitude is 0.3. The odd
    // sample after it is left out, and the next block, shorter than a frame, changes nothing.
    analyzer.Analyze(std::array{0.2f, -0.4f, 1.f}, {48000, 2});
    analyzer.Analyze(std::array{1.f}, {48000, 2});
    EXPECT_NEAR(reported.x, 0.3f, 1e-6);
    EXPECT_NEAR(reported.y, 0.1f, 1e-6);
}

class FeedbackListenerTest : public ListenerTest<SpeechDetectionController> {
protected:
    void StartInEnglish() {
        Start("speech/FeedbackListener");
        controller->Initialize("en");
        controller->StartMicrophone();
        Listen(controller->OnSpeechDetected, [this](const auto& detection, const auto&) { result = detection; });
    }

    // The two large numbers are the silence before the speech and its length in ten-millionths of
    // a second: 1 and 1.5 seconds, as the ring test reads them back.
    static LoopbackServer::Reply Heard(std::string text, float confidence) {
        return {.body = ToJson(CloudRecognitionResponseDto{
                    "Success", text, 10'000'000, 15'000'000, {{.Confidence = confidence, .Display = text}}})};
    }

    SpeechDetector::DetectionResult result;
};

TEST_F(FeedbackListenerTest, ASpokenPhraseComesBackFromTheServer) {
    UseLocalServer();
    StartInEnglish();
    controller->UpdatePhraseListOnSuggestionsShown({"that was a good lesson", "it was too fast for me"});
    LearnerVoice::SayWithTalkKey(*this, "en", "it was too fast for me");
    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
    EXPECT_EQ(result.text, "It was too fast for me.");
    // A language that is not supported is refused at once, not at the next press.
    EXPECT_THROW(controller->Initialize("xx"), std::runtime_error);
}

TEST_F(FeedbackListenerTest, TheNewestRepliesSteerRecognitionAndAReplyBeingSpokenRefusesPresses) {
    options.server = backend.Url();
    backend.On(CloudSpeech::RECOGNITION_PATH, Heard("ok", 0.9f));
    WriteAsset("templates/FeedbackAfterTalk.xml",
               R"(<Object name="FeedbackAfterTalk" template="speech/FeedbackListener">
        <SpeechDetectionController characterController="#Character"/>
        <Object name="Character" active="false"><CharacterController/></Object></Object>)");
    Start("FeedbackAfterTalk");
    controller->Initialize("en");
    controller->StartMicrophone();
    const auto character = controller->Self()->FindInChildren<CharacterController>(Inactive::Include);

    const std::string oldest = "one two three four";
    const std::string middle = "a b c d e f g h i j";
    const std::string newest = "s t u v w x y z";
    // The empty reply must not become a phrase. Of the others only the last two are sent, the
    // newest first.
    for (const std::string& reply : {oldest, std::string(), middle, newest})
        character->OnCharacterSpeakText.Raise(reply);
    character->OnCharacterStartSpeaking.Raise(
        {.Text = newest, .PlaybackInfo = SpeechPlaybackInfo{.LengthInSeconds = 4}});
    // The reply lasts 4 seconds. A press at 2 seconds is refused; the press, Outcome and the next
    // wait add 0.5 + 0.5 + 0.6, so at 3.6 seconds a press is taken although the reply has not
    // quite ended.
    RunFor(2);
    Press(0.5);
    EXPECT_THAT(Outcome(), ElementsAre("prevented"));
    RunFor(0.6);
    Press(1);
    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
    EXPECT_THAT(FromJson<CloudRecognitionDto>(backend.Requests().back().body)->Phrases, ElementsAre(newest, middle));

    // A reply that is only being repeated does not hold back a press, even right at its start.
    character->OnCharacterStartSpeaking.Raise(
        {.Text = newest, .IsRepeating = true, .PlaybackInfo = SpeechPlaybackInfo{.LengthInSeconds = 4}});
    Press(1);
    EXPECT_THAT(Outcome(), ElementsAre("released", "detected", "stopped"));
}

TEST_F(FeedbackListenerTest, NoSoundIsLostAtTheRingsEndAndTimesCountFromEachPress) {
    options.server = backend.Url();
    backend.On(CloudSpeech::RECOGNITION_PATH, Heard("ok?", 0.85f));
    StartInEnglish();
    // The second round shows that the times start again at each press instead of adding up.
    for (int press = 0; press < 2; ++press) {
        Microphone::Feed(std::vector<float>(3 * 16000, 1.5f), 16000);
        Press(3.8);
        // Pressing right after the release comes while the recording is still being finished, so
        // "prevented" is noted before "released".
        SpeechInputUI::OnPushToTalkChange.Raise(PushToTalkChange::Start);
        EXPECT_THAT(Outcome(), ElementsAre("prevented", "released", "detected", "stopped"));
        EXPECT_EQ(result.text, "Ok?");
        EXPECT_EQ(result.confidence, 85);
        EXPECT_NEAR(result.durationSpeech, 1.5, 1e-4);
        EXPECT_NEAR(result.durationInitialSilence, 1, 0.1);
    }
    const auto sent = FromJson<CloudRecognitionDto>(backend.Requests().back().body);
    const std::vector<float> samples = Pcm::ToSamples(*Base64::Decode(sent->AudioBase64));
    // The samples of 1.5 are cut to full scale, so they stand out. All 3 seconds at 16000 Hz,
    // 48000 samples, must arrive, give or take 50.
    EXPECT_NEAR(std::ranges::count_if(samples, [](float sample) { return sample > 0.99f; }), 3 * 16000, 50);
}

TEST_F(FeedbackListenerTest, DoubtSilenceAndARefusalEachEndTheAttemptOnce) {
    options.server = backend.Url();
    StartInEnglish();
    // A confidence of 0.6 is too low to count as recognized, while 0.85 passes in the test above.
    // The busy reply ends the attempt within Outcome's half second, so its 5 seconds are not
    // waited for.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {Heard("maybe", 0.6f), "not recognized"},
        {{.body = R"({"RecognitionStatus":"InitialSilenceTimeout"})"}, "no result"},
        {{.status = 403, .body = ToJson(ErrorDetailsDto{"KEY", "Wrong key"})}, "no result"},
        {{.status = 503, .body = ToJson(ErrorDetailsDto{"SERVER_BUSY", "Busy"}), .headers = {{"Retry-After", "5"}}},
         "no result"},
    };
    for (const auto& [reply, outcome] : cases) {
        backend.On(CloudSpeech::RECOGNITION_PATH, reply);
        Press(1);
        EXPECT_THAT(Outcome(), ElementsAre("released", outcome, "stopped"));
    }
    // Only the two refusals show an error, in the server's words; doubt and silence show none.
    EXPECT_THAT(shownErrors, ElementsAre("Wrong key", "Busy"));
}

}  // namespace
}  // namespace Velquor
