#include "server/http/Linger.h"

#include <array>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace Velquor::Server::Listening {

asio::awaitable<void> Linger(beast::tcp_stream& socket) {
    ErrorCode error;
    socket.expires_after(std::chrono::seconds(HttpListener::LINGER_SECONDS));
    std::array<char, 16 * 1024> dropped{};
    for (uint64_t lingered = 0; !error && lingered <= HttpListener::LARGEST_LINGER;) {
        lingered +=
            co_await socket.async_read_some(asio::buffer(dropped), asio::redirect_error(asio::use_awaitable, error));
    }
}

}  // namespace Velquor::Server::Listening
