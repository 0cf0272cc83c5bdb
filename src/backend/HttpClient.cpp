/*
 * Builds the HTTP request for one attempt, sends it and folds the outcome into an AnyResponse.
 * Get(), Post() and Put() share Send() and decode the whole body at once, while
 * PostWithStreamedResponse() decodes through a reader as chunks arrive. Both paths use
 * CreateRequest() for the headers and BuildFailure() for unsuccessful results, and the status set
 * here decides whether CallRunner tries again.
 */
#include "backend/HttpClient.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Build.h"
#include "engine/core/NumberFormat.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "services/DeviceHelper.h"

namespace Velquor::HttpClient {
namespace {

// Dropping empty values here is what lets callers pass missing credentials or an unknown device id
// as an empty string.
void SetHeader(HttpRequest& request, std::string name, std::string value) {
    if (!value.empty()) request.headers.emplace_back(std::move(name), std::move(value));
}

/// A tool may call the backend without a running game.
std::string AnalyticsDeviceId() {
    return GameManager::Instance ? GameManager::Instance->PreferencesManager->GetAnalyticsDeviceId() : "";
}

void SetAdditionalRequestHeaders(HttpRequest& request) {
    const ScreenSize screen = Device::GetScreenSize();
    // Read once, so that the Wifi and Radio headers of a request agree.
    const std::string radio = DeviceHelper::GetRadio();
    SetHeader(request, "X-Velquor-Analytics-Device-Id", AnalyticsDeviceId());
    SetHeader(request, "X-Velquor-App-Version", std::string(Build::Version()));
    SetHeader(request, "X-Velquor-OS", Device::PlatformName());
    SetHeader(request, "X-Velquor-OS-Version", Device::OperatingSystem());
    SetHeader(request, "X-Velquor-Model", Device::Model());
    SetHeader(request, "X-Velquor-Device", Device::PlatformName());
    SetHeader(request, "X-Velquor-Wifi", NumberFormat::Bool(radio == "wifi"));
    SetHeader(request, "X-Velquor-Radio", radio);
    SetHeader(request, "X-Velquor-Screen-Dpi", NumberFormat::Shortest(Device::Dpi()));
    SetHeader(request, "X-Velquor-Screen-Width", std::to_string(screen.width));
    SetHeader(request, "X-Velquor-Screen-Height", std::to_string(screen.height));
}

// Appends to the caller's message when the body holds error details: "HTTP error: 413" becomes
// "HTTP error: 413; CODE: text". Any other body leaves the message as it was and gives no details.
std::optional<ErrorDetailsDto> TryExtractErrorDetails(const HttpResult& result, std::string& errorMessage) {
    auto details = FromJson<ErrorDetailsDto>(result.body);
    if (details) errorMessage += fmt::format("; {}: {}", details->ErrorCode, details->ErrorMessage);
    return details;
}

AnyResponse BuildFailure(const HttpResult& result) {
    std::string message =
        result.error.empty() ? fmt::format("HTTP error: {}", result.status) : "System error: " + result.error;
    auto details = TryExtractErrorDetails(result, message);
    // A failed connection is given status 503, one of the codes that CallRunner retries. Other
    // system errors keep the status of the result.
    const int status = result.error == HttpResult::CANNOT_CONNECT ? HttpStatus::SERVICE_UNAVAILABLE : result.status;
    return AnyResponse::Failure(status, std::move(message), std::move(details));
}

AnyResponse BuildResponseObject(const HttpResult& result, Decoder decode) {
    if (!result.IsSuccess()) return BuildFailure(result);
    std::string error;
    // A null body means that decoding failed. The failure keeps its success status, such as 200,
    // so CallRunner reports it without a retry.
    if (AnyBody body = decode(result.body, error)) return AnyResponse::Success(result.status, std::move(body));
    return AnyResponse::Failure(result.status, "Unreadable reply: " + error);
}

AnyResponse BuildResponseObjectsFromStream(const HttpResult& result, const DownloadHandlerStreamedAudioJson& reader) {
    if (!result.IsSuccess()) return BuildFailure(result);
    // Data without a single record is a failure, but a successful reply in which nothing arrived
    // passes as an empty list.
    if (reader.WasUnreadable()) return AnyResponse::Failure(result.status, "Unreadable reply: no record in the stream");
    // The records are copied out because the reader ends with the attempt.
    return AnyResponse::Success(result.status,
                                std::make_shared<std::vector<TextToSpeechResponse>>(reader.AllResponses()));
}

// Takes the request by value because a coroutine may outlive its caller's arguments. Get(), Post()
// and Put() are plain functions that build the request before they return, so their attempt may be
// a temporary.
Task<AnyResponse> Send(HttpRequest request, Decoder decode) {
    co_return BuildResponseObject(co_await Http::Send(std::move(request)), decode);
}

}  // namespace

Task<AnyResponse> Get(const Attempt& attempt, Decoder decode) {
    return Send(CreateRequest(RequestType::GET, attempt), decode);
}

Task<AnyResponse> Post(const Attempt& attempt, Decoder decode) {
    return Send(CreateRequest(RequestType::POST, attempt), decode);
}

Task<AnyResponse> Put(const Attempt& attempt, Decoder decode) {
    return Send(CreateRequest(RequestType::PUT, attempt), decode);
}

// This is itself a coroutine, so it takes its own copy of the attempt. The reader is new for each
// attempt, which keeps the records of a failed one out of the next reply.
Task<AnyResponse> PostWithStreamedResponse(Attempt attempt, DownloadHandlerStreamedAudioJson::Callback callback) {
    DownloadHandlerStreamedAudioJson reader(std::move(callback));
    const HttpStreamHandler handler{
        .onContentLength = [&reader](int64_t length) { reader.ReceiveContentLength(length); },
        .onChunk = [&reader](std::string_view chunk) { return reader.ReceiveData(chunk); },
    };
    const HttpResult result = co_await Http::Stream(CreateRequest(RequestType::POST, attempt), reader, handler);
    // The transfer can end while the worker is still decoding. Without this wait the response
    // would lack the last records, and the reader would be destroyed with packets undelivered.
    co_await reader.CompleteContent();
    co_return BuildResponseObjectsFromStream(result, reader);
}

HttpRequest CreateRequest(RequestType type, const Attempt& attempt) {
    const Payload& payload = attempt.payload;
    const bool hasUser = !attempt.userAuthToken.empty();
    // Logs whether a user token is present and the payload's type name, but neither the token nor
    // the body.
    Log::Info("HTTP {}; {}; UserAuth={}; Payload={}", type, attempt.endpoint, NumberFormat::Bool(hasUser),
              payload.typeName);

    // A form overrides the requested type, so a PUT with a file goes out as POST. Redirects are
    // followed only when there is no editor token.
    HttpRequest request{.method = EnumName(payload.form ? RequestType::POST : type),
                        .url = attempt.endpoint,
                        .body = payload.json,
                        .form = payload.form,
                        .followRedirects = attempt.editorAuthToken.empty()};
    if (!payload.json.empty()) SetHeader(request, "Content-Type", "application/json");
    if (hasUser) SetHeader(request, "Authorization", "Bearer " + attempt.userAuthToken);
    SetHeader(request, "X-Auth-Token", attempt.editorAuthToken);
    SetHeader(request, "Profile-UUID", attempt.profileUuid);
    SetHeader(request, "X-Velquor-Profile-UUID", attempt.profileUuid);
    SetAdditionalRequestHeaders(request);
    return request;
}

}  // namespace Velquor::HttpClient
