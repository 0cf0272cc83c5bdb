#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include "server/http/ConnectionLimits.h"

namespace Velquor::Server::Listening {

/// Reads and drops what still comes on a connection whose sending is shut after its last reply, for up to
/// `LINGER_SECONDS` and `LARGEST_LINGER`: so a sender that reads only once it has sent everything is not reset before
/// it sees the reply.
asio::awaitable<void> Linger(beast::tcp_stream& socket);

}  // namespace Velquor::Server::Listening
