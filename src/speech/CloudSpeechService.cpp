/*
 * Sends SSML to the speech endpoint and turns the reply into samples and boundaries. Request adds
 * address and key to every call made here, reading both anew each time, so a changed setting
 * applies from the next request. SpeakSsml waits for the transfer, describes a failure through
 * ErrorDetails, and otherwise has ReadSynthesis decode the body on a worker.
 */
#include "speech/CloudSpeechService.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Base64.h"
#include "engine/core/Pcm.h"
#include "engine/device/Settings.h"
#include "engine/net/Http.h"
#include "records/wire/Wire.h"

namespace Velquor::CloudSpeechService {
namespace {

using Outcome = SynthesisResult::Outcome;

constexpr const char* DEFAULT_REGION = "westeurope";
constexpr std::chrono::seconds SYNTHESIS_TIMEOUT(15);

SynthesisResult ReadSynthesis(std::string_view body) {
    auto reply = FromJson<CloudSynthesisResponseDto>(body);
    const auto bytes = reply ? Base64::Decode(reply->AudioBase64) : std::nullopt;
    // Bad JSON and bad Base64 both end here. Past this line the reply is known to exist, since
    // bytes come only from a parsed one.
    if (!bytes) return {.Reason = Outcome::UnreadableReply};
    return {
        .Reason = Outcome::Completed, .Samples = Pcm::ToSamples(*bytes), .Boundaries = std::move(reply->Boundaries)};
}

}  // namespace

std::string Region() {
    return Settings::Get("speech_region", DEFAULT_REGION);
}

HttpRequest Request(std::string_view path) {
    // Redirects are not followed, so the key header goes only to the address built here.
    HttpRequest request{.url = GameManager::Instance->NetworkManager->ApiUrl + std::string(path),
                        .followRedirects = false};
    const std::string key = Settings::Get("speech_key");
    if (!key.empty()) request.headers.emplace_back(CloudSpeech::KEY_HEADER, key);
    return request;
}

// Goes from the most specific source to the least: the transfer's own error, then the message in
// the body, then the bare status, such as "Status 503".
std::string ErrorDetails(const HttpResult& result) {
    if (!result.error.empty()) return result.error;
    const auto details = FromJson<ErrorDetailsDto>(result.body);
    if (details && !details->ErrorMessage.empty()) return details->ErrorMessage;
    return fmt::format("Status {}", result.status);
}

void OpenConnection() {
    // Nothing waits for the result, so the caller does not learn of a failure.
    Http::Send(Request(CloudSpeech::CONNECT_PATH));
}

Task<SynthesisResult> SpeakSsml(std::string ssml) {
    HttpRequest request = Request(CloudSpeech::SYNTHESIS_PATH);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", CloudSpeech::SYNTHESIS_TYPE);
    request.body = std::move(ssml);
    request.timeout = SYNTHESIS_TIMEOUT;

    const Task<HttpResult> transfer = Http::Send(std::move(request));
    // Stopping this task destroys its locals, and the guard then stops the transfer as well. It
    // also runs on a normal exit, when the transfer is already over.
    const ScopeGuard abort([transfer] { transfer.Stop(); });
    HttpResult result = co_await transfer;
    if (!result.IsSuccess()) {
        co_return {.Reason = Outcome::Canceled, .CancellationReason = "Error", .ErrorDetails = ErrorDetails(result)};
    }
    // Decoding leaves the calling thread free, and the job owns the body it was given.
    co_return co_await RunOnWorker([body = std::move(result.body)] { return ReadSynthesis(body); });
}

}  // namespace Velquor::CloudSpeechService
