#pragma once

#include "backend/HttpClient.h"
#include "backend/NetworkCall.h"

namespace Velquor {

class NetworkManager;

/// The retries of a `Silent` call are not announced to the learner.
VQ_ENUM(NetworkCallType, Regular, Silent);

/// Which of the session's credentials a request carries.
enum class Credentials { None, Token, Profile, TokenAndProfile };

/// Where an endpoint departs from the usual.
struct EndpointOptions {
    static constexpr int DEFAULT_RETRY_COUNT = 4;
    static constexpr int DEFAULT_STREAMING_RETRY_COUNT = 1;

    HttpClient::Verb verb = HttpClient::Post;
    Credentials credentials = Credentials::TokenAndProfile;
    /// Otherwise an expired token cancels the call.
    bool renewsToken = true;
    int retries = DEFAULT_RETRY_COUNT;
    NetworkCallType type = NetworkCallType::Regular;
    /// Error codes that the caller explains to the learner itself.
    std::vector<std::string_view> exemptCodes;
    /// These replace the failure message for a 404, and for some error codes.
    std::string_view notFoundMessage;
    std::map<std::string_view, std::string_view> messagesByCode;
};

/// One operation of the backend, apart from its records.
class Route {
public:
    using Sender = std::function<Task<AnyResponse>(const HttpClient::Attempt&)>;

    /// An empty failure message shows the learner nothing.
    Route(NetworkManager* client, std::string path, std::string failureMessage, EndpointOptions options = {});

    /// Wires a call to the client. The address and the credentials are read anew for every attempt.
    CallRunner::Settings Prepare(Payload payload, HttpClient::Decoder decode) const;
    CallRunner::Settings Prepare(Payload payload, Sender send) const;

private:
    HttpClient::Attempt NewAttempt(const Payload& payload) const;
    void ReportFailure(const ResponseStatus& response) const;
    std::string_view MessageFor(const ResponseStatus& response) const;

    Ref<NetworkManager> _client;
    std::string _path;
    std::string _failureMessage;
    EndpointOptions _options;
};

/// Called like a method, it gives an unstarted call. `Request` is void where there is no body.
template <class Request, class Reply>
struct Endpoint : Route {
    using Route::Route;

    NetworkCall<Reply> operator()(const Request& request) const {
        return NetworkCall<Reply>(Prepare(Payload::Of(request), HttpClient::Decode<Reply>));
    }
};

template <class Reply>
struct Endpoint<void, Reply> : Route {
    using Route::Route;

    NetworkCall<Reply> operator()() const { return NetworkCall<Reply>(Prepare({}, HttpClient::Decode<Reply>)); }
};

}  // namespace Velquor
