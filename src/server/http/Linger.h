#pragma once

#include <boost/beast/core/tcp_stream.hpp>

#include "server/http/ConnectionLimits.h"
#include "server/http/Seats.h"

namespace Velquor::Server::Listening {

/// Reads and drops what still comes on a connection whose sending is shut after its last reply, for up to
/// `LINGER_SECONDS` and `LARGEST_LINGER`: so a sender that reads only once it has sent everything is not reset before
/// it sees the reply. It holds the socket and its seat alone, whatever the connection held before, and may be ended to
/// make room as a connection that waits for its head may.
void StartLinger(beast::tcp_stream socket, Seats& seats, Seats::Seat seat);

}  // namespace Velquor::Server::Listening
