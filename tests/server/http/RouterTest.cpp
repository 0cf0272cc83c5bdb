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

TEST_F(ServerRouter, AFullLineTurnsRequestsAwayUntilAPlaceIsFreeAndOnlyAdmittedOnesTakePlaces) {
    EXPECT_EQ(router.LargestBody(Head("/hear")), 64u * 1024);
    EXPECT_EQ(router.LargestBody(Head("/nowhere")), 0u);

    // Requests at work hold the places of their line until they are answered.
    std::optional<WaitingLine::Place> held[2];
    router.Add("POST", "/hold",
               [&](const Request& request) {
                   held[request.body.size()] = request.place;
                   return Response{.body = "{}"};
               },
               {.needsAccount = false, .isConcurrent = true, .line = &line});
    EXPECT_EQ(Send({.path = "/hold", .body = ""}).status, 200);
    EXPECT_EQ(Send({.path = "/hold", .body = "x"}).status, 200);

    const Response turnedAway = Send({.path = "/hear"});
    EXPECT_EQ(turnedAway.status, 503);
    EXPECT_EQ(CodeOf(turnedAway), "SERVER_BUSY");
    EXPECT_THAT(turnedAway.headers, testing::ElementsAre(std::pair<std::string, std::string>("Retry-After", "7")));
    EXPECT_EQ(Send({.path = "/hear/too"}).status, 503);
    EXPECT_EQ(Send({.path = "/other"}).status, 200);
    // One that is refused for its size takes none.
    Request large = Head("/hear", 100'000);
    large.size = 100'000;
    EXPECT_EQ(router.Handle(std::move(large)).status, 413);
    // Nor does one whose key is wrong: it is refused for its key, not for the full line.
    const std::string key = "secret";
    router.Add("POST", "/keyed", [](const Request&) { return Response{.body = "{}"}; },
               {.needsAccount = false, .isConcurrent = true, .line = &line, .key = &key, .keyHeader = "X-Key"});
    EXPECT_EQ(Send({.path = "/keyed"}).status, 403);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", "wrong"}}}).status, 403);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", key}}}).status, 503);

    // A form is taken apart only once it has its place: while the line is full a broken one is turned away unread.
    const Request brokenForm{
        .path = "/hear", .headers = {{"content-type", "multipart/form-data; boundary=x"}}, .body = "--x\r\nbroken"};
    EXPECT_EQ(Send(brokenForm).status, 503);

    held[0].reset();
    EXPECT_EQ(Send(brokenForm).status, 400);
    EXPECT_EQ(Send({.path = "/hear"}).status, 200);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", key}}}).status, 200);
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
