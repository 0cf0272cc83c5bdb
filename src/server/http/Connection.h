#pragma once

// A connection's reading and writing, from its accept to its close, plain or TLS: its heads and bodies by their limits
// and deadlines, its endpoints on the workers, its replies.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <string>

#include "server/http/Activity.h"
#include "server/http/Authority.h"
#include "server/http/Budget.h"
#include "server/http/ConnectionLimits.h"
#include "server/http/Seats.h"

namespace Velquor::Server {
class Router;
}

namespace Velquor::Server::Listening {

/// What the listener's connections share with it, which outlives them.
struct Shared {
    const Router& router;
    const std::string& origin;
    const Authority& authority;
    asio::thread_pool& workers;
    Budget& budget;
    Activity& activity;
    Seats& seats;
    /// On a listener that speaks TLS.
    asio::ssl::context* tls;
};

/// Serves a connection from its first bytes to its close, on the socket's own executor. It may be ended to make room
/// from now on, even before it starts.
void StartConnection(tcp::socket socket, const Shared& shared, Seats::Seat seat);

}  // namespace Velquor::Server::Listening
