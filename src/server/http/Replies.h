#pragma once

#include <boost/beast/http.hpp>

#include "server/http/ConnectionLimits.h"
#include "server/http/Request.h"

namespace Velquor::Server::Listening {

using Reply = http::response<http::string_body>;

/// What a request refused with this status is told.
Response RefusalFor(int status);

/// The reply that carries the response, on a connection that `keepAlive` keeps; without its body when `isHead`.
Reply MakeReply(Response response, unsigned version, bool keepAlive, bool isHead);

}  // namespace Velquor::Server::Listening
