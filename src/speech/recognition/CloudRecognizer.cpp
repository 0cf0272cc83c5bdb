/*
 * Turns a stream of pushed samples into separate HTTP calls: one for each finished phrase, and
 * interim ones on the sound gathered so far. Push fills a buffer until the phrase is at its
 * longest or Stop closes the session; FinishPhrase then takes the buffer, waits for the phrase
 * before it, sends its own and raises the outcome. That chain of tasks keeps results in spoken
 * order, and Stop awaits its end before it raises OnSessionStopped.
 */
#include "speech/recognition/CloudRecognizer.h"

#include "engine/core/Base64.h"
#include "engine/core/Pcm.h"
#include "engine/core/TimeSpan.h"
#include "engine/net/Http.h"
#include "records/wire/Wire.h"
#include "speech/CloudSpeechService.h"

namespace Velquor {
namespace {

constexpr size_t SAMPLE_RATE = CloudSpeech::RECOGNITION_SAMPLE_RATE;
constexpr size_t SAMPLES_BETWEEN_INTERIMS = SAMPLE_RATE * 3 / 2;
// A second short of what the service takes, since a push is never longer than that.
constexpr size_t LONGEST_PHRASE_SAMPLES = SAMPLE_RATE * (CloudSpeech::LONGEST_RECORDING_SECONDS - 1);

}  // namespace

void CloudRecognizer::Start() {
    _isInSession = true;
    OnSessionStarted.Raise();
}

void CloudRecognizer::Push(std::span<const float> samples) {
    if (!_isInSession) return;
    _pushedSamples += std::ssize(samples);
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    if (_samples.size() >= LONGEST_PHRASE_SAMPLES) {
        _lastPhrase = FinishPhrase(_lastPhrase);
    } else if (_interim.IsDone() && _samples.size() >= _samplesAtLastInterim + SAMPLES_BETWEEN_INTERIMS) {
        // One interim call runs at a time, so slow replies can't pile up.
        _interim = ReportInterimText();
    }
}

Task<> CloudRecognizer::Stop(bool discard) {
    // A second Stop finds the flag already down and returns, so a session raises its end once.
    if (!std::exchange(_isInSession, false)) co_return;
    if (discard) _samples.clear();
    co_await FinishPhrase(_lastPhrase);
    OnSessionStopped.Raise();
}

float CloudRecognizer::PushedSeconds() const {
    return static_cast<float>(_pushedSamples) / SAMPLE_RATE;
}

Task<CloudRecognizer::Reply> CloudRecognizer::Send(std::vector<float> samples) {
    HttpRequest request = CloudSpeechService::Request(CloudSpeech::RECOGNITION_PATH);
    request.method = "POST";
    request.headers.emplace_back("Content-Type", "application/json");
    // The worker gets copies, so the members may change while it encodes.
    request.body = co_await RunOnWorker([locale = _locale, phrases = phrases, samples = std::move(samples)] {
        return ToJson(CloudRecognitionDto{locale, phrases, Base64::Encode(Pcm::FromSamples(samples))});
    });

    const HttpResult result = co_await Http::Send(std::move(request));
    if (!result.IsSuccess()) co_return {.error = CloudSpeechService::ErrorDetails(result)};
    Reply reply;
    reply.details = FromJson<CloudRecognitionResponseDto>(result.body, &reply.error);
    co_return reply;
}

Task<> CloudRecognizer::ReportInterimText() {
    _samplesAtLastInterim = _samples.size();
    const Reply reply = co_await Send(_samples);
    if (reply.details && !reply.details->DisplayText.empty()) OnRecognizing.Raise(reply.details->DisplayText);
}

Task<> CloudRecognizer::FinishPhrase(Task<> earlierPhrase) {
    // An interim text must not arrive after the final one.
    _interim.Stop();
    _samplesAtLastInterim = 0;
    const std::vector<float> samples = std::exchange(_samples, {});
    // Taken before the wait, while the count still ends with this phrase: with 48000 samples
    // pushed and 16000 of them here, it starts at sample 32000.
    const int64_t startTicks = (_pushedSamples - std::ssize(samples)) * TimeSpan::TICKS_PER_SECOND / SAMPLE_RATE;
    const double sentAt = Clock::RealTime();
    co_await earlierPhrase;
    if (samples.empty()) co_return;

    Reply reply = co_await Send(samples);
    if (!reply.details) {
        OnCanceled.Raise(reply.error);
    } else if (reply.details->RecognitionStatus == CloudRecognitionResponseDto::STATUS_SUCCESS) {
        constexpr int64_t LATEST_OFFSET = CloudSpeech::LONGEST_RECORDING_SECONDS * TimeSpan::TICKS_PER_SECOND;
        // The reply counts from the phrase's own start, so the clamped offset is moved by where
        // the phrase began.
        reply.details->Offset = startTicks + std::clamp<int64_t>(reply.details->Offset, 0, LATEST_OFFSET);
        OnRecognized.Raise({*reply.details, static_cast<int>((Clock::RealTime() - sentAt) * 1000)});
    }
}

}  // namespace Velquor
