#pragma once

// Hands each request to its endpoint: a member function that takes a record and returns one.
//
//   UnlockLevelResponseDto CityHomeEndpoints::UnlockLevel(const Request& request, const UnlockLevelDto& body);
//   router.Post("/gameMenu/unlockLevel", this, &CityHomeEndpoints::UnlockLevel);
//
// An endpoint that takes no record leaves out the second parameter, and one that answers something other than JSON
// returns a `Response`. It refuses by throwing `HttpError`.
//
// Endpoints run one at a time, each in a transaction that is committed before the reply leaves and undone when it
// throws. Add all routes before the first request; after that `Handle` is safe on any thread.

#include <functional>

#include "server/http/Request.h"

namespace Velquor::Server {

class Database;

struct RouteOptions {
    static constexpr const char* JSON = "application/json";
    static constexpr const char* FORM = "multipart/form-data";

    bool needsAccount = true;
    /// Runs beside other endpoints and outside a transaction: for work on sound or pictures, which would hold up
    /// everyone.
    bool isConcurrent = false;
    size_t largestBody = 64 * 1024;
    const char* tooLargeCode = "REQUEST_TOO_LARGE";
    /// Shared by the routes whose work takes turns. Beyond its places a request is turned away with a 503.
    WaitingLine* line = nullptr;
    /// A key that the request must carry in the header `keyHeader`, unless the key is empty. It is checked before the
    /// request takes a place in its line, so that a wrong one holds none.
    const std::string* key = nullptr;
    const char* keyHeader = "";
    /// The media type that a body must name in its `Content-Type`, parameters aside; one of another type is refused
    /// with a 415. A route that takes a multipart form ("multipart/form-data") takes its record alone as JSON too, as
    /// the app sends it when there is no file. A GET's body is never read, so its type does not matter.
    const char* bodyType = JSON;
};

class Router {
public:
    static constexpr size_t LARGEST_BODY = 16 * 1024 * 1024;

    using Handler = std::function<Response(const Request&)>;
    /// The account that a request speaks for. None gives a 401.
    using Authenticator = std::function<std::optional<int64_t>(const Request&)>;

    explicit Router(Database& database) : _database(database) {}

    /// Until there is one, nobody has an account.
    void SetAuthenticator(Authenticator authenticator) { _authenticator = std::move(authenticator); }

    /// A path that ends in "/" takes everything below it.
    void Add(std::string method, std::string path, Handler handler, RouteOptions options = {});

    template <class Owner, class Endpoint>
    void Get(std::string path, Owner* owner, Endpoint endpoint, RouteOptions options = {}) {
        Add("GET", std::move(path), Bind(owner, endpoint), options);
    }

    template <class Owner, class Endpoint>
    void Post(std::string path, Owner* owner, Endpoint endpoint, RouteOptions options = {}) {
        Add("POST", std::move(path), Bind(owner, endpoint), options);
    }

    template <class Owner, class Endpoint>
    void Put(std::string path, Owner* owner, Endpoint endpoint, RouteOptions options = {}) {
        Add("PUT", std::move(path), Bind(owner, endpoint), options);
    }

    /// How much of a request's body its route takes, from its head alone. Beyond it nothing needs to be kept: `Handle`
    /// refuses the request from its `size`.
    size_t LargestBody(const Request& head) const;

    /// The refusal of a request from its head alone, as `Handle` would refuse it before it reads the body: no route,
    /// its credential, key, announced size or content type. Nothing when its body is welcome. Safe on any thread, like
    /// `Handle`; for a sender that waits for a go-ahead before it sends its body.
    std::optional<Response> Refusal(Request head) const;

    /// The methods that have a route for this path, such as "GET, HEAD", or nothing.
    std::string Allowed(const std::string& path) const;

    Response Handle(Request request) const;

private:
    struct Route {
        Handler handler;
        RouteOptions options;
    };

    template <class Owner, class Reply, class... Body>
    static Handler Bind(Owner* owner, Reply (Owner::*endpoint)(const Request&, const Body&...)) {
        return [owner, endpoint](const Request& request) {
            Reply reply = (owner->*endpoint)(request, request.Read<Body>()...);
            if constexpr (std::is_same_v<Reply, Response>) {
                return reply;
            } else {
                return Response{.body = ToJson(reply)};
            }
        };
    }

    /// Null when there is none.
    const Route* FindRoute(const Request& request) const;
    const Route& RouteFor(const Request& request) const;
    static size_t LimitOf(const Route& route) { return std::min(route.options.largestBody, LARGEST_BODY); }
    /// Throws what refuses the request from its head: its credential, key, size or content type. Takes its account.
    void Admit(const Route& route, Request& request) const;
    Response Run(const Route& route, Request& request) const;

    Database& _database;
    Authenticator _authenticator;
    /// By method and path.
    std::map<std::pair<std::string, std::string>, Route> _routes;
};

}  // namespace Velquor::Server
