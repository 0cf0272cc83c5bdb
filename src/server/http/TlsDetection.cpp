/*
 * Tells a TLS client from any other by its first bytes, then keeps reading until the first TLS
 * record is whole in the buffer.
 */
#include "server/http/TlsDetection.h"

#include <algorithm>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/detect_ssl.hpp>

namespace Velquor::Server::Listening {

asio::awaitable<Greeting> ReadGreeting(beast::tcp_stream& socket, beast::flat_buffer& buffer, const bool& isEnded) {
    ErrorCode error;
    const bool isTls =
        co_await beast::async_detect_ssl(socket, buffer, asio::redirect_error(asio::use_awaitable, error));
    // `isEnded` is a reference that may change while the coroutine is suspended, so it is looked
    // at again after each wait.
    if (error || isEnded) co_return Greeting::Gone;
    if (!isTls) co_return Greeting::Plain;
    for (;;) {
        const auto* bytes = static_cast<const uint8_t*>(buffer.data().data());
        // Until five bytes are in, the head is the goal; then its last two give the length, high
        // byte first: 2 and 0 make 512, so 517 in all.
        const size_t record =
            buffer.size() < TLS_RECORD_HEAD ? TLS_RECORD_HEAD : TLS_RECORD_HEAD + (bytes[3] << 8 | bytes[4]);
        if (buffer.size() >= record || record > LARGEST_TLS_RECORD) co_return Greeting::Tls;
        const size_t count =
            co_await socket.async_read_some(buffer.prepare(std::min(record - buffer.size(), SMALL_READ_BUFFER)),
                                            asio::redirect_error(asio::use_awaitable, error));
        buffer.commit(count);
        if (error || isEnded) co_return Greeting::Gone;
    }
}

}  // namespace Velquor::Server::Listening
