/*
 * Runs a real local server and crowds its speech recognition with many clients at once. The server
 * has four places; whoever comes beyond them must get a quick 503 instead of waiting or taking up
 * memory. Threads send the requests and write down their replies, and the checks start only after
 * those threads are joined. HoldEveryPlace keeps the line full with uploads that hardly move,
 * which two of the tests use to see who is turned away and when the places come free again.
 */
#include <httplib.h>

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
// Three times the places, so 4 are heard and 8 are turned away.
constexpr int BURST = 12;

// What one client saw. A status of 0 means that no answer came, which the checks treat as a
// failure.
struct Reply {
    int status = 0;
    std::string retryAfter;
    std::string code;
    /// In the order of arrival.
    int order = 0;
};

/// Takes every place in the line with recordings that come a byte at a time, one each pause, until `isOver`.
std::vector<std::jthread> HoldEveryPlace(const LocalServer& server, const std::atomic<bool>& isOver,
                                         std::chrono::milliseconds pause) {
    // The threads keep references to the server and the flag, so both must outlive them. A jthread
    // joins when destroyed, so the caller sets the flag first or waits for the uploads to end by
    // themselves.
    std::vector<std::jthread> holders;
    for (int count = 0; count < PLACES; ++count) {
        holders.emplace_back([&server, &isOver, pause] {
            httplib::Client slow(server.Address());
            // Announces 100,000 bytes and sends one at each pause. At 100 ms that would take
            // almost three hours, so the upload does not finish during a test.
            slow.Post(
                CloudSpeech::RECOGNITION_PATH, 100'000,
                [&](size_t, size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(pause);
                    // Returning false makes the client give up its upload, which is how the flag
                    // ends a holder, at most one pause later.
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
    // Sized before the threads start and not changed afterwards: each thread writes to its own
    // element, so no lock is needed and no reference goes stale.
    std::vector<Reply> replies(BURST);
    std::vector<std::jthread> senders;
    for (Reply& reply : replies) {
        senders.emplace_back([&] {
            httplib::Client client(server.Address());
            // Those that wait are heard only after the ones before them, so their answers may take
            // long.
            client.set_read_timeout(std::chrono::seconds(60));
            const auto result = client.Post(CloudSpeech::RECOGNITION_PATH, body, "application/json");
            // The number is drawn as soon as the answer is in, before anything is parsed, so it
            // shows the order in which clients got their answers.
            reply.order = arrivals++;
            if (!result) return;
            reply.status = result->status;
            reply.retryAfter = result->get_header_value("Retry-After");
            if (const auto error = FromJson<ErrorDetailsDto>(result->body)) reply.code = error->ErrorCode;
        });
    }
    // Destroying the threads joins them; only then are all replies complete and fit to be read.
    senders.clear();

    int heard = 0;
    // Both start outside the range of real orders, 0 to 11, so the first reply of each kind
    // replaces them. With 8 turned away first, they end as 8 and 7.
    int firstHeard = BURST;
    int lastTurnedAway = -1;
    for (const Reply& reply : replies) {
        if (reply.status == 200) {
            ++heard;
            firstHeard = std::min(firstHeard, reply.order);
        } else {
            EXPECT_EQ(reply.status, 503);
            EXPECT_EQ(reply.code, "SERVER_BUSY");
            EXPECT_EQ(reply.retryAfter, "5");
            lastTurnedAway = std::max(lastTurnedAway, reply.order);
        }
    }
    EXPECT_EQ(heard, PLACES);
    // Those turned away did not wait for any of the others.
    EXPECT_LT(lastTurnedAway, firstHeard);
    // Shows that the places were given back after the burst.
    EXPECT_EQ(httplib::Client(server.Address()).Post(CloudSpeech::RECOGNITION_PATH, body, "application/json")->status,
              200);
}

TEST(ServerRecognitionLine, WhileTheLineIsFullABurstOfLongRecordingsIsTurnedAwayAtOnceAndTheServerDoesNotGrow) {
    constexpr int RECORDINGS = 140;
    // A recording of 14 s has 224,000 samples, or 448,000 bytes, and about 597,000 in Base64. All
    // 140 come to some 84 MB against a leeway of about 34 MB, so keeping them would show.
    constexpr int64_t LEEWAY = 32 * 1024 * 1024;
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    // 14 s each: kept, or waiting, they would take more than twice the leeway.
    const std::string recording = ToJson(CloudRecognitionDto{
        "en-US",
        {},
        Base64::Encode(Audio{CloudSpeech::RECOGNITION_SAMPLE_RATE, std::vector<int16_t>(14 * 16'000, 1)}.ToPcm())});

    std::atomic<bool> isOver = false;
    std::vector<std::jthread> holders = HoldEveryPlace(server, isOver, std::chrono::milliseconds(100));
    // Gives the holders time to get their places, or some of the burst could be let in.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // A peak never falls, so it is read before the burst and again after it; the difference is
    // what the burst added to the highest use so far.
    const int64_t before = server.PeakResidentBytes();
    std::vector<Reply> replies(RECORDINGS);
    std::vector<std::chrono::steady_clock::duration> waits(RECORDINGS);
    std::vector<std::jthread> senders;
    for (int index = 0; index < RECORDINGS; ++index) {
        // The index is captured by value, because the loop changes it while the threads run.
        senders.emplace_back([&, index] {
            httplib::Client client(server.Address());
            const auto start = std::chrono::steady_clock::now();
            const auto result = client.Post(CloudSpeech::RECOGNITION_PATH, recording, "application/json");
            waits[index] = std::chrono::steady_clock::now() - start;
            if (!result) return;
            replies[index].status = result->status;
            if (const auto error = FromJson<ErrorDetailsDto>(result->body)) replies[index].code = error->ErrorCode;
        });
    }
    senders.clear();
    const int64_t grown = server.PeakResidentBytes() - before;
    // Set before the holders are destroyed at the end of the test, where joining them would
    // otherwise wait on their uploads.
    isOver = true;

    for (int index = 0; index < RECORDINGS; ++index) {
        EXPECT_EQ(replies[index].status, 503) << index;
        EXPECT_EQ(replies[index].code, "SERVER_BUSY") << index;
        EXPECT_LT(waits[index], std::chrono::seconds(1)) << index;
    }
    if (LocalServer::MEASURES_MEMORY) EXPECT_LT(grown, LEEWAY);
}

TEST(ServerRecognitionLine, SlowSendersGiveTheirPlacesUpSoon) {
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    const std::string silence = ToJson(CloudRecognitionDto{
        "en-US",
        {},
        Base64::Encode(Audio{CloudSpeech::RECOGNITION_SAMPLE_RATE, std::vector<int16_t>(16'000)}.ToPcm())});
    const auto recognize = [&] {
        return httplib::Client(server.Address()).Post(CloudSpeech::RECOGNITION_PATH, silence, "application/json");
    };

    std::atomic<bool> isOver = false;
    std::vector<std::jthread> dribblers = HoldEveryPlace(server, isOver, std::chrono::milliseconds(500));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The line is full at first. Without this check, the success awaited below could come from
    // places that were never taken.
    EXPECT_EQ(recognize()->status, 503);

    int status = 0;
    // Tries for at least 30 s, 60 times with a pause of 500 ms, and stops at the first success.
    for (int attempt = 0; attempt < 60 && status != 200; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        status = recognize()->status;
    }
    EXPECT_EQ(status, 200);
    // Set only after the success, so the place came free while the slow senders were still trying
    // to send and not because they were told to stop.
    isOver = true;
}

}  // namespace
}  // namespace Velquor::Server
