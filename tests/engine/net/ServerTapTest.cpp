#include "support/ServerTap.h"

#include "engine/net/Http.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::HasSubstr;

struct ServerTapTest : EngineTest {
    LoopbackServer server;
};

// A hang is only played by the full set of fault runs, each a minute long, so its shape is held here.
TEST_F(ServerTapTest, AHangLetsTheServerDoTheWorkAndHoldsTheReplyPastTheRequestsTimeout) {
    server.On("/work", {.body = "done"});
    // Outlives the tap, whose thread lets the reply go after the test's checks.
    std::atomic<int> holds = 0;
    ServerTap tap(server.Url());
    tap.Fail(1, ServerTap::Fault::Hang, {.held = [&](bool isHeld) { holds += isHeld ? 1 : 10; }}, 0.5);

    const HttpResult result =
        Await(Http::Send({.url = tap.Address() + "/work", .timeout = std::chrono::milliseconds(100)}));
    EXPECT_THAT(result.error, HasSubstr("Request timeout"));
    EXPECT_EQ(server.Requests("/work").size(), 1);
    EXPECT_EQ(holds, 1);
    EXPECT_GT(ServerTap::LateSeconds(ServerTap::Fault::Hang),
              std::chrono::duration<double>(HttpRequest::DefaultTimeout()).count());
}

}  // namespace
}  // namespace Velquor
