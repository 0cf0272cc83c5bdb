#include "server/http/Router.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "records/ErrorDetailsDto.h"
#include "server/store/Database.h"

namespace Velquor::Server {

void Router::Add(std::string method, std::string path, Handler handler, RouteOptions options) {
    if (!_routes.try_emplace({method, path}, Route{std::move(handler), options}).second) {
        throw std::logic_error(fmt::format("Two endpoints for {} {}", method, path));
    }
}

Response Router::Handle(Request request) const {
    try {
        return Run(RouteFor(request), request);
    } catch (const HttpError& error) {
        return Response::From(error);
    } catch (const StorageFull& error) {
        Log::Warning("{} {}: {}", request.method, request.path, error.what());
        return Response::From(HttpError::StorageFull());
    } catch (const std::exception& error) {
        Log::Error("{} {}: {}", request.method, request.path, error.what());
        return Response::From({500, ErrorDetailsDto::ERROR_INTERNAL_SERVER_ERROR, "The server failed."});
    }
}

Router::Admission Router::Admit(Request& head) const {
    const Route* route = FindRoute(head);
    if (!route) return {};
    const size_t largest = LimitOf(*route);
    // One that is refused for its size needs no place.
    const auto announced = Strings::ParseLong(head.Header("content-length"));
    WaitingLine* line = route->options.line;
    if (line && !(announced && *announced > static_cast<int64_t>(largest))) {
        head.place = line->Enter();
        if (!head.place) return {.refusal = Response::From(HttpError::Busy(line->RetryAfterSeconds()))};
    }
    return {.largestBody = largest};
}

const Router::Route* Router::FindRoute(const Request& request) const {
    if (const auto exact = _routes.find({request.method, request.path}); exact != _routes.end()) return &exact->second;
    for (const auto& [key, route] : _routes) {
        const auto& [method, path] = key;
        if (method == request.method && path.ends_with('/') && request.path.starts_with(path)) return &route;
    }
    return nullptr;
}

const Router::Route& Router::RouteFor(const Request& request) const {
    if (const Route* route = FindRoute(request)) return *route;
    throw HttpError::NotFound("There is no such endpoint.");
}

Response Router::Run(const Route& route, Request& request) const {
    std::optional<Transaction> transaction;
    if (!route.options.isConcurrent) transaction.emplace(_database);

    if (route.options.needsAccount) {
        const auto accountId = _authenticator ? _authenticator(request) : std::nullopt;
        if (!accountId) throw HttpError::Unauthorized();
        request.accountId = *accountId;
    }
    if (request.size > LimitOf(route)) {
        throw HttpError(413, route.options.tooLargeCode, "The request is too large.");
    }
    if (route.options.line && !request.place) {
        request.place = route.options.line->Enter();
        if (!request.place) throw HttpError::Busy(route.options.line->RetryAfterSeconds());
    }

    Response response = route.handler(request);
    if (transaction) transaction->Commit();
    return response;
}

}  // namespace Velquor::Server
