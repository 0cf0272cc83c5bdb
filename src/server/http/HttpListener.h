#pragma once

// Takes HTTP requests on the loopback interface and passes them to a router. One thread holds the connections and
// gathers each request whole; a pool of workers answers them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Velquor::Server {

class Router;
class ConnectionLoop;

/// A certificate and its private key, PEM files both, for a listener that speaks TLS.
struct TlsFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

class HttpListener {
public:
    /// Port 0 picks a free one. Connections queue from now on. Throws `std::runtime_error` when the port is taken, or
    /// when the certificate cannot be used.
    HttpListener(const Router& router, int port, const std::optional<TlsFiles>& tls = std::nullopt);
    ~HttpListener();

    /// Such as "http://127.0.0.1:8080", or "https://..." with TLS.
    const std::string& Address() const { return _address; }

    /// Serves until the process ends. Returns only when accepting fails.
    void Run();

private:
    class Dispatcher;
    struct TlsContext;

    std::unique_ptr<TlsContext> _tls;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<ConnectionLoop> _loop;
    /// The one that listens.
    int _socket = -1;
    std::string _address;
};

}  // namespace Velquor::Server
