/*
 * Sends requests through a router to see which are refused, with which status, and in what order
 * the checks come. Routes may share a WaitingLine, whose places are held by the requests at work
 * and bound how many are admitted. The same judgement is asked for in two ways: Refusal looks at a
 * request before it is handled, and Handle carries it out. The last test lets the database run out
 * of room in the middle of a handler and looks at what is left behind.
 */
#include "server/RouterFixture.h"

namespace Velquor::Server {
namespace {

class ServerRouter : public RouterFixture {
protected:
    ServerRouter() {
        const auto answer = [](const Request&) { return Response{.body = "{}"}; };
        // The three "/hear" routes point to one line, so a request to any of them uses up room for
        // the others; "/other" has none and stays open when that line is full.
        router.Add("POST", "/hear", answer, {.needsAccount = false, .isConcurrent = true, .line = &line});
        router.Add("POST", "/hear/too", answer, {.needsAccount = false, .isConcurrent = true, .line = &line});
        router.Add("POST", "/hear/form", answer,
                   {.needsAccount = false, .isConcurrent = true, .line = &line, .bodyType = RouteOptions::FORM});
        router.Add("POST", "/other", answer, {.needsAccount = false, .isConcurrent = true});
        // Writes a short row and then one a thousand times the body's length, so the first can
        // succeed before the second runs out of room. A body of 8 bytes makes a row of 8000.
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

    // Announces a length in the header alone and leaves the size field unset, so a test that needs
    // the size judged must set it itself.
    static Request Head(std::string path, size_t announced = 10) {
        return {.method = "POST", .path = std::move(path), .headers = {{"content-length", std::to_string(announced)}}};
    }

    // Two places, and the 7 seconds that a request turned away is told to wait in Retry-After.
    WaitingLine line{2, 7};
};

TEST_F(ServerRouter, AFullLineTurnsRequestsAwayUntilAPlaceIsFreeAndOnlyAdmittedOnesTakePlaces) {
    // A known route without a limit of its own allows 65,536 bytes; an unknown path allows none,
    // so nothing need be read for it.
    EXPECT_EQ(router.LargestBody(Head("/hear")), 64u * 1024);
    EXPECT_EQ(router.LargestBody(Head("/nowhere")), 0u);

    // Requests at work hold the places of their line until they are answered.
    std::optional<WaitingLine::Place> held[2];
    router.Add("POST", "/hold",
               [&](const Request& request) {
                   // The body's length picks the slot: "" fills 0 and "x" fills 1. The copy of the
                   // place outlives the answer, which keeps the line full after both requests have
                   // returned 200.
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
    // 100,000 is over the limit of 65,536, and the answer is 413 though the line is full, so size
    // is judged before a place is sought.
    large.size = 100'000;
    EXPECT_EQ(router.Handle(std::move(large)).status, 413);
    // Nor does one whose key is wrong: it is refused for its key, not for the full line.
    const std::string key = "secret";
    router.Add("POST", "/keyed", [](const Request&) { return Response{.body = "{}"}; },
               {.needsAccount = false, .isConcurrent = true, .line = &line, .key = &key, .keyHeader = "X-Key"});
    // A missing key and a wrong one are both answered with 403; only the right one gets as far as
    // the full line and its 503.
    EXPECT_EQ(Send({.path = "/keyed"}).status, 403);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", "wrong"}}}).status, 403);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", key}}}).status, 503);

    // A form is taken apart only once it has its place: while the line is full a broken one is turned away unread.
    const Request brokenForm{.path = "/hear/form",
                             .headers = {{"content-type", "multipart/form-data; boundary=x"}},
                             .body = "--x\r\nbroken"};
    EXPECT_EQ(Send(brokenForm).status, 503);

    // Frees just one place. The broken form now gets in and is refused with 400, and the requests
    // after it succeed only because each gives that same place back.
    held[0].reset();
    EXPECT_EQ(Send(brokenForm).status, 400);
    EXPECT_EQ(Send({.path = "/hear"}).status, 200);
    EXPECT_EQ(Send({.path = "/keyed", .headers = {{"x-key", key}}}).status, 200);
}

