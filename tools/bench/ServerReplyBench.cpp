// Ordinary replies of the local server over HTTP, for a learner with some weeks of history.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "support/Fixture.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

// The fixture is installed before the server starts, so that the server finds the history in its
// folder. All iterations share one server and one connection, so starting and connecting are not
// what is timed.
void ServerReply(benchmark::State& state, const char* path, const char* body) {
    const TemporaryFolder folder;
    InstallFixture("history", folder / "app", folder / "server");
    const LocalServer server({.dataDir = folder / "server"});
    httplib::Client client(server.Address());
    client.set_keep_alive(true);
    // Sends small requests at once instead of holding them back to fill a packet.
    client.set_tcp_nodelay(true);
    client.set_bearer_token_auth("fixture-access-token");
    for (auto _ : state) {
        const auto result = client.Post(path, body, "application/json");
        // A failed request would give a misleadingly short time, so it ends the run.
        if (!result || result->status != 200) throw std::runtime_error(std::string(path) + " failed");
    }
}

// The name becomes part of the benchmark's own, as in ServerReply/League. Wall time counts,
// because the work happens in the server's process.
#define SERVER_REPLY(name, path, body) \
    BENCHMARK_CAPTURE(ServerReply, name, path, body)->UseRealTime()->Unit(benchmark::kMillisecond)

SERVER_REPLY(Overview, "/gameMenu/cityHomeOverview", "{}");
SERVER_REPLY(League, "/gameMenu/cityHomeLeague", "{}");
SERVER_REPLY(Statistics, "/gameMenu/cityHomeProfileStats", "{}");
SERVER_REPLY(SessionStart, "/session/start", R"({"LevelId":101})");
SERVER_REPLY(Transcript, "/session/transcript", R"({"SessionUuid":"session-20"})");
SERVER_REPLY(Bookmarks, "/bookmark/getList", R"({"TargetLanguageShortName":"es","PageNumber":1,"PageSize":20})");

}  // namespace
}  // namespace Velquor
