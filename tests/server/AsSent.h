#pragma once

#include "server/http/Router.h"

namespace Velquor::Server {

/// A request as the listener hands it to the router: with its size, and with the content type that the app gives a
/// record (JSON) or a form, whose parts the test has already taken apart, unless the test names another.
inline Request AsSent(Request request) {
    request.size = request.body.size() + request.file.value_or("").size();
    if (request.size > 0 && !request.headers.Find("content-type"))
        request.headers.Add("content-type", request.file ? RouteOptions::FORM : RouteOptions::JSON);
    return request;
}

}  // namespace Velquor::Server