TEST_F(ServerRouter, ABodyMustNameTheTypeThatItsRouteReadsAndAHeadIsJudgedAsItsRequestWouldBe) {
    // Answers with the form's file if there is one and otherwise with the raw body, which shows
    // whether the form was taken apart.
    const auto answer = [](const Request& request) { return Response{.body = request.file.value_or(request.body)}; };
    router.Add("POST", "/record", answer, {.needsAccount = false});
    router.Add("POST", "/form", answer, {.needsAccount = false, .bodyType = RouteOptions::FORM});
    router.Add("POST", "/speech", answer, {.needsAccount = false, .bodyType = "application/ssml+xml"});
    router.Add("GET", "/page", answer, {.needsAccount = false});
    const std::string form = "--x\r\nContent-Disposition: form-data; name=\"File\"\r\n\r\nbytes\r\n--x--\r\n";
    const struct {
        const char* path;
        const char* type;
        std::string body;
        int status;
    } cases[] = {
        {"/record", "application/json", "{}", 200},
        {"/record", " Application/Json ; charset=utf-8", "{}", 200},
        {"/record", "text/plain", "{}", 415},
        {"/record", "", "{}", 415},
        {"/record", "application/jsonx", "{}", 415},
        {"/record", "multipart/form-data; boundary=x", form, 415},
        {"/record", "", "", 200},
        {"/form", "multipart/form-data; boundary=x", form, 200},
        {"/form", "application/json", "{}", 200},
        {"/form", "text/plain", form, 415},
        {"/form", "application/x-www-form-urlencoded", "File=bytes", 415},
        {"/speech", "application/ssml+xml", "<speak/>", 200},
        {"/speech", "text/plain", "<speak/>", 415},
        {"/speech", "application/json", "<speak/>", 415},
    };
    // Each case is judged twice, by Refusal and by Handle, and both must agree; Refusal comes
    // first because Handle is given the request by move.
    for (const auto& each : cases) {
        Request request{.method = "POST", .path = each.path, .body = each.body};
        // An empty type stands for no header at all. That is refused with 415 when there is a
        // body, but passes when the body is empty.
        if (*each.type) request.headers.Add("content-type", each.type);
        request.size = each.body.size();
        // No refusal becomes a default Response, whose status is the 200 that the accepted cases
        // expect.
        EXPECT_EQ(router.Refusal(request).value_or(Response{}).status, each.status) << each.path << " " << each.type;
        const Response response = router.Handle(std::move(request));
        EXPECT_EQ(response.status, each.status) << each.path << " " << each.type;
        if (std::string_view(each.path) == "/form" && each.status == 200 && each.body == form)
            EXPECT_EQ(response.body, "bytes");
    }
    // A GET's body is never read.
    EXPECT_EQ(router.Handle({.method = "GET", .path = "/page", .headers = {{"content-type", "text/plain"}}, .size = 3})
                  .status,
              200);

    // From its head alone: no route, no credential, too large.
    router.SetAuthenticator([](const Request& request) -> std::optional<int64_t> {
        // Only the token "good" belongs to an account; any other gives no account, and the route
        // answers 401.
        return request.BearerToken() == "good" ? std::optional<int64_t>(1) : std::nullopt;
    });
    router.Add("POST", "/mine", answer, {.largestBody = 100});
    // The body stays empty and only its size is given, so the verdict can rest on nothing but the
    // head. The type is the one the route reads, which keeps 415 out of the way.
    const auto head = [](const char* path, const char* token, size_t size) {
        return Request{
            .method = "POST",
            .path = path,
            .headers = {{"authorization", fmt::format("Bearer {}", token)}, {"content-type", "application/json"}},
            .size = size};
    };
    EXPECT_EQ(router.Refusal(head("/nowhere", "good", 10))->status, 404);
    EXPECT_EQ(router.Refusal(head("/mine", "bad", 10))->status, 401);
    // The limit itself is allowed: 101 bytes are refused where 100 pass.
    EXPECT_EQ(router.Refusal(head("/mine", "good", 101))->status, 413);
    EXPECT_FALSE(router.Refusal(head("/mine", "good", 100)));
}

TEST_F(ServerRouter, AFullStoreRefusesWritesWithoutKeepingAnyOfThemAndTakesThemOnceThereIsRoom) {
    // SQLite does not set this limit below the pages already in use, so it stops the database from
    // growing and leaves the existing table readable.
    database.Define("PRAGMA max_page_count = 1");
    const Response full = Send({.path = "/write", .body = "12345678"});
    EXPECT_EQ(full.status, 507);
    EXPECT_EQ(CodeOf(full), "INSUFFICIENT_STORAGE");
    // The count is 0, not 1: the short row written before the failure is undone together with the
    // long one.
    EXPECT_EQ(Send({.path = "/read"}).body, "0");

    database.Define("PRAGMA max_page_count = 1000");
    EXPECT_EQ(Send({.path = "/write", .body = "12345678"}).status, 200);
    // Both rows of the second attempt are there and nothing of the first, so the failed write left
    // no transaction open.
    EXPECT_EQ(Send({.path = "/read"}).body, "2");
}

}  // namespace
}  // namespace Velquor::Server
