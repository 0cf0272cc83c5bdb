#pragma once

#include <algorithm>
#include <boost/beast/http.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/ConnectionLimits.h"
#include "server/http/Request.h"

namespace Velquor::Server::Listening {

/// The names by which a request reaches this server, and the pages that may send it one: its own.
struct Authority {
    /// Such as "127.0.0.1:8470" and "localhost:8470".
    std::vector<std::string> hosts;
    /// Such as "https://127.0.0.1:8470".
    std::vector<std::string> origins;

    static bool IsAmong(std::string_view value, const std::vector<std::string>& among) {
        return std::ranges::any_of(among, [value](const std::string& each) { return beast::iequals(value, each); });
    }
};

/// The status that refuses a request that is not meant for this server, or 0. A page in a browser may send requests to
/// any address, and under any name that it makes point here; it cannot choose the `Host`, which names the address that
/// it sent the request to, nor leave out the `Origin`, which names the page. A program that means to talk to the server
/// sends neither a foreign `Host` nor an `Origin`.
int RefusalOfStranger(std::string_view target, unsigned version, const Headers& fields, const Authority& own);

}  // namespace Velquor::Server::Listening
