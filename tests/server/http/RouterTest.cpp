#include "server/RouterFixture.h"

namespace Velquor::Server {
namespace {

class ServerRouter : public RouterFixture {
protected:
    ServerRouter() {
        const auto answer = [](const Request&) { return Response{.body = "{}"}; };
        router.Add("POST", "/hear", answer, {.needsAccount = false, .isConcurrent = true, .line = &line});
        router.Add("POST", "/hear/too", answer, {.needsAccount = false, .isConcurrent = true, .line = &line});
        router.Add("POST", "/other", answer, {.needsAccount = false, .isConcurrent = true});
        router.Add("POST", "/write", [this](const Request& request) {
            database.Execute("INSERT INTO notes VALUES ('first')");
            database.Execute("INSERT INTO notes VALUES (?)", std::string(request.body.size() * 1000, 'x'));
            return Response{.body = "{}"};
        });
        router.Add("POST", "/read", [this](const Request&) {
            return Response{.body = std::to_string(database.Query("SELECT * FROM notes").size())};
        });
        database.Define("CREATE TABLE notes (text TEXT NOT NULL)");
    }

    static Request Head(std::string path, size_t announced = 10) {
        return {.method = "POST", .path = std::move(path), .headers = {{"content-length", std::to_string(announced)}}};
    }

    WaitingLine line{2, 7};
};

TEST_F(ServerRouter, AFullLineTurnsRequestsAwayFromTheirHeadsUntilAPlaceIsFree) {
    Request first = Head("/hear");
    Request second = Head("/hear/too");
    EXPECT_FALSE(router.Admit(first).refusal);
    EXPECT_FALSE(router.Admit(second).refusal);

    Request third = Head("/hear");
    const auto turnedAway = router.Admit(third).refusal;
    ASSERT_TRUE(turnedAway);
    EXPECT_EQ(turnedAway->status, 503);
    EXPECT_EQ(CodeOf(*turnedAway), "SERVER_BUSY");
    EXPECT_THAT(turnedAway->headers, testing::ElementsAre(std::pair<std::string, std::string>("Retry-After", "7")));
    // The same for one that comes without its head, and only on the routes of that line.
    EXPECT_EQ(Send({.path = "/hear/too"}).status, 503);
    EXPECT_EQ(Send({.path = "/other"}).status, 200);
    // One that is refused for its size needs no place.
    Request large = Head("/hear", 100'000);
    EXPECT_FALSE(router.Admit(large).refusal);
    large.size = 100'000;
    EXPECT_EQ(router.Handle(std::move(large)).status, 413);

    // A place is free once its request is answered, also with a refusal.
    first.size = 100'000;
    EXPECT_EQ(router.Handle(std::move(first)).status, 413);
    Request fourth = Head("/hear");
    EXPECT_FALSE(router.Admit(fourth).refusal);
    EXPECT_EQ(router.Handle(std::move(fourth)).status, 200);
    EXPECT_EQ(router.Handle(std::move(second)).status, 200);
    EXPECT_EQ(Send({.path = "/hear"}).status, 200);
}

TEST_F(ServerRouter, AFullStoreRefusesWritesWithoutKeepingAnyOfThemAndTakesThemOnceThereIsRoom) {
    database.Define("PRAGMA max_page_count = 1");
    const Response full = Send({.path = "/write", .body = "12345678"});
    EXPECT_EQ(full.status, 507);
    EXPECT_EQ(CodeOf(full), "INSUFFICIENT_STORAGE");
    EXPECT_EQ(Send({.path = "/read"}).body, "0");

    database.Define("PRAGMA max_page_count = 1000");
    EXPECT_EQ(Send({.path = "/write", .body = "12345678"}).status, 200);
    EXPECT_EQ(Send({.path = "/read"}).body, "2");
}

}  // namespace
}  // namespace Velquor::Server
