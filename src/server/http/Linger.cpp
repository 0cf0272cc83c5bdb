#include "server/http/Linger.h"

#include <array>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <memory>

namespace Velquor::Server::Listening {
namespace {

/// What every lingering connection reads into, as nothing of it is ever looked at.
std::array<char, 16 * 1024> DROPPED;

class Lingering : public Held {
public:
    Lingering(beast::tcp_stream socket, Seats& seats, Seats::Seat seat)
        : _socket(std::move(socket)), _seats(seats), _seat(std::move(seat)), _executor(_socket.get_executor()) {}
    ~Lingering() override { _seats.Leave(*this); }

    void End() override {
        asio::post(_executor, [lingering = weak_from_this(), this] {
            if (!lingering.lock()) return;
            // So that a read that is about to start ends at once too.
            ErrorCode error;
            _socket.socket().shutdown(tcp::socket::shutdown_both, error);
            _socket.cancel();
        });
    }

    asio::awaitable<void> Drop() {
        ErrorCode error;
        _socket.expires_after(std::chrono::seconds(HttpListener::LINGER_SECONDS));
        for (uint64_t lingered = 0; !error && lingered <= HttpListener::LARGEST_LINGER;) {
            lingered += co_await _socket.async_read_some(asio::buffer(DROPPED),
                                                         asio::redirect_error(asio::use_awaitable, error));
        }
    }

private:
    beast::tcp_stream _socket;
    Seats& _seats;
    Seats::Seat _seat;
    const asio::any_io_executor _executor;
};

asio::awaitable<void> Drop(std::shared_ptr<Lingering> lingering) {
    co_await lingering->Drop();
}

}  // namespace

void StartLinger(beast::tcp_stream socket, Seats& seats, Seats::Seat seat) {
    const auto executor = socket.get_executor();
    auto lingering = std::make_shared<Lingering>(std::move(socket), seats, std::move(seat));
    seats.Enter(*lingering, Seats::Stage::Waiting);
    asio::co_spawn(executor, Drop(std::move(lingering)), asio::detached);
}

}  // namespace Velquor::Server::Listening
