/*
 * Runs the application on a database that cannot grow, to see that a refused upload changes
 * nothing, that reads still work and that uploads succeed once space is freed. The constructor
 * prepares the initial data before the application starts, and each request then passes through
 * Send, which signs it in.
 */
#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/WallClock.h"
#include "records/ErrorDetailsDto.h"
#include "server/Application.h"
#include "server/AsSent.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

constexpr const char* ALEX = "fixture-access-token";
constexpr const char* UPLOAD = "/gameMenu/uploadProfilePicture";
constexpr const char* STORE = "server.sqlite";

/// The whole server without its socket, signed in as Alex, on a store that a filler has left without room. Dropping
/// the filler from outside makes room, as freeing the disk would.
class ServerFullStore : public testing::Test {
protected:
    ServerFullStore() {
        // With the clock held still, passing time cannot make two overview bodies differ.
        WallClock::SetSource([] { return WallClock::Reading{DateTime(2025, 5, 14, 12).ToUnixMilliseconds()}; });
        const auto fixture = AssetFiles::ProgramFolder() / "../share/velquor-tests/fixtures/home/server/initial";
        std::filesystem::copy(fixture, folder / "initial");
        // SQLite does not lower the page limit below the present size, so asking for 1 freezes the
        // file as it is. The script's name sorts it after the other initial data, which still
        // needs room to be written.
        Files::WriteAtomically(folder / "initial/zz-filler.sql", R"(
            CREATE TABLE filler (bytes BLOB NOT NULL);
            INSERT INTO filler VALUES (zeroblob(1000000));
            PRAGMA max_page_count = 1;
        )");
        application.emplace(Application::Options{.databaseFile = folder / STORE, .initialData = folder / "initial"});
    }

    Response Send(Request request) {
        if (request.method.empty()) request.method = "POST";
        request.headers.Add("authorization", std::string("Bearer ") + ALEX);
        return application->Routes().Handle(AsSent(std::move(request)));
    }

    // Declared before the application, so it outlives it and the store's folder is not removed
    // while in use.
    TemporaryFolder folder;
    std::optional<Application> application;
};

TEST_F(ServerFullStore, WritesAreRefusedWith507AndKeptNowhereWhileReadsGoOnUntilThereIsRoom) {
    // The padding makes the picture too big for whatever space is left in pages already allocated.
    const std::string picture = AssetFiles::Read("server/static/profiles/fox.png") + std::string(100'000, 'x');
    const auto overview = [&] { return Send({.path = "/gameMenu/cityHomeOverview", .body = "{}"}); };
    const std::string before = overview().body;

    const Response refused = Send({.path = UPLOAD, .file = picture});
    EXPECT_EQ(refused.status, 507);
    EXPECT_EQ(FromJson<ErrorDetailsDto>(refused.body).value().ErrorCode, "INSUFFICIENT_STORAGE");
    EXPECT_EQ(overview().body, before);
    EXPECT_EQ(Send({.method = "GET", .path = "/gameMenu/profile"}).status, 200);

    // The deleted row's pages become free for reuse inside the file, so the upload fits though the
    // limit still stands.
    Database(folder / STORE).Execute("DELETE FROM filler");
    EXPECT_EQ(Send({.path = UPLOAD, .file = picture}).status, 200);
    EXPECT_NE(overview().body, before);
}

}  // namespace
}  // namespace Velquor::Server
