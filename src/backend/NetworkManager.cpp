/*
 * Holds the address and credentials that routes read for each attempt, and keeps the books on
 * running and retrying calls. The hooks from Route::Prepare() report each call's progress here,
 * which updates the books and then raises the matching event. Expired tokens meet in
 * HandleAuthTokenExpired(), where calls that fail together share one renewal. The methods at the
 * end describe single operations and return calls that the caller has yet to start.
 */
#include "backend/NetworkManager.h"

#include "app/GameManager.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/ErrorManager.h"
#include "platform/ErrorReporting.h"
#include "services/localization/Localizor.h"

namespace Velquor {
namespace {

// For payloads that carry a file, which Endpoint cannot build because it makes its payload from
// the request record alone.
template <class Reply>
NetworkCall<Reply> Upload(const Route& route, Payload payload) {
    return NetworkCall<Reply>(route.Prepare(std::move(payload), HttpClient::Decode<Reply>));
}

}  // namespace

VQ_REGISTER(NetworkManager);

// GameManager::Instance is read when a renewal runs, not when this object is constructed.
NetworkManager::NetworkManager()
    : RenewAccessToken([] { return AuthHelper::HandleAuthTokenExpired(GameManager::Instance); }) {}

// A running renewal releases the lock as it ends, so it has to end while the lock exists.
NetworkManager::~NetworkManager() {
    EndLifetime();
}

void NetworkManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buildConfig);
}

// Routes put ApiUrl before their path on every attempt, so this must have run before the first
// call starts. It uses buildConfig without a check and relies on Describe() declaring it as
// required.
void NetworkManager::Created() {
    _environment = buildConfig->environment;
    ApiUrl = buildConfig->GetApiUrlForCurrentEnvironment();
    Log::Info("NetworkManager | {} | Setting ApiUrl to {}", _environment, ApiUrl);
}

// With no retrying call the answer is false and the filter is not called; otherwise the filter
// must be set.
bool NetworkManager::HasRetryingNetworkCalls(const std::function<bool(const RetryingNetworkCall&)>& filter) const {
    return std::ranges::any_of(_retryingNetworkCalls, [&](const auto& entry) { return filter(entry.second); });
}

void NetworkManager::OnStartNetworkCall(const std::string& id) {
    _activeNetworkCalls.insert(id);
    OnNetworkCallStarted.Raise(id);
}

// Also reached through OnFaulted, so listeners hear of completion for a run that threw or was
// abandoned. The books are updated before the event, so a listener that queries them no longer
// finds this call.
void NetworkManager::OnCompleteNetworkCall(const std::string& id) {
    Forget(id);
    OnNetworkCallCompleted.Raise(id);
}

void NetworkManager::OnRetryNetworkCall(const std::string& id, RetryReason reason, NetworkCallType type) {
    // Each retry overwrites the entry, and it stays while the next attempt is under way. Only
    // completion or cancellation removes it, so a call counts as retrying from its first retry to
    // its end.
    _retryingNetworkCalls[id] = {id, type, reason};
    OnNetworkCallRetry.Raise(id, reason);
}

void NetworkManager::OnCancelledNetworkCall(const std::string& id, CancelReason reason) {
    Forget(id);
    OnNetworkCallCancelled.Raise(id, reason);
}

// Erasing an id that is not there does nothing, so calls that never retried need no special case.
void NetworkManager::Forget(const std::string& id) {
    _activeNetworkCalls.erase(id);
    _retryingNetworkCalls.erase(id);
}

// Route::ReportFailure() does not wait for this task, so the texts are taken by value to survive
// the co_await below. For a policy violation the given display message is only logged, and a
// localized text is shown in its place.
Task<> NetworkManager::OnError(int64_t code, std::string originalMessage, std::string displayMessage) {
    Log::Error("NetworkManager | OnError | {} | {} | {}", code, originalMessage, displayMessage);
    if (code != HttpStatus::POLICY_VIOLATION) {
        // A reply that was cut or unreadable still carries the success status that it began with, which says nothing
        // of what went wrong: the learner is shown only a status by which the server refused.
        const std::optional<int64_t> shownCode = code >= 400 ? std::optional(code) : std::nullopt;
        Require<ErrorManager>()->ThrowNewError(shownCode, displayMessage, false);
        co_return;
    }
    const std::string text = co_await Localizor::GetText("Session", "policy_violation.error");
    Require<ErrorManager>()->ThrowNewError(std::nullopt, text, false);
    ErrorReporting::AddBreadcrumb("Content filter error; Policy violoation", "Session");
}

