#pragma once

// A port that speaks TLS hears plain HTTP too, from a client that was not told: it is told so. A connection builds its
// TLS state only once its handshake's first record is in whole, so that one that stops halfway costs what it sent.

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <cstddef>
#include <cstdint>

#include "server/http/ConnectionLimits.h"

namespace Velquor::Server::Listening {

/// A TLS record's type, version and length; a handshake's first record is read whole before its TLS state is built,
/// unless it says it is larger than any.
constexpr size_t TLS_RECORD_HEAD = 5;
constexpr size_t LARGEST_TLS_RECORD = TLS_RECORD_HEAD + 16 * 1024 + 2048;
/// What a connection's TLS state holds, from its handshake to its end: OpenSSL's and the stream's buffers, as measured.
/// Every TLS connection has one, the app's too, so it may draw on the reserve like a small body.
constexpr uint64_t TLS_STATE = 80 * 1024;

/// What a connection to a port that speaks TLS sends first.
enum class Greeting {
    /// A handshake, whose first record is now in the buffer whole, or one that says it is larger than any.
    Tls,
    /// Plain HTTP, or anything else that is no handshake.
    Plain,
    /// The connection failed, ran out of time or was ended (`isEnded`) first.
    Gone,
};

/// Reads into `buffer` until it knows what the connection sends, within the deadline set on `socket`.
asio::awaitable<Greeting> ReadGreeting(beast::tcp_stream& socket, beast::flat_buffer& buffer, const bool& isEnded);

}  // namespace Velquor::Server::Listening
