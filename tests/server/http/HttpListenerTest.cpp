#include "server/http/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>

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

using std::chrono::steady_clock;

/// A connection to the loopback interface that says only what it is told to.
class Connection {
public:
    explicit Connection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval wait{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::system_error(errno, std::generic_category(), "connect");
        }
    }
    ~Connection() { close(_socket); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Send(std::string_view bytes) const {
        ASSERT_EQ(send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size());
    }

    /// Sends the head and then the block `count` times and the tail, but stops as soon as a reply comes, as the app's
    /// client does. Returns all that comes until the server ends the connection, or nothing comes for a while.
    std::string Exchange(std::string_view head, std::string_view block, size_t count, std::string_view tail) const {
        constexpr int WAIT_MILLISECONDS = 5'000;
        Send(head);
        pollfd state{.fd = _socket, .events = POLLIN};
        const auto hasReply = [&] { return poll(&state, 1, 0) != 0; };
        for (size_t sent = 0; sent < count && !hasReply(); ++sent) {
            if (send(_socket, block.data(), block.size(), MSG_NOSIGNAL) < 0) break;
        }
        if (!hasReply()) send(_socket, tail.data(), tail.size(), MSG_NOSIGNAL);

        std::string reply;
        char bytes[4096];
        for (ssize_t size = 0;
             poll(&state, 1, WAIT_MILLISECONDS) > 0 && (size = recv(_socket, bytes, sizeof bytes, 0)) > 0;) {
            reply.append(bytes, size);
        }
        return reply;
    }

private:
    int _socket;
};

class ServerHttp : public testing::Test {
protected:
    /// Zero when there is no reply, or none with an error body.
    static int Refusal(const httplib::Result& result) {
        const auto error = result ? FromJson<ErrorDetailsDto>(result->body) : std::nullopt;
        return error && !error->ErrorCode.empty() ? result->status : 0;
    }

    int Port() const { return Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value(); }

    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    httplib::Client client{server.Address()};
};

TEST_F(ServerHttp, StaticPathsStayInTheirFolder) {
    // The app's container and the server's own picture paths name the same files.
    for (const char* path : {"/static/emojis/love-letter.png", "/qa-static-assets/emojis/love-letter.png"}) {
        EXPECT_EQ(client.Get(path)->body, AssetFiles::Read("server/static/emojis/love-letter.png")) << path;
    }
    client.set_url_encode(false);
    for (const char* path : {"/static/emojis/.png", "/static/../world.xml", "/static/%2e%2e/static/emojis/star.png",
                             "/static/emojis/star.png%00.png", "/static/emojis", "/qa-static-assets/../world.xml",
                             "/qa-static-assets/static/emojis/star.png", "/qa-static-assets/emojis", "/nowhere"}) {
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
    // Beyond what most routes take, but not beyond what this one takes: it is read and found to be no record.
    EXPECT_EQ(post(std::string(3'000'000, ' ')), 400);
    // Larger than any route takes, yet read to its end for a sender that looks for a reply only then.
    EXPECT_EQ(post(std::string(Router::LARGEST_BODY, ' ')), 413);
    EXPECT_EQ(client.Get(CloudSpeech::CONNECT_PATH)->status, 200);
}

TEST_F(ServerHttp, LargeBodiesAreRefusedAtOnceAndLeaveNothingBehind) {
    constexpr size_t SIZE = 50'000'000;
    constexpr size_t BLOCK = 64 * 1024;
    constexpr int64_t LEEWAY = 64 * 1024 * 1024;
    const std::string block(BLOCK, ' ');
    const std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", CloudSpeech::SYNTHESIS_PATH);
    const std::string partHead = "--x\r\nContent-Disposition: form-data; name=\"File\"; filename=\"a.ogg\"\r\n\r\n";
    const std::string partTail = "\r\n--x--\r\n";
    const std::function<std::string()> posts[] = {
        [&] {
            return Connection(Port()).Exchange(head + fmt::format("Content-Length: {}\r\n\r\n", SIZE), block,
                                               SIZE / BLOCK, "");
        },
        [&] {
            return Connection(Port()).Exchange(
                head + fmt::format("Content-Type: multipart/form-data; boundary=x\r\nContent-Length: {}\r\n\r\n{}",
                                   partHead.size() + SIZE + partTail.size(), partHead),
                block, SIZE / BLOCK, partTail);
        },
        [&] {
            return Connection(Port()).Exchange(head + "Transfer-Encoding: chunked\r\n\r\n",
                                               fmt::format("{:x}\r\n{}\r\n", BLOCK, block), SIZE / BLOCK, "0\r\n\r\n");
        },
    };
    const auto isTooLarge = [](const std::string& reply) {
        const auto error = FromJson<ErrorDetailsDto>(reply.substr(std::min(reply.find("\r\n\r\n"), reply.size())));
        return reply.starts_with("HTTP/1.1 413 ") && error && error->ErrorCode == "REQUEST_TOO_LARGE";
    };

    const int64_t before = server.ResidentBytes();
    for (int count = 0; count < 10; ++count) {
        const auto start = steady_clock::now();
        EXPECT_TRUE(isTooLarge(posts[count % std::size(posts)]())) << count;
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1)) << count;
    }
    EXPECT_LT(server.ResidentBytes() - before, LEEWAY);
    EXPECT_EQ(client.Get("/static/emojis/star.png")->status, 200);
}

TEST_F(ServerHttp, IdleAndSlowConnectionsLeaveRoomForOthers) {
    std::deque<Connection> strays;
    for (int count = 0; count < 64; ++count) {
        const Connection& stray = strays.emplace_back(Port());
        if (count % 2 == 1) stray.Send("GET /static/emojis/star.png HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    httplib::Client other(server.Address());
    other.set_connection_timeout(std::chrono::seconds(2));
    other.set_read_timeout(std::chrono::seconds(2));

    const auto start = steady_clock::now();
    const auto reply = other.Get("/static/emojis/star.png");
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
}

TEST(ServerTls, WithACertificateTheServerSpeaksOnlyTlsAndOnlyToThoseWhoTrustIt) {
    const TemporaryFolder folder;
    const std::filesystem::path certificate = folder.Path() / "certificate.pem";
    const std::filesystem::path key = folder.Path() / "key.pem";
    const std::string made = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} 2>/dev/null",
        key.string(), certificate.string());
    ASSERT_EQ(std::system(made.c_str()), 0);
    const LocalServer server{
        {.dataDir = folder.Path() / "server", .arguments = {"--certificate", certificate, "--key", key}}};
    ASSERT_TRUE(server.Address().starts_with("https://127.0.0.1:")) << server.Address();

    httplib::Client trusting(server.Address());
    trusting.enable_server_certificate_verification(true);
    trusting.set_ca_cert_path(certificate.c_str());
    const auto reply = trusting.Get("/static/emojis/star.png");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    httplib::Client doubting(server.Address());
    doubting.enable_server_certificate_verification(true);
    EXPECT_FALSE(doubting.Get("/static/emojis/star.png"));
    httplib::Client plain("http://" + server.Address().substr(std::string_view("https://").size()));
    EXPECT_FALSE(plain.Get("/static/emojis/star.png"));
}

TEST_F(ServerHttp, ASecondServerCannotShareThePort) {
    Database database(Database::IN_MEMORY);
    const Router router(database);
    EXPECT_THROW(HttpListener(router, Port()), std::runtime_error);
}

}  // namespace
}  // namespace Velquor::Server
