// A request's head sent to the local server in pieces of a byte or of a kilobyte, small or as large as a head may be,
// at once or with a pause after each piece, so that each of the server's reads takes one piece alone. The server's
// processor time for each head is the figure: sent a byte at a time, a head should cost in proportion to its size,
// however slowly it comes.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

/// The fields that a head may have, the `Host` among them.
constexpr int FIELDS = 100;

/// The user and system time that the process has had, in seconds.
double ProcessorSeconds(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string field;
    // The command's name, in parentheses, holds no space here.
    for (int index = 1; index < 14; ++index) stat >> field;
    long user = 0;
    long system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Port(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

/// Sends the head in pieces of `piece` bytes, each followed by the pause, and reads the reply to its end.
void SendHead(int port, const std::string& head, size_t piece, std::chrono::microseconds pause) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        throw std::runtime_error("Cannot connect to the server");
    }
    for (size_t at = 0; at < head.size(); at += piece) {
        const size_t size = std::min(piece, head.size() - at);
        if (send(connection, head.data() + at, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) break;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    std::string reply;
    char bytes[4096];
    for (ssize_t size = 0; (size = recv(connection, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, size);
    close(connection);
    if (!reply.starts_with("HTTP/1.1 404 ")) throw std::runtime_error("The head was not answered: " + reply);
}

void ServerHeadInPieces(benchmark::State& state) {
    const size_t piece = static_cast<size_t>(state.range(0));
    const size_t headBytes = static_cast<size_t>(state.range(1));
    const std::chrono::microseconds pause(state.range(2));
    // Pauses as short as they are asked for.
    prctl(PR_SET_TIMERSLACK, 1);
    const TemporaryFolder folder;
    const LocalServer server({.dataDir = folder / "server"});
    const int port = Port(server.Address());
    std::string head = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n";
    const size_t value = (headBytes - head.size()) / (FIELDS - 2) - 6;
    for (int field = 0; field < FIELDS - 2; ++field)
        head += "X-" + std::to_string(field % 10) + ": " + std::string(value, 'a') + "\r\n";
    head += "\r\n";
    const double before = ProcessorSeconds(server.Process());
    for (auto _ : state) SendHead(port, head, piece, pause);
    state.counters["server_ms"] =
        benchmark::Counter((ProcessorSeconds(server.Process()) - before) * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["head_bytes"] = static_cast<double>(head.size());
}

// Pieces of a byte and of a kilobyte; heads of 6 KB and of 60 KB, a little below the largest; no pause, or 20 us, or
// for the small head 100 us, so that on a busy machine too most bytes are a read of their own (a head of 60 KB would
// then take longer than a head may).
BENCHMARK(ServerHeadInPieces)
    ->ArgsProduct({{1, 1024}, {6 * 1024, 60 * 1024}, {0, 20}})
    ->ArgsProduct({{1, 1024}, {6 * 1024}, {100}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace Velquor
