// The local server as the app meets it: a process of its own, over HTTP.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/core/Base64.h"
#include "records/profile/Auth.h"
#include "records/speech/CloudSpeech.h"
#include "records/speech/TextToSpeech.h"
#include "records/wire/Wire.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

constexpr const char* LINE = "La estación está cerca del parque. ¿Quieres caminar o tomar el autobús?";
constexpr const char* ANSWER = "Una tarta de chocolate y un café, por favor.";

/// The app waits this long for a reply; a benchmark measures how long it takes, and must not give up sooner on a busy
/// machine.
constexpr std::chrono::seconds REPLY_TIMEOUT(60);

// A server of its own in an empty temporary folder, with a client that keeps its connection open.
// Making one starts the server; the end of its life stops it.
struct Connection {
    Connection() {
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        client.set_read_timeout(REPLY_TIMEOUT);
        client.set_write_timeout(REPLY_TIMEOUT);
    }

    // Returns the body of a reply with status 200 and throws on anything else, be it a failed
    // connection or another status, so that no failure is timed as a reply.
    std::string Post(const char* path, const std::string& body, const char* type = "application/json") {
        const auto result = client.Post(path, body, type);
        if (!result) throw std::runtime_error(fmt::format("{} failed: {}", path, httplib::to_string(result.error())));
        if (result->status != 200) throw std::runtime_error(fmt::format("{} failed: {}", path, result->status));
        return result->body;
    }

    // The order of these three matters: the server needs the folder's path and the client the
    // server's address. They are destroyed in reverse, so the folder outlives the server.
    TemporaryFolder folder;
    LocalServer server{{.dataDir = folder.Path()}};
    httplib::Client client{server.Address()};
};

constexpr const char* SSML = "application/ssml+xml";

// The text goes into the markup as it is, so it must hold no `<` or `&`.
std::string Ssml(const char* text) {
    return fmt::format("<speak><voice name='es-ES-Ash'>{}</voice></speak>", text);
}

/// Three seconds of the answer, at the recogniser's rate.
std::string RecordAnswer(Connection& connection) {
    using namespace CloudSpeech;
    // The server's own synthesis serves as the recording, so no sound file is needed.
    const auto reply = FromJson<CloudSynthesisResponseDto>(connection.Post(SYNTHESIS_PATH, Ssml(ANSWER), SSML)).value();
    const std::string voice = Base64::DecodeToString(reply.AudioBase64).value();
    std::string recording;
    for (size_t sample = 0; sample < 3 * RECOGNITION_SAMPLE_RATE; ++sample) {
        // Picks the nearest earlier sample, at two bytes each. With rates of, say, 24,000 and
        // 16,000, sample 5 maps to 7.5, cut to 7, which is byte 14. Multiplying before dividing
        // keeps the fraction until the end.
        const size_t source = 2 * (sample * SYNTHESIS_SAMPLE_RATE / RECOGNITION_SAMPLE_RATE);
        // Past the end of the voice come zero samples, so the recording lasts three seconds even
        // if the answer is shorter.
        recording += source < voice.size() ? voice.substr(source, 2) : std::string(2, '\0');
    }
    return recording;
}

void ServerReady(benchmark::State& state) {
    // The temporary dies at once, so each iteration covers both the start and the stop of a
    // server.
    for (auto _ : state) Connection();
}

void ServerCloudSynthesis(benchmark::State& state) {
    Connection connection;
    for (auto _ : state) connection.Post(CloudSpeech::SYNTHESIS_PATH, Ssml(LINE), SSML);
}

/// The whole stream, so the first record takes no longer than this.
void ServerVoiceStream(benchmark::State& state) {
    Connection connection;
    // Registration comes before the clock starts and supplies the token that the speech requests
    // carry.
    const std::string account = connection.Post("/auth/anonymous/register", ToJson(RegisterAnonymousRequestDto{"en"}));
    connection.client.set_bearer_token_auth(FromJson<RegisterAnonymousResponseDto>(account).value().AccessToken);
    const std::string request = ToJson(TextToSpeechDto{LINE, "es", "es-ES-Ash", AudioCodec::Opus, 1});
    for (auto _ : state) connection.Post("/text-to-speech/v2/stream/with-timestamps", request);
}

void ServerRecognizeThreeSeconds(benchmark::State& state) {
    Connection connection;
    // The answer is one of five phrases sent with the sound, and the recording is made once,
    // outside the timed loop.
    const std::string request = ToJson(CloudRecognitionDto{
        "es-ES",
        {ANSWER, "Pan con queso.", "No, muchas gracias.", "¿Puedes repetir, por favor?", "Perdona, no entiendo."},
        Base64::Encode(RecordAnswer(connection))});
    for (auto _ : state) {
        const auto reply =
            FromJson<CloudRecognitionResponseDto>(connection.Post(CloudSpeech::RECOGNITION_PATH, request));
        // A wrong transcript marks the benchmark as failed, since the speed of a wrong answer
        // would mean nothing.
        if (reply.value().DisplayText != ANSWER) state.SkipWithError("The answer was not recognised");
    }
}

// Wall time throughout, because the server is another process and its work would not show in this
// one's processor time.
BENCHMARK(ServerReady)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ServerCloudSynthesis)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ServerVoiceStream)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ServerRecognizeThreeSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
