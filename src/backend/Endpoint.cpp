/*
 * Turns the description of a backend operation into the hooks that a CallRunner needs. Prepare()
 * ties the call's progress to the NetworkManager's books, NewAttempt() builds the request data
 * each time an attempt is sent, and ReportFailure() passes a final failure on with the message
 * that MessageFor() picks.
 */
#include "backend/Endpoint.h"

#include "backend/NetworkManager.h"

namespace Velquor {

Route::Route(NetworkManager* client, std::string path, std::string failureMessage, EndpointOptions options)
    : _client(client),
      _path(std::move(path)),
      _failureMessage(std::move(failureMessage)),
      _options(std::move(options)) {}

CallRunner::Settings Route::Prepare(Payload payload, HttpClient::Decoder decode) const {
    // The capturing lambda cannot convert to the function pointer Decoder, so this picks the
    // Sender overload and does not call itself.
    return Prepare(std::move(payload), [verb = _options.verb, decode](const HttpClient::Attempt& attempt) {
        return verb(attempt, decode);
    });
}

CallRunner::Settings Route::Prepare(Payload payload, Sender send) const {
    // The hooks share a copy because the Route is often a local variable of the method that
    // creates the call, and is gone before the first attempt runs.
    const auto route = std::make_shared<const Route>(*this);
    const auto client = _client;
    // A call may be abandoned at shutdown, after the client has gone.
    const auto closeBooks = [client](CallRunner& call, auto&&...) {
        if (client) client->OnCompleteNetworkCall(call.GetUuid());
    };

    CallRunner::Settings settings{.OnComplete = closeBooks, .OnFaulted = closeBooks, .MaxRetryCount = _options.retries};
    // The payload stays in the hook and is reused, while NewAttempt() runs per attempt; a retry
    // after a renewal therefore carries the new token.
    settings.OnExecuteRequest = [route, payload = std::move(payload), send = std::move(send)] {
        return send(route->NewAttempt(payload));
    };
    settings.OnStart = [client](CallRunner& call) { client->OnStartNetworkCall(call.GetUuid()); };
    settings.OnFailure = [route](CallRunner&, const AnyResponse& response) { route->ReportFailure(response); };
    settings.OnCancelled = [client](CallRunner& call, CancelReason reason) {
        client->OnCancelledNetworkCall(call.GetUuid(), reason);
    };
    settings.OnRetry = [client, type = _options.type](CallRunner& call, const AnyResponse&, RetryReason reason) {
        client->OnRetryNetworkCall(call.GetUuid(), reason, type);
    };
    settings.IsAuthTokenSet = [client] { return client->IsAuthTokenSet(); };
    if (_options.renewsToken) {
        settings.OnTokenExpired = [client](CallRunner&) { return client->HandleAuthTokenExpired(); };
    }
    return settings;
}

// Credentials are separate values, not bit flags: Token yields the token and an empty profile, for
// which no header is sent.
HttpClient::Attempt Route::NewAttempt(const Payload& payload) const {
    const auto carries = [this](Credentials part) {
        return _options.credentials == part || _options.credentials == Credentials::TokenAndProfile;
    };
    return {.endpoint = _client->ApiUrl + _path,
            .payload = payload,
            .userAuthToken = carries(Credentials::Token) ? _client->AuthToken : "",
            .profileUuid = carries(Credentials::Profile) ? _client->ProfileUuid : ""};
}

void Route::ReportFailure(const ResponseStatus& response) const {
    const std::string_view message = MessageFor(response);
    if (!message.empty()) _client->OnError(response.ResponseCode, *response.ErrorMessage, std::string(message));
}

// The first match wins: exempt code, message by code, 404 message, then the general one. An empty
// result means that OnError() is not called. The options hold views, so their texts must outlive
// every call made from the route.
std::string_view Route::MessageFor(const ResponseStatus& response) const {
    for (const std::string_view code : _options.exemptCodes) {
        if (response.HasErrorCode(code)) return {};
    }
    for (const auto& [code, message] : _options.messagesByCode) {
        if (response.HasErrorCode(code)) return message;
    }
    const bool isNotFound = response.ResponseCode == HttpStatus::NOT_FOUND;
    if (isNotFound && !_options.notFoundMessage.empty()) return _options.notFoundMessage;
    return _failureMessage;
}

}  // namespace Velquor
