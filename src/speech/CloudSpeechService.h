#pragma once

// The cloud speech service, which the local server provides. Main thread.
//
// Its key and region are the settings "speech_key" and "speech_region". The key is never built in or logged.

#include "engine/flow/Task.h"
#include "engine/net/HttpRequest.h"
#include "records/speech/CloudSpeech.h"

namespace Velquor::CloudSpeechService {

struct SynthesisResult {
    VQ_MEMBER_ENUM(Outcome, Completed, Canceled, UnreadableReply);

    Outcome Reason{};
    /// Why it was cancelled. After a timeout the details contain that word.
    std::string CancellationReason;
    std::string ErrorDetails;
    /// Mono, at `CloudSpeech::SYNTHESIS_SAMPLE_RATE`.
    std::vector<float> Samples;
    std::vector<SpeechBoundaryDto> Boundaries;
};

std::string Region();

/// A GET of one of the `CloudSpeech` paths, with the service's address and the key.
HttpRequest Request(std::string_view path);
/// What went wrong with a call that did not succeed.
std::string ErrorDetails(const HttpResult& result);

/// Lets the service get ready, so that the first real call is quick.
void OpenConnection();
/// Stopping the task aborts the call.
Task<SynthesisResult> SpeakSsml(std::string ssml);

}  // namespace Velquor::CloudSpeechService
