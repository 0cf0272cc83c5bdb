#include "server/http/HttpListener.h"

#include <httplib.h>

#include "engine/core/AssetFiles.h"
#include "engine/core/Strings.h"
#include "records/ErrorDetailsDto.h"
#include "records/speech/CloudSpeech.h"
#include "server/http/Router.h"
#include "server/store/Database.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

class ServerHttp : public testing::Test {
protected:
    /// Zero when there is no reply, or none with an error body.
    static int Refusal(const httplib::Result& result) {
        const auto error = result ? FromJson<ErrorDetailsDto>(result->body) : std::nullopt;
        return error && !error->ErrorCode.empty() ? result->status : 0;
    }

    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    httplib::Client client{server.Address()};
};

TEST_F(ServerHttp, StaticPathsStayInTheirFolder) {
    EXPECT_EQ(client.Get("/static/emojis/love-letter.png")->body,
              AssetFiles::Read("server/static/emojis/love-letter.png"));
    client.set_url_encode(false);
    for (const char* path : {"/static/emojis/.png", "/static/../world.xml", "/static/%2e%2e/static/emojis/star.png",
                             "/static/emojis/star.png%00.png", "/static/emojis", "/nowhere"}) {
        EXPECT_EQ(Refusal(client.Get(path)), 404) << path;
    }
}

TEST_F(ServerHttp, BrokenBodiesAreRefusedWithAnErrorBody) {
    const auto post = [&](const std::string& body, const char* type = "application/json") {
        return Refusal(client.Post(CloudSpeech::RECOGNITION_PATH, body, type));
    };
    for (const std::string& body : {std::string(), std::string("{"), std::string("[]"),
                                    std::string(R"({"Phrases": 7})"), std::string(100'000, '[')}) {
        EXPECT_EQ(post(body), 400) << body.substr(0, 20);
    }
    EXPECT_EQ(post("--x\r\nbroken", "multipart/form-data; boundary=x"), 400);
    EXPECT_EQ(post(std::string(Router::LARGEST_BODY + 1, ' ')), 413);
    EXPECT_EQ(client.Get(CloudSpeech::CONNECT_PATH)->status, 200);
}

TEST_F(ServerHttp, ASecondServerCannotShareThePort) {
    Database database(Database::IN_MEMORY);
    const Router router(database);
    const int port = Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value();
    EXPECT_THROW(HttpListener(router, port), std::runtime_error);
}

}  // namespace
}  // namespace Velquor::Server
