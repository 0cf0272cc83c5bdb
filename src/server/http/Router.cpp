#include "server/http/Router.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "records/ErrorDetailsDto.h"
#include "server/http/FormData.h"
#include "server/store/Database.h"

namespace Velquor::Server {

void Router::Add(std::string method, std::string path, Handler handler, RouteOptions options) {
    if (!_routes.try_emplace({method, path}, Route{std::move(handler), options}).second) {
        throw std::logic_error(fmt::format("Two endpoints for {} {}", method, path));
    }
}

namespace {

/// "multipart/form-data; boundary=x" is "multipart/form-data".
std::string MediaType(std::string_view contentType) {
    return Strings::ToLower(Strings::Trim(contentType.substr(0, contentType.find(';'))));
}

bool TakesType(const RouteOptions& options, std::string_view contentType) {
    const std::string type = MediaType(contentType);
    return type == options.bodyType ||
           (type == RouteOptions::JSON && std::string_view(options.bodyType) == RouteOptions::FORM);
}

}  // namespace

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

size_t Router::LargestBody(const Request& head) const {
    const Route* route = FindRoute(head);
    return route ? LimitOf(*route) : 0;
}

std::optional<Response> Router::Refusal(Request head) const {
    try {
        Admit(RouteFor(head), head);
        return std::nullopt;
    } catch (const HttpError& error) {
        return Response::From(error);
    } catch (const std::exception& error) {
        Log::Error("{} {}: {}", head.method, head.path, error.what());
        return Response::From({500, ErrorDetailsDto::ERROR_INTERNAL_SERVER_ERROR, "The server failed."});
    }
}

std::string Router::Allowed(const std::string& path) const {
    std::vector<std::string> methods;
    for (const std::string method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        if (!FindRoute({.method = method, .path = path})) continue;
        methods.push_back(method);
        if (method == "GET") methods.emplace_back("HEAD");
    }
    return Strings::Join(methods, ", ");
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

void Router::Admit(const Route& route, Request& request) const {
    if (route.options.needsAccount) {
        const auto accountId = _authenticator ? _authenticator(request) : std::nullopt;
        if (!accountId) throw HttpError::Unauthorized();
        request.accountId = *accountId;
    }
    if (route.options.key && !route.options.key->empty() &&
        request.Header(Strings::ToLower(route.options.keyHeader)) != *route.options.key) {
        throw HttpError::Forbidden("The key is wrong.");
    }
    if (request.size > LimitOf(route)) {
        throw HttpError(413, route.options.tooLargeCode, "The request is too large.");
    }
    // A page in a browser may send a form or plain text to any address without asking first, but not JSON: so what is
    // read as JSON must say it is, and nothing else is read as a form.
    if (request.method != "GET" && request.size > 0 && !TakesType(route.options, request.Header("content-type"))) {
        throw HttpError(415, "UNSUPPORTED_MEDIA_TYPE",
                        fmt::format("The body must be sent as {}.", route.options.bodyType));
    }
}

Response Router::Run(const Route& route, Request& request) const {
    std::optional<Transaction> transaction;
    if (!route.options.isConcurrent) transaction.emplace(_database);

    Admit(route, request);
    // Only a request whose credential holds and whose body has come takes a place, and a form is taken apart only
    // once it has one: so a burst of forms waits nowhere and holds no more than the line lets in.
    if (route.options.line && !request.place) {
        request.place = route.options.line->Enter();
        if (!request.place) throw HttpError::Busy(route.options.line->RetryAfterSeconds());
    }
    // A form that its caller has taken apart already stays as it is.
    if (std::string_view(route.options.bodyType) == RouteOptions::FORM && !request.file && !FormData::Take(request)) {
        throw HttpError::BadRequest("The request is broken.");
    }

    Response response = route.handler(request);
    if (transaction) transaction->Commit();
    return response;
}

}  // namespace Velquor::Server
