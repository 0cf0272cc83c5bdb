/*
 * Checks how lines of JSON become numbered audio packets, first in the decoder alone and then
 * through the network manager against a loopback server. The decoder takes text in pieces and
 * sorts finished lines into packets, records, failed and skipped ones. The network tests collect
 * packet numbers through a callback during the download and compare them with the records of the
 * awaited response. Packets of an attempt that later fails still reach the callback, but its
 * records do not reach the response.
 */
#include <semaphore>

#include "backend/BackendTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PATH = "/text-to-speech/v2/stream/with-timestamps";
/// The bytes 00 80 FF 7F 01: the lowest sample, the highest, and half of another.
const std::string PCM_LINE =
    R"({"audio_base64":"AID/fwE=","codec":0,"sample_rate":16000,"alignment":{"characters":["ñ","語"]}})"
    "\n";
const std::string OPUS_LINE = R"( {"audio_base64":"T2dnUw==","codec":1,"sample_rate":48000})"
                              "\r\n";

// The odd fifth byte of the PCM line yields no sample, and the last record gives no packet because
// its line break has not come. Some cuts fall inside "ñ" or "語", so text must be joined by bytes
// before it is read.
TEST(SpeechStreamDecoder, GivesTheSamePacketsWhereverTheStreamIsCut) {
    const std::string stream = PCM_LINE + "\n" + OPUS_LINE + R"({"audio_base64":"AAAA"})";
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        SpeechStreamDecoder decoder;
        auto packets = decoder.Feed(stream.substr(0, cut)).packets;
        std::ranges::move(decoder.Feed(stream.substr(cut)).packets, std::back_inserter(packets));

        ASSERT_EQ(packets.size(), 2) << cut;
        EXPECT_THAT(packets[0].DecodedSamples, ElementsAre(-1, 32767.0f / 32768));
        EXPECT_THAT(packets[0].Transcript.characters, ElementsAre("ñ", "語"));
        EXPECT_THAT(packets[1].AudioBytes, ElementsAre('O', 'g', 'g', 'S'));
        EXPECT_THAT(packets[1].DecodedSamples, IsEmpty());
        EXPECT_TRUE(packets[0].IsFirst && !packets[1].IsFirst);
    }
}

TEST(SpeechStreamDecoder, PassesOverBadLinesAndKeepsEveryRecordThatReads) {
    const std::string longLine = "data: " + std::string(300, 'x');
    const auto output = SpeechStreamDecoder().Feed(
        longLine + "\n{\"open\":1\n{\"codec\":[]}\n{\"audio_base64\":\"!!\"}\n" + "{\"sample_rate\":1}\n" + PCM_LINE);
    EXPECT_THAT(output.skipped, ElementsAre(longLine, "{\"open\":1"));
    // The three are the list as codec, the unreadable base64 and the record without audio. None of
    // them uses up a packet number, so the good line still gets 0.
    EXPECT_EQ(output.failed.size(), 3);
    // Of the lines that are JSON objects, only the one that does not read as a record is left out.
    EXPECT_EQ(output.records.size(), 3);
    ASSERT_EQ(output.packets.size(), 1);
    EXPECT_EQ(output.packets[0].PacketNumber, 0);
}

struct StreamedSpeechTest : BackendTest {
    auto Speak(const Lifetime& listener) {
        const auto keepNumber = [this](const SpeechPacket& packet) { numbers.push_back(packet.PacketNumber); };
        return network->TextToSpeechStreamed({.Text = "Hola"}, listener, keepNumber).Start();
    }

    std::vector<int> numbers;
};

TEST_F(StreamedSpeechTest, PacketsArriveDuringTheDownloadAndAllBeforeTheResponse) {
    waitsForOutsideWork = false;
    const auto firstHeard = std::make_shared<std::binary_semaphore>(0);
    // The second chunk waits until a packet was heard, so delivery cannot depend on the end of the
    // download. The limit of 20 seconds turns a hang into a failure.
    const auto holdBack = [firstHeard](size_t index) {
        return index == 0 || firstHeard->try_acquire_for(std::chrono::seconds(20));
    };
    server.On(PATH,
              {.chunks = {PCM_LINE + OPUS_LINE.substr(0, 9), OPUS_LINE.substr(9) + PCM_LINE}, .beforeChunk = holdBack});

    const auto call = Speak(*this);
    ASSERT_TRUE(RunUntil([&] { return !numbers.empty(); }));
    EXPECT_FALSE(call.IsDone());
    firstHeard->release();

    EXPECT_EQ(Await(call).Body.size(), 3);
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2));
    EXPECT_EQ(server.Requests().at(0).body,
              R"({"Text":"Hola","LanguageCode":"","VoiceId":"","Codec":0,"VoiceRate":0,"ExtraPausesMs":0})");
}

TEST_F(StreamedSpeechTest, ARetryBeginsAfreshAndAListenerThatIsGoneHearsNothing) {
    server.OnEach(PATH, {{.status = 500, .body = PCM_LINE}, {.body = PCM_LINE + PCM_LINE}});
    EXPECT_EQ(Await(Speak(*this)).Body.size(), 2);
    EXPECT_THAT(numbers, ElementsAre(0, 0, 1));

    // The temporary Lifetime ends with this statement, before the reply is awaited: the records
    // still come, but no number is added.
    const auto call = Speak(Lifetime());
    EXPECT_EQ(Await(call).Body.size(), 2);
    EXPECT_EQ(numbers.size(), 3);
}

TEST_F(StreamedSpeechTest, BrokenStreamsFailWithoutDetailsOrRecords) {
    ExpectError("NetworkManager | OnError");
    const LoopbackServer::Reply replies[] = {
        {.chunks = {PCM_LINE, PCM_LINE}, .beforeChunk = [](size_t index) { return index == 0; }},
        {.body = "<html>\n"},
        Refusal(500, "BROKEN"),
    };
    for (const auto& reply : replies) {
        server.On(PATH, reply);
        const auto response = Await(Speak(*this));
        EXPECT_TRUE(response.HasError() && !response.ErrorDetails && response.Body.empty());
    }
    // One request for the stream that breaks off, one for the HTML and two for the 500.
    EXPECT_EQ(server.Requests().size(), 4) << "only the 500 is retried, and only once";
    EXPECT_EQ(shown.size(), 3);
}

}  // namespace
}  // namespace Velquor