Task<bool> NetworkManager::HandleAuthTokenExpired() {
    // Must be read before Acquire(), since afterwards this caller holds the lock itself. If calls
    // A, B and C meet a 401 together, A finds the lock free and renews; B and C find it taken,
    // wait, and return A's outcome without renewing again.
    const bool isRenewalRunning = _accessTokenRefreshLock.CurrentCount() == 0;
    co_await _accessTokenRefreshLock.Acquire();
    // Released by a guard so that a renewal that throws does not leave the waiting calls stuck.
    const ScopeGuard release([this] { _accessTokenRefreshLock.Release(); });
    // A renewal that throws leaves the outcome of the last one that finished, for those who wait.
    if (!isRenewalRunning) _accessTokenSuccessfullyRefreshed = co_await RenewAccessToken();
    co_return _accessTokenSuccessfullyRefreshed;
}

NetworkCall<SpeechToTextResponseDto> NetworkManager::SpeechToText(const SpeechToTextDto& request,
                                                                  std::span<const uint8_t> audioBytes) {
    // The exempt codes only suppress the message; the failed response still reaches whoever awaits
    // the call. The route may be local because Prepare() copies it.
    const Route route(this, "/conversation/speechToText", "Error during speech to text in conversation.",
                      {.exemptCodes = {ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_NO_RESULT,
                                       ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_NOT_RECOGNIZED},
                       .messagesByCode = {{ErrorDetailsDto::ERROR_SPEECH_TO_TEXT_FILE_TOO_LARGE,
                                           "Error during speech to text: recording too long."}}});
    // The bytes are length-prefixed Opus packets and no Ogg file, but this is the label that the backend expects.
    return Upload<SpeechToTextResponseDto>(route, Payload::WithFile(request, audioBytes, "audio.opus", "audio/ogg"));
}

NetworkCall<std::vector<TextToSpeechResponse>> NetworkManager::TextToSpeechStreamed(
    const TextToSpeechDto& request, const Lifetime& listener,
    DownloadHandlerStreamedAudioJson::Callback onStreamedJsonReceived) {
    const Route route(this, "/text-to-speech/v2/stream/with-timestamps", "Error during text to speech in conversation.",
                      {.retries = DEFAULT_STREAMING_RETRY_COUNT});
    // Once the listener is gone its packets are dropped, but the request runs on and the reply
    // still collects every record.
    const auto forward = [life = listener.Handle(),
                          callback = std::move(onStreamedJsonReceived)](const SpeechPacket& packet) {
        if (life.IsAlive()) callback(packet);
    };
    const auto send = [forward](const HttpClient::Attempt& attempt) {
        return HttpClient::PostWithStreamedResponse(attempt, forward);
    };
    return NetworkCall<std::vector<TextToSpeechResponse>>(route.Prepare(Payload::Of(request), send));
}

NetworkCall<SendSessionFeedbackResponseDto> NetworkManager::SendSessionFeedback(const SendSessionFeedbackDto& request,
                                                                                std::string displayError) {
    // The endpoint is gone when this method returns; the call keeps its own copy of the route,
    // including displayError. If that text is empty, a failure shows nothing.
    const Endpoint<SendSessionFeedbackDto, SendSessionFeedbackResponseDto> send(this, "/sessionFeedback/send",
                                                                                std::move(displayError));
    return send(request);
}

NetworkCall<UploadCharacterProfilePictureResponseDto> NetworkManager::UploadCharacterProfilePicture(
    const UploadCharacterProfilePictureDto& request, std::span<const uint8_t> imageBytes) {
    // Silent does not change how the call is retried. The type is stored with each retry, so a
    // filter given to HasRetryingNetworkCalls() can tell such calls apart.
    const Route route(this, "/character/uploadProfilePicture", NO_MESSAGE, {.type = NetworkCallType::Silent});
    return Upload<UploadCharacterProfilePictureResponseDto>(
        route, Payload::WithFile(request, imageBytes, "profilePicture.jpg", "image/jpeg"));
}

NetworkCall<UploadProfilePictureResponseDto> NetworkManager::UploadProfilePicture(
    const UploadProfilePictureDto& request, std::span<const uint8_t> imageBytes, std::string fileContentType,
    std::string fileName) {
    // A file that is too large or of an unsupported format raises no general message, so the
    // caller has to explain it from the response. Other failures show the text given here.
    const Route route(
        this, "/gameMenu/uploadProfilePicture", "Error uploading profile picture",
        {.type = NetworkCallType::Silent,
         .exemptCodes = {ErrorDetailsDto::ERROR_FILE_TOO_LARGE, ErrorDetailsDto::ERROR_FILE_FORMAT_NOT_SUPPORTED}});
    return Upload<UploadProfilePictureResponseDto>(
        route, Payload::WithFile(request, imageBytes, std::move(fileName), std::move(fileContentType)));
}

}  // namespace Velquor
