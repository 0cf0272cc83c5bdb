#pragma once

// Takes HTTP requests on the loopback interface and passes them to a router, from a pool of threads.

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace Velquor::Server {

class Router;

class HttpListener {
public:
    /// Port 0 picks a free one. Connections queue from now on. Throws `std::runtime_error` when the port is taken.
    HttpListener(const Router& router, int port);
    ~HttpListener();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Address() const { return _address; }

    /// Serves until the process ends. Returns only when accepting fails.
    void Run();

private:
    std::unique_ptr<httplib::Server> _server;
    /// The one that listens.
    int _socket = -1;
    std::string _address;
};

}  // namespace Velquor::Server
