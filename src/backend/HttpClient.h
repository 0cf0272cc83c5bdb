#pragma once

// One attempt at a backend call: builds the request, sends it and decodes the reply. Whatever the network or the
// backend does ends as a response, never as an exception. Main thread.

#include "backend/DownloadHandlerStreamedAudioJson.h"
#include "backend/Payload.h"
#include "backend/Response.h"

namespace Velquor::HttpClient {

VQ_ENUM(RequestType, GET, POST, PUT, PATCH, DELETE);

/// Empty credentials are not sent.
struct Attempt {
    /// The full address.
    std::string endpoint;
    Payload payload;
    std::string userAuthToken;
    std::string editorAuthToken;
    std::string profileUuid;
};

/// Gives the reply, or null and the reason.
using Decoder = AnyBody (*)(std::string_view text, std::string& error);
using Verb = Task<AnyResponse> (*)(const Attempt& attempt, Decoder decode);

template <class Reply>
AnyBody Decode(std::string_view text, std::string& error) {
    auto reply = FromJson<Reply>(text, &error);
    return reply ? std::make_shared<Reply>(std::move(*reply)) : nullptr;
}

Task<AnyResponse> Get(const Attempt& attempt, Decoder decode);
Task<AnyResponse> Post(const Attempt& attempt, Decoder decode);
Task<AnyResponse> Put(const Attempt& attempt, Decoder decode);

/// Completes after the last packet has reached the callback. The reply is a `std::vector<TextToSpeechResponse>`.
Task<AnyResponse> PostWithStreamedResponse(Attempt attempt, DownloadHandlerStreamedAudioJson::Callback callback);

/// A payload with a file makes it a POST, whatever the type.
HttpRequest CreateRequest(RequestType type, const Attempt& attempt);

}  // namespace Velquor::HttpClient
