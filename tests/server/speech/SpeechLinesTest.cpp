#include <fmt/format.h>
#include <httplib.h>

#include <functional>
#include <thread>

#include "engine/core/Base64.h"
#include "records/ErrorDetailsDto.h"
#include "records/speech/CloudSpeech.h"
#include "records/wire/Wire.h"
#include "server/content/Content.h"
#include "server/speech/Audio.h"
#include "server/speech/Synthesizer.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

/// What the server holds in its line: one at work and three waiting.
constexpr int PLACES = 4;
constexpr int BURST = 12;
/// What the line of syntheses holds.
constexpr int SYNTHESIS_PLACES = 8;

struct Reply {
    int status = 0;
    std::string retryAfter;
    std::string code;
    /// In the order of arrival.
    int order = 0;
};

/// Posts one request of a burst and reads its reply, waiting as long as the slowest work takes.
Reply Post(const LocalServer& server, const char* path, const std::string& body, const char* type) {
    httplib::Client client(server.Address());
    client.set_read_timeout(std::chrono::seconds(60));
    Reply reply;
    const auto result = client.Post(path, body, type);
    if (!result) return reply;
    reply.status = result->status;
    reply.retryAfter = result->get_header_value("Retry-After");
    if (const auto error = FromJson<ErrorDetailsDto>(result->body)) reply.code = error->ErrorCode;
    return reply;
}

/// Requests sent all at once, each from a thread of its own; `onReply` runs on that thread once its reply has come.
/// The senders are joined when `senders` is cleared or the burst ends.
struct Burst {
    std::vector<Reply> replies;
    std::vector<std::jthread> senders;
};

Burst SendBurst(const LocalServer& server, int count, const char* path, const std::string& body, const char* type,
                std::function<void(Reply&)> onReply) {
    Burst burst{std::vector<Reply>(count), {}};
    for (Reply& reply : burst.replies) {
        burst.senders.emplace_back([&server, &reply, path, &body, type, onReply] {
            reply = Post(server, path, body, type);
            onReply(reply);
        });
    }
    return burst;
}

/// A request that the line had no room for is told so at once, and when to try again.
void ExpectTurnedAway(const Reply& reply) {
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.code, "SERVER_BUSY");
    EXPECT_EQ(reply.retryAfter, "5");
}

/// As many recordings as the line has places, each coming a byte at a time, one each pause, until `isOver`.
std::vector<std::jthread> DribbleRecordings(const LocalServer& server, const std::atomic<bool>& isOver,
                                            std::chrono::milliseconds pause) {
    std::vector<std::jthread> holders;
    for (int count = 0; count < PLACES; ++count) {
        holders.emplace_back([&server, &isOver, pause] {
            httplib::Client slow(server.Address());
            slow.Post(
                CloudSpeech::RECOGNITION_PATH, 100'000,
                [&](size_t, size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(pause);
                    return !isOver && sink.write(" ", 1);
                },
                "application/json");
        });
    }
    return holders;
}

TEST(ServerRecognitionLine, ABurstBeyondTheFewThatWaitIsTurnedAwayAtOnceAndTheServerHearsAgainAfterIt) {
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    const Content content = Content::Load();
    const Synthesizer synthesizer{content.glossary.Readings()};
    const Audio spoken = synthesizer.Speak("Me gusta mucho, muchas gracias por el café", {"es", "Ash"}).audio;
    const std::string body = ToJson(CloudRecognitionDto{
        "es-ES", {"Me gusta mucho."}, Base64::Encode(spoken.Resampled(CloudSpeech::RECOGNITION_SAMPLE_RATE).ToPcm())});

    std::atomic<int> arrivals = 0;
    auto [replies, senders] = SendBurst(server, BURST, CloudSpeech::RECOGNITION_PATH, body, "application/json",
                                        [&](Reply& reply) { reply.order = arrivals++; });
    senders.clear();

    int heard = 0;
    int firstHeard = BURST;
    int lastTurnedAway = -1;
    for (const Reply& reply : replies) {
        if (reply.status == 200) {
            ++heard;
            firstHeard = std::min(firstHeard, reply.order);
        } else {
            ExpectTurnedAway(reply);
            lastTurnedAway = std::max(lastTurnedAway, reply.order);
        }
    }
    EXPECT_EQ(heard, PLACES);
    // Those turned away did not wait for any of the others.
    EXPECT_LT(lastTurnedAway, firstHeard);
    httplib::Client after(server.Address());
    after.set_read_timeout(std::chrono::seconds(60));
    const auto heardAfter = after.Post(CloudSpeech::RECOGNITION_PATH, body, "application/json");
    ASSERT_TRUE(heardAfter) << httplib::to_string(heardAfter.error());
    EXPECT_EQ(heardAfter->status, 200);
}

TEST(ServerRecognitionLine, SendersWhoseBodiesHaveNotComeHoldNoPlace) {
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    const std::string silence = ToJson(CloudRecognitionDto{
        "en-US",
        {},
        Base64::Encode(Audio{CloudSpeech::RECOGNITION_SAMPLE_RATE, std::vector<int16_t>(16'000)}.ToPcm())});

    std::atomic<bool> isOver = false;
    std::vector<std::jthread> dribblers = DribbleRecordings(server, isOver, std::chrono::milliseconds(500));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto start = std::chrono::steady_clock::now();
    const auto heard =
        httplib::Client(server.Address()).Post(CloudSpeech::RECOGNITION_PATH, silence, "application/json");
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    isOver = true;
}

TEST(ServerSynthesisLine, ABurstOfSynthesesBeyondItsLineIsTurnedAwayAndLeavesRoomForTheApp) {
    constexpr int BURST = 48;
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    std::string text;
    for (int count = 0; count < 12; ++count) text += "Me gusta mucho, muchas gracias por el café. ";
    const std::string ssml = fmt::format(
        "<speak version='1.0'><voice name='es-ES-Ash'><prosody rate='0%' pitch='0%'>{}</prosody></voice></speak>",
        text);

    std::atomic<int> spoken = 0;
    auto [replies, senders] = SendBurst(server, BURST, CloudSpeech::SYNTHESIS_PATH, ssml, "application/ssml+xml",
                                        [&](const Reply& reply) { spoken += reply.status == 200; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto app = httplib::Client(server.Address()).Get(CloudSpeech::CONNECT_PATH);
    // Without a line the app's call waits for a worker behind the whole burst, so most of it is spoken first; with
    // one, it is answered while those let in are still being spoken, however busy the machine is.
    EXPECT_LT(spoken.load(), SYNTHESIS_PLACES);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->status, 200);
    senders.clear();

    int turnedAway = 0;
    for (const Reply& reply : replies) {
        if (reply.status == 200) continue;
        ++turnedAway;
        ExpectTurnedAway(reply);
    }
    EXPECT_GT(turnedAway, 0);
    EXPECT_LT(turnedAway, BURST);
}

}  // namespace
}  // namespace Velquor::Server
