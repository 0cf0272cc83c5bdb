#pragma once

// What every part of the listener shares: the names it speaks in, and the sizes and times that bound a connection.

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdint>

#include "server/http/HttpListener.h"

namespace Velquor::Server::Listening {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = beast::error_code;

constexpr const char* HOST = "127.0.0.1";
constexpr uint64_t MEGABYTE = 1024 * 1024;
/// A connection's read buffer: a head, or a chunk's size line with its extensions, must fit in it whole.
constexpr size_t LARGEST_READ_BUFFER = HttpListener::LARGEST_HEAD + 1024;
constexpr size_t SMALL_READ_BUFFER = 4 * 1024;

inline Clock::duration TransferTime(uint64_t bytes) {
    return std::chrono::seconds(HttpListener::TRANSFER_SECONDS + static_cast<int64_t>(bytes / MEGABYTE));
}

}  // namespace Velquor::Server::Listening
