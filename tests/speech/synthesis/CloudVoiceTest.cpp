/*
 * Runs lines through the speaker's cloud voice against a loopback server and checks the markup,
 * headers and rates it sends, its retries, and lines that cannot be played. The fixture sets the
 * key and the reply before it starts the speaker. Tests that provoke a failure then replace the
 * reply or take away something the line needs.
 */
#include "engine/text/TextField.h"
#include "speech/synthesis/AzureVoiceSpeechSynthesizer.h"
#include "speech/synthesis/SpeakerTest.h"

namespace Velquor {
namespace {

using namespace Tones;
using CloudSpeech::SYNTHESIS_PATH;
using testing::AllOf;
using testing::HasSubstr;

class CloudVoiceTest : public SpeakerTest {
protected:
    CloudVoiceTest() {
        setenv("VELQUOR_SPEECH_KEY", "sesame", 1);
        loopback.On(SYNTHESIS_PATH, sound);
        Start("speech/CoachVoice");
        speaker->InitializeVoiceAzure("en", "en-US", "en-US-Guide");
    }

    const LoopbackServer::Reply sound{
        .body = ToJson(CloudSynthesisResponseDto{PcmBase64(Sine(220, 1, 0.5f, CloudSpeech::SYNTHESIS_SAMPLE_RATE))})};
};

TEST(SsmlTest, TurnsAsidesIntoPausesAndEscapesTheRest) {
    const struct {
        const char* text;
        int pausesMs;
        const char* markup;
    } cases[] = {
        {"Hi there", 200, "Hi<break time='200ms' />there<break time='200ms' />"},
        {"(laughs) Sure :)", 0, "<break time='600ms' /> Sure <break time='600ms' />"},
        {"*big smile*", 50, "<break time='600ms' /><break time='50ms' />"},
        {"R&D <break/>)\x01it's", 0, "R&amp;D &lt;break/&gt;) it's"},
    };
    for (const auto& [text, pausesMs, markup] : cases) {
        // Apostrophes are escaped in the two attributes, which are themselves quoted with them,
        // but stay as they are in the text.
        EXPECT_THAT(AzureVoiceSpeechSynthesizer::GenerateSSML(text, "en'<", "a'&b", 0, 0, pausesMs),
                    AllOf(HasSubstr(fmt::format("  {}\n", markup)), HasSubstr("xml:lang='en&apos;&lt;'"),
                          HasSubstr("name='a&apos;&amp;b'")));
    }
}

TEST_F(CloudVoiceTest, SpeaksWithTheKeyAndPercentagesAndIsHeardToItsEnd) {
    Speak({.text = "Hello", .pitch = 1.1f, .rate = 1.3f});
    EXPECT_THAT(events, Played());
    EXPECT_NEAR(SoundingSeconds(Heard()), 1, 0.002);
    EXPECT_NEAR(Pitch(Slice(Heard(), 0.1, 0.9)), 220, 0.5);
    Speak({.text = "Hello", .rate = 0.5f});

    const auto requests = loopback.Requests(SYNTHESIS_PATH);
    // A factor is sent as its distance from 1: 1.3 gives 30% and 1.1 gives 10%. Slowing does not
    // follow that sum, as 0.5 gives -35% and not -50%. A pitch left out gives 0%.
    EXPECT_THAT(requests.at(0).body, HasSubstr("rate='30%' pitch='10%'"));
    EXPECT_THAT(requests.at(1).body, HasSubstr("rate='-35%' pitch='0%'"));
    EXPECT_EQ(requests[0].Header(CloudSpeech::KEY_HEADER), "sesame");
    EXPECT_EQ(CountInLog("sesame"), 0);
    EXPECT_TRUE(loopback.Requests(LISTEN_PATH).empty()) << "the coach is not listening practice";
}

TEST_F(CloudVoiceTest, NothingIsSynthesisingOnceThePlaybackIsAnnounced) {
    std::vector<bool> isSynthesizing;
    // The state is read inside the callback, since after Speak has returned it would say nothing
    // about that moment.
    Listen(speaker->OnSpeechPlaybackStarted,
           [&](const SpeechPlaybackInfo&) { isSynthesizing.push_back(speaker->IsSynthesizing()); });
    Speak({.text = "Hello"});
    EXPECT_THAT(isSynthesizing, testing::ElementsAre(false));
    EXPECT_EQ(std::ranges::count(events, "synthesised"), 1);
    EXPECT_EQ(CountInLog("[Speech] playSound result=OK, busValid=True, channelValid=True, lenMs="), 1);
}

TEST_F(CloudVoiceTest, TriesSevenTimesAndTheNextLineWorks) {
    ExpectError("Azure");
    const struct {
        LoopbackServer::Reply reply;
        size_t shown;
        double seconds;
    } cases[] = {
        {{.status = 403, .body = R"({"ErrorMessage":"Wrong key"})"}, 7, 1},
        {{.status = 408, .body = R"({"ErrorMessage":"Timeout"})"}, 1, 16.5},
        {{.body = R"({"AudioBase64":"?"})"}, 7, 1},
        {{.body = "{}"}, 0, 20.5},
    };
    for (const auto& [reply, shown, seconds] : cases) {
        SCOPED_TRACE(reply.body);
        loopback.On(SYNTHESIS_PATH, reply);
        shownErrors.clear();
        const double before = Clock::UnscaledTime();
        Speak({.text = "Hello"});
        EXPECT_THAT(events, Failed());
        EXPECT_EQ(shownErrors.size(), shown);
        // Allows up to 0.6 seconds on top of the listed time, so 16.5 means 16.5 to 17.1.
        EXPECT_NEAR(Clock::UnscaledTime() - before, seconds + 0.3, 0.3);
    }
    EXPECT_EQ(loopback.Requests(SYNTHESIS_PATH).size(), 7 * std::size(cases));

    // One failed attempt followed by sound must still end as a played line.
    loopback.OnEach(SYNTHESIS_PATH, {cases[1].reply, sound});
    Speak({.text = "Hello"});
    EXPECT_THAT(events, Played());
}

TEST_F(CloudVoiceTest, ALineWhoseFieldIsGoneIsSkipped) {
    ExpectError("Playback never started");
    const Ref<TextField> field = Object::Create("Label")->Add<TextField>();
    Speak({.text = "Hello", .textField = field});
    EXPECT_EQ(playback.TextField, field);

    field->Self()->SetActive(false);
    Speak({.text = "Hello", .textField = field});
    EXPECT_THAT(events, Failed());
    field->Self()->Destroy();
    Speak({.text = "Hello", .textField = field});
    EXPECT_THAT(events, Failed());
    EXPECT_TRUE(Heard().empty());
}

TEST_F(CloudVoiceTest, ASpeakerWithoutAVoiceFinishesAfterTheCallHasReturned) {
    ExpectError("Azure");
    speaker->InitializeVoiceAzure("en", "", "");
    const UtteranceId id = speaker->QueueSpeech({.text = "Hello"});
    // The failure is held back until QueueSpeech has returned, so the caller has the id before an
    // event can concern it.
    EXPECT_TRUE(events.empty());
    Await(speaker->WhenFinished(id));
    EXPECT_THAT(events, Failed());
}

TEST_F(CloudVoiceTest, ASpeakerMayBeDestroyedWhileItWaitsForTheService) {
    speaker->QueueSpeech({.text = "Hello"});
    speaker->Self()->DestroyNow();
    // The request was still open when the speaker went; this second gives a late reply time to
    // arrive without causing an event or a sound.
    RunFor(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace Velquor
