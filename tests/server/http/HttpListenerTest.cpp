#include "server/http/HttpListener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/AssetFiles.h"
#include "engine/core/Strings.h"
#include "records/ErrorDetailsDto.h"
#include "records/profile/Auth.h"
#include "records/profile/Pictures.h"
#include "records/speech/CloudSpeech.h"
#include "server/Pictures.h"
#include "server/http/Router.h"
#include "server/store/Database.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

using std::chrono::steady_clock;

/// How long a reply may take that waits for heavy work before it, on a machine busy with other tests.
constexpr std::chrono::seconds SLOW_WORK{30};

/// A connection to the loopback interface that says only what it is told to.
class Connection {
public:
    /// A small `receiveBuffer` makes a reader that takes its reply only as it is read.
    explicit Connection(int port, int receiveBuffer = 0) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval wait{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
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

    int Socket() const { return _socket; }

    /// Whether or not the server still listens.
    void TrySend(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The server has closed it, or reset it.
    bool HasEnded() const {
        char byte = 0;
        const ssize_t size = recv(_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return size == 0 || (size < 0 && errno != EAGAIN);
    }

    /// Sends the head and then the block `count` times and the tail, but stops as soon as a reply comes, as the app's
    /// client does. Returns all that comes until the server ends the connection, or nothing comes for a while.
    std::string Exchange(std::string_view head, std::string_view block, size_t count, std::string_view tail) const {
        Send(head);
        pollfd state{.fd = _socket, .events = POLLIN};
        const auto hasReply = [&] { return poll(&state, 1, 0) != 0; };
        for (size_t sent = 0; sent < count && !hasReply(); ++sent) {
            if (send(_socket, block.data(), block.size(), MSG_NOSIGNAL) < 0) break;
        }
        if (!hasReply()) send(_socket, tail.data(), tail.size(), MSG_NOSIGNAL);
        return Receive();
    }

    /// All that comes until `end` has come, the server ends the connection, or nothing comes for `wait`.
    std::string Receive(std::string_view end = {}, std::chrono::milliseconds wait = std::chrono::seconds(5)) const {
        pollfd state{.fd = _socket, .events = POLLIN};
        std::string reply;
        char bytes[4096];
        for (ssize_t size = 0; (end.empty() || !reply.ends_with(end)) &&
                               poll(&state, 1, static_cast<int>(wait.count())) > 0 &&
                               (size = recv(_socket, bytes, end.empty() ? sizeof bytes : 1, 0)) > 0;) {
            reply.append(bytes, size);
        }
        return reply;
    }

private:
    int _socket;
};

/// The statuses of the replies in what came back, in order.
std::vector<int> Statuses(std::string_view replies) {
    constexpr std::string_view STATUS_LINE = "HTTP/1.1 ";
    std::vector<int> statuses;
    for (size_t at = replies.find(STATUS_LINE); at != std::string_view::npos; at = replies.find(STATUS_LINE, at + 1)) {
        statuses.push_back(Strings::ParseInt(replies.substr(at + STATUS_LINE.size(), 3)).value_or(0));
    }
    return statuses;
}

/// A certificate for 127.0.0.1 and its key.
struct Certificate {
    explicit Certificate(const std::filesystem::path& folder)
        : certificate(folder / "certificate.pem"), key(folder / "key.pem") {
        const std::string made = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} 2>/dev/null",
            key.string(), certificate.string());
        if (std::system(made.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
    }

    std::filesystem::path certificate;
    std::filesystem::path key;
};

class ServerHttp : public testing::Test {
protected:
    /// Zero when there is no reply, or none with an error body.
    static int Refusal(const httplib::Result& result) {
        const auto error = result ? FromJson<ErrorDetailsDto>(result->body) : std::nullopt;
        return error && !error->ErrorCode.empty() ? result->status : 0;
    }

    int Port() const { return Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value(); }
    /// The server's own address, as the app names it.
    std::string HostLine() const { return fmt::format("Host: 127.0.0.1:{}\r\n", Port()); }

    /// A request that renames the account, to be hidden in another request's body.
    std::string SmuggledRename(const std::string& token) const {
        const std::string rename = R"({"PlayerName": "smuggled"})";
        return fmt::format(
            "PUT /gameMenu/profile HTTP/1.1\r\n{}Authorization: Bearer {}\r\n"
            "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
            HostLine(), token, rename.size(), rename);
    }
    /// A request that ends its connection once answered.
    std::string LastGet() const {
        return "GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine() + "Connection: close\r\n\r\n";
    }
    /// Whether the account bears the smuggled name; its profile must be answered.
    bool IsRenamedBySmuggling(const std::string& token) {
        const auto profile = client.Get("/gameMenu/profile", {{"Authorization", "Bearer " + token}});
        if (!profile || profile->status != 200) throw std::runtime_error("the profile is not answered");
        return Strings::Contains(profile->body, "smuggled");
    }

    /// A new anonymous account's access token.
    std::string SignIn() {
        const auto registered =
            client.Post("/auth/anonymous/register", R"({"OriginLanguageCode": "en"})", Response::JSON);
        if (!registered || registered->status != 200) throw std::runtime_error("cannot register");
        return FromJson<RegisterAnonymousResponseDto>(registered->body).value().AccessToken;
    }

    /// A synthesis that speaks for over a minute, as long as the server takes: its reply is some 10 MB.
    httplib::Result Speak() const {
        httplib::Client speaker(server.Address());
        speaker.set_read_timeout(std::chrono::seconds(60));
        return speaker.Post(CloudSpeech::SYNTHESIS_PATH, LONG_SPEECH, "application/ssml+xml");
    }

    /// Waits a few seconds at most for the server's resident size to come within `leeway` of `before`, and returns
    /// how far above it it is then.
    int64_t GrowthOnceIdle(int64_t before, int64_t leeway) const {
        const auto until = steady_clock::now() + std::chrono::seconds(6);
        int64_t growth = server.ResidentBytes() - before;
        for (; growth >= leeway && steady_clock::now() < until; growth = server.ResidentBytes() - before)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return growth;
    }

    static inline const std::string LONG_SPEECH = fmt::format(
        "<speak><voice name='es-ES-Ash'><prosody rate='-20%' pitch='0%'>{}</prosody></voice></speak>",
        Strings::Join(std::vector<std::string>(17, "Buenos días, un café con leche y una tostada, por favor."), " ")
            .substr(0, 990));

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
    // A form goes only where the route takes one.
    EXPECT_EQ(post("--x\r\nbroken", "multipart/form-data; boundary=x"), 415);
    // A form is taken apart only once its sender's credential holds: without one, a broken form is refused unread.
    const auto upload = [&](const httplib::Headers& headers) {
        return Refusal(
            client.Post("/gameMenu/uploadProfilePicture", headers, "--x\r\nbroken", "multipart/form-data; boundary=x"));
    };
    EXPECT_EQ(upload({}), 401);
    EXPECT_EQ(upload({{"Authorization", "Bearer " + SignIn()}}), 400);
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
    const std::string head = fmt::format("POST {} HTTP/1.1\r\n{}", CloudSpeech::SYNTHESIS_PATH, HostLine());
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
        // Well short of a body's deadline, so the refusal came without waiting for the rest; a busy machine and the
        // address sanitiser can take over a second to read the 16 MB that a body in chunks is read to.
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(HttpListener::TRANSFER_SECONDS - 2)) << count;
    }
    if (LocalServer::MEASURES_MEMORY) EXPECT_LT(server.ResidentBytes() - before, LEEWAY);
    EXPECT_EQ(client.Get("/static/emojis/star.png")->status, 200);
}

TEST_F(ServerHttp, IdleAndSlowConnectionsLeaveRoomForOthers) {
    std::deque<Connection> strays;
    for (int count = 0; count < 64; ++count) {
        const Connection& stray = strays.emplace_back(Port());
        if (count % 2 == 1) stray.Send("GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine());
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

TEST_F(ServerHttp, TheBodyOfAGetIsReadByItsLengthAndNeverRuns) {
    const std::string token = SignIn();
    const std::string put = SmuggledRename(token);
    const std::string get = "GET /static/cities/none.png HTTP/1.1\r\n" + HostLine();
    const std::string next = LastGet();

    for (const std::string& request : {
             fmt::format("{}Content-Length: {}\r\n\r\n{}", get, put.size(), put),
             fmt::format("{}Content-Length: 4\r\n\r\nnull", get),
             fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", get, put.size(), put),
         }) {
        const Connection connection(Port());
        connection.Send(request + next);
        EXPECT_EQ(Statuses(connection.Receive()), (std::vector{404, 200})) << request;
    }
    EXPECT_FALSE(IsRenamedBySmuggling(token));
    // Sent as a request of its own, it runs.
    const Connection connection(Port());
    connection.Send(put);
    EXPECT_EQ(Statuses(connection.Receive("}")), std::vector{200});
    EXPECT_TRUE(IsRenamedBySmuggling(token));

    // Where the body's end is in doubt, nothing after the head is taken for a request either.
    for (const std::string& framing :
         {"Content-Length: 4\r\nContent-Length: 5\r\n", "Content-Length: 4\r\nContent-Length: 4\r\n",
          "Content-Length: 4, 4\r\n", "Content-Length: +4\r\n", "Content-Length: 4\r\nTransfer-Encoding: chunked\r\n",
          "Transfer-Encoding: gzip\r\n", "Content-Length : 4\r\n"}) {
        const Connection connection(Port());
        connection.Send(fmt::format("{}{}\r\nnull{}", get, framing, next));
        EXPECT_EQ(Statuses(connection.Receive()), std::vector{400}) << framing;
    }
}

TEST_F(ServerHttp, OnlyTheServersOwnAddressIsAnsweredAndNoWebPageNorAnyBodyButJsonIsTaken) {
    const std::string body = R"({"OriginLanguageCode": "en"})";
    const auto registration = [&](const std::string& head) {
        return fmt::format("POST /auth/anonymous/register HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", head,
                           body.size(), body);
    };
    const auto accounts = [&] {
        Database database(folder.Path() / "server.sqlite");
        return database.QueryOne("SELECT COUNT(*) AS count FROM accounts").value().Int("count");
    };
    const int before = accounts();
    const std::string json = "Content-Type: application/json\r\n";
    const std::string own = HostLine() + json;
    const int port = Port();
    const std::pair<std::string, int> cases[] = {
        {fmt::format("Host: evil.example:{}\r\n", port) + json, 421},
        {"Host: evil.example\r\n" + json, 421},
        {fmt::format("Host: [::1]:{}\r\n", port) + json, 421},
        {"Host: 127.0.0.1\r\n" + json, 421},
        {fmt::format("Host: 127.0.0.1:{}\r\n", port + 1) + json, 421},
        {"Host:\r\n" + json, 400},
        {json, 400},
        {HostLine() + own, 400},
        {own + "Origin: http://evil.example\r\n", 403},
        {own + fmt::format("Origin: http://evil.example:{}\r\n", port), 403},
        {own + "Origin: null\r\n", 403},
        {own + fmt::format("Origin: https://127.0.0.1:{}\r\n", port), 403},
        {HostLine(), 415},
        {HostLine() + "Content-Type: text/plain\r\n", 415},
        {HostLine() + "Content-Type: application/x-www-form-urlencoded\r\n", 415},
        {HostLine() + "Content-Type: multipart/form-data; boundary=x\r\n", 415},
        {HostLine() + fmt::format("Origin: http://127.0.0.1:{}\r\nContent-Type: text/plain\r\n", port), 415},
        // What the app and the programs that mean to talk to the server send.
        {own, 200},
        {fmt::format("Host: LocalHost:{}\r\n", port) + json, 200},
        {own + fmt::format("Origin: http://localhost:{}\r\n", port), 200},
        {HostLine() + "Content-Type: Application/JSON; charset=utf-8\r\n", 200},
    };
    for (const auto& [head, status] : cases) {
        const Connection connection(Port());
        connection.Send(registration(head) + "GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine() +
                        "Connection: close\r\n\r\n");
        const std::vector<int> statuses = Statuses(connection.Receive());
        ASSERT_FALSE(statuses.empty()) << head;
        EXPECT_EQ(statuses.front(), status) << head;
        // A stranger is refused from the head, and nothing after it is read; a body of the wrong type is read and
        // refused, and the connection goes on.
        EXPECT_EQ(statuses.size(), status == 200 || status == 415 ? 2u : 1u) << head;
    }
    // An address in the target names the server too.
    const Connection absolute(Port());
    absolute.Send(
        fmt::format("GET http://evil.example:{}/static/emojis/star.png HTTP/1.1\r\n{}\r\n", port, HostLine()));
    EXPECT_EQ(Statuses(absolute.Receive()), std::vector{421});

    EXPECT_EQ(accounts() - before, 4);
    // A form goes only where the route takes one, and a form route takes its record alone as JSON.
    const httplib::Headers signedIn{{"Authorization", "Bearer " + SignIn()}};
    EXPECT_EQ(Refusal(client.Post("/gameMenu/uploadProfilePicture", signedIn, "{}", "text/plain")), 415);
    EXPECT_EQ(Refusal(client.Post("/gameMenu/uploadProfilePicture", signedIn, "{}", "application/json")), 400);
    EXPECT_EQ(Refusal(client.Post(CloudSpeech::SYNTHESIS_PATH, "<speak/>", "text/plain")), 415);
}

TEST_F(ServerHttp, NoRequestIsReadOutOfTheBodyOfAnyMethod) {
    const std::string token = SignIn();
    const std::string put = SmuggledRename(token);
    const std::string next = LastGet();
    const auto head = [&](const char* method) {
        return fmt::format("{} /static/emojis/star.png HTTP/1.1\r\n{}", method, HostLine());
    };
    struct Case {
        std::string request;
        std::vector<int> statuses;
    };
    const Case cases[] = {
        {fmt::format("{}Content-Length: {}\r\n\r\n{}", head("OPTIONS"), put.size(), put), {204, 200}},
        {fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head("OPTIONS"), put.size(), put),
         {204, 200}},
        {fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head("HEAD"), put.size(), put),
         {200, 200}},
        // A broken chunk, or a body larger than any, is refused and ends the connection.
        {fmt::format("{}Transfer-Encoding: chunked\r\n\r\nzz\r\n{}", head("OPTIONS"), put), {400}},
        {fmt::format("{}Content-Length: 20000000\r\n\r\n{}", head("OPTIONS"), put), {413}},
        {fmt::format("{}Content-Length: 20000000\r\n\r\n{}", head("HEAD"), put), {413}},
        // One that waits to be told is answered without its body.
        {fmt::format("{}Expect: 100-continue\r\nContent-Length: {}\r\n\r\n", head("OPTIONS"), put.size()), {204}},
    };
    for (const Case& shape : cases) {
        const auto start = steady_clock::now();
        const Connection connection(Port());
        connection.Send(shape.request + next);
        EXPECT_EQ(Statuses(connection.Receive()), shape.statuses) << shape.request.substr(0, 80);
        EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2)) << shape.request.substr(0, 80);
    }

    // A body that stops short is late at its deadline, and what comes after that is no request.
    const Connection shortOne(Port());
    shortOne.Send(head("OPTIONS") + "Content-Length: 100\r\n\r\n" + std::string(20, ' '));
    std::this_thread::sleep_for(std::chrono::seconds(HttpListener::TRANSFER_SECONDS + 1));
    shortOne.TrySend(put);
    EXPECT_EQ(Statuses(shortOne.Receive()), std::vector{408});
    EXPECT_FALSE(IsRenamedBySmuggling(token));
}

TEST_F(ServerHttp, ASenderThatWaitsIsToldWhetherToSendItsBody) {
    const auto head = [&](size_t size) {
        return fmt::format(
            "POST {} HTTP/1.1\r\n{}Content-Type: application/ssml+xml\r\nExpect: 100-continue\r\nContent-Length: "
            "{}\r\n\r\n",
            CloudSpeech::SYNTHESIS_PATH, HostLine(), size);
    };
    const Connection taken(Port());
    taken.Send(head(1));
    EXPECT_EQ(taken.Receive("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    taken.Send("{");
    EXPECT_EQ(Statuses(taken.Receive("}")), std::vector{400});

    // Beyond what the route takes: refused before the body comes, and the connection ends.
    const Connection refused(Port());
    refused.Send(head(5'000'000));
    EXPECT_EQ(Statuses(refused.Receive()), std::vector{413});

    // Within it, but without the credential that the route asks for, or not of its type: refused unread too, also
    // when it comes in chunks and announces no length.
    const char* const announced = "Content-Length: 9000000";
    const char* const chunked = "Transfer-Encoding: chunked";
    const auto upload = [&](const std::string& credential, const char* type, const char* framing) {
        return fmt::format(
            "POST /gameMenu/uploadProfilePicture HTTP/1.1\r\n{}{}Content-Type: {}\r\nExpect: 100-continue\r\n"
            "{}\r\n\r\n",
            HostLine(), credential, type, framing);
    };
    const std::string signedIn = fmt::format("Authorization: Bearer {}\r\n", SignIn());
    for (const auto& [request, status] :
         {std::pair{upload("", "multipart/form-data; boundary=x", announced), 401},
          std::pair{upload("Authorization: Bearer wrong\r\n", "multipart/form-data", announced), 401},
          std::pair{upload(signedIn, "text/plain", announced), 415},
          std::pair{upload("", "multipart/form-data; boundary=x", chunked), 401},
          std::pair{upload(signedIn, "text/plain", chunked), 415}}) {
        const Connection uninvited(Port());
        uninvited.Send(request);
        const std::string reply = uninvited.Receive();
        EXPECT_EQ(Statuses(reply), std::vector{status}) << request;
        EXPECT_FALSE(Strings::Contains(reply, "100 Continue")) << request;
    }
    for (const char* framing : {announced, chunked}) {
        const Connection invited(Port());
        invited.Send(upload(signedIn, "multipart/form-data; boundary=x", framing));
        EXPECT_EQ(invited.Receive("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n") << framing;
    }
}

TEST_F(ServerHttp, AHeadLargerThanAnyIsRefusedBeforeItEnds) {
    const Connection connection(Port());
    connection.Send("GET /static/emojis/star.png HTTP/1.1\r\nX-Padding: " +
                    std::string(HttpListener::LARGEST_HEAD, 'a'));
    EXPECT_EQ(Statuses(connection.Receive()), std::vector{431});

    // So is one of more fields than any, however small: as soon as they have come, whether the head ends or not.
    for (const auto& [fields, end, status] : {std::tuple{HttpListener::MOST_FIELDS, "\r\n", 200},
                                              {HttpListener::MOST_FIELDS + 2, "", 431},
                                              {HttpListener::MOST_FIELDS + 1, "\r\n", 431}}) {
        std::string head = "GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine();
        for (size_t field = 1; field < fields; ++field) head += "a: b\r\n";
        const Connection many(Port());
        many.Send(head + end);
        EXPECT_EQ(Statuses(many.Receive("\r\n\r\n")), std::vector{status}) << fields << " " << end;
    }

    // A trailer's fields count with the head's: the head below has three.
    const std::string chunked = "GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine() +
                                "Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n";
    for (const auto& [fields, status] :
         {std::pair{HttpListener::MOST_FIELDS - 3, 200}, {HttpListener::MOST_FIELDS - 2, 431}, {size_t{15'000}, 431}}) {
        std::string trailer;
        for (size_t field = 0; field < fields; ++field) trailer += "a:\r\n";
        const Connection many(Port());
        many.Send(chunked + trailer + "\r\n");
        EXPECT_EQ(Statuses(many.Receive()), std::vector{status}) << fields;
        EXPECT_TRUE(many.HasEnded());
    }
}

TEST_F(ServerHttp, RangesAreNeverAnsweredInPartsAndHeadIsAnsweredWhereGetIs) {
    const std::string picture = AssetFiles::Read("server/static/emojis/love-letter.png");
    const std::string get = "GET /static/emojis/love-letter.png HTTP/1.1\r\n" + HostLine();
    std::string manyRanges = "Range: bytes=0-0";
    for (int range = 1; range < 200; ++range) manyRanges += fmt::format(",{}-{}", range, range);
    for (const std::string& range : {std::string("Range: bytes=0-99"), manyRanges, std::string("Range: bytes=-5")}) {
        const Connection connection(Port());
        connection.Send(get + range + "\r\nConnection: close\r\n\r\n");
        const std::string reply = connection.Receive();
        EXPECT_EQ(Statuses(reply), std::vector{200}) << range.substr(0, 30);
        EXPECT_EQ(reply.substr(std::min(reply.find("\r\n\r\n") + 4, reply.size())), picture) << range.substr(0, 30);
        EXPECT_FALSE(Strings::Contains(Strings::ToLower(reply.substr(0, reply.find("\r\n\r\n"))), "range"));
    }

    // A HEAD says what a GET would, less the body, and the connection goes on.
    const Connection connection(Port());
    connection.Send("HEAD /static/emojis/love-letter.png HTTP/1.1\r\n" + HostLine() + "\r\n" + get +
                    "Connection: close\r\n\r\n");
    const std::string replies = connection.Receive();
    EXPECT_EQ(Statuses(replies), (std::vector{200, 200}));
    // The second reply follows the first one's head at once.
    EXPECT_EQ(replies.find("HTTP/1.1 ", 1), replies.find("\r\n\r\n") + 4);
    EXPECT_TRUE(replies.ends_with(picture));
    EXPECT_TRUE(Strings::Contains(replies, fmt::format("Content-Length: {}\r\n", picture.size())));
    EXPECT_FALSE(Strings::Contains(replies, "Keep-Alive:"));
    EXPECT_EQ(Refusal(client.Head("/nowhere")), 0);
    EXPECT_EQ(client.Head("/nowhere")->status, 404);
}

TEST_F(ServerHttp, AReplyToHeadHasNoBodyRefusedOrNot) {
    std::string manyFields;
    for (size_t field = 0; field < HttpListener::MOST_FIELDS; ++field) manyFields += "a: b\r\n";
    for (const auto& [fields, status] : {std::pair{std::string("Host: example.com\r\n"), 421},
                                         {HostLine() + "Origin: http://example.com\r\n", 403},
                                         {HostLine() + "Transfer-Encoding: chunked\r\n\r\nzz", 400},
                                         {HostLine() + manyFields, 431},
                                         {HostLine() + "Transfer-Encoding: gzip\r\n", 400},
                                         {HostLine() + "Connection: close\r\n", 401}}) {
        const Connection connection(Port());
        connection.Send("HEAD /gameMenu/profile HTTP/1.1\r\n" + fields + "\r\n");
        const std::string reply = connection.Receive();
        EXPECT_EQ(Statuses(reply), std::vector{status});
        EXPECT_TRUE(reply.ends_with("\r\n\r\n")) << reply;
    }
}

TEST_F(ServerHttp, ABrokenLineIsRefusedAndEndsTheConnection) {
    for (const std::string& line : {std::string("X-A: a\nContent-Length: 2"), std::string("X-A: a\rb"),
                                    std::string("X-A: a\0b", 8), std::string("X-A\n: a")}) {
        const Connection connection(Port());
        connection.Send("GET /static/emojis/star.png HTTP/1.1\r\n" + HostLine() + line +
                        "\r\n\r\nGET /static/emojis/star.png HTTP/1.1\r\n" + HostLine() + "\r\n");
        EXPECT_EQ(Statuses(connection.Receive()), std::vector{400}) << Strings::Split(line, "\n").front();
        EXPECT_TRUE(connection.HasEnded());
    }
}

TEST_F(ServerHttp, RequestsInEveryWellFormedShapeAreAnswered) {
    const std::string star = "/static/emojis/star.png";
    struct Case {
        std::string request;
        std::vector<int> statuses;
    };
    const Case cases[] = {
        {fmt::format("GET {} HTTP/1.1\r\n{}Connection: close\r\nTransfer-Encoding: "
                     "chunked\r\n\r\n2\r\n{{}}\r\n"
                     "0\r\nX-Checksum: 1\r\n\r\n",
                     star, HostLine()),
         {200}},
        {fmt::format("GET http://localhost:{}{} HTTP/1.1\r\n{}Connection: close\r\n\r\n", Port(), star, HostLine()),
         {200}},
        {fmt::format("GET {} HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET {} HTTP/1.0\r\n\r\n", star, star),
         {200, 200}},
    };
    for (const Case& shape : cases) {
        const Connection connection(Port());
        connection.Send(shape.request);
        const std::string replies = connection.Receive();
        std::vector<int> statuses = Statuses(replies);
        for (size_t at = replies.find("HTTP/1.0 "); at != std::string::npos; at = replies.find("HTTP/1.0 ", at + 1))
            statuses.push_back(Strings::ParseInt(replies.substr(at + 9, 3)).value_or(0));
        EXPECT_EQ(statuses, shape.statuses) << shape.request.substr(0, 60);
    }

    const Connection options(Port());
    options.Send("OPTIONS /static/emojis/star.png HTTP/1.1\r\n" + HostLine() + "Connection: close\r\n\r\n");
    const std::string allowed = options.Receive();
    EXPECT_TRUE(allowed.starts_with("HTTP/1.1 204 ")) << allowed;
    EXPECT_TRUE(Strings::Contains(allowed, "Allow: GET, HEAD, OPTIONS\r\n")) << allowed;
    EXPECT_EQ(Refusal(client.Options("/nowhere")), 404);
}

TEST_F(ServerHttp, TheFramingOfChunksCountsAgainstTheBody) {
    // One byte of data in each kilobyte sent: far less data than the route takes, far more bytes.
    const std::string extension(1024, 'x');
    const std::string chunk = fmt::format("1;{}\r\n \r\n", extension);
    const int64_t before = server.ResidentBytes();
    const auto start = steady_clock::now();
    const std::string reply = Connection(Port()).Exchange(
        fmt::format("POST {} HTTP/1.1\r\n{}Connection: close\r\nTransfer-Encoding: chunked\r\n\r\n",
                    CloudSpeech::RECOGNITION_PATH, HostLine()),
        chunk, 5 * 1024, "0\r\n\r\n");
    EXPECT_EQ(Statuses(reply), std::vector{413});
    EXPECT_TRUE(Strings::Contains(reply, "REQUEST_TOO_LARGE"));
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(2));
    if (LocalServer::MEASURES_MEMORY) EXPECT_LT(server.ResidentBytes() - before, 16 * 1024 * 1024);
}

TEST_F(ServerHttp, BufferedBodiesHaveABudgetBeyondWhichSendersAreToldToComeBackAndTheServerShrinksAfter) {
    constexpr int SENDERS = 40;
    constexpr size_t SIZE = 9'500'000;
    constexpr size_t BLOCK = 64 * 1024;
    constexpr int64_t LEEWAY = 64 * 1024 * 1024;
    // A route that takes large bodies and has no waiting line.
    constexpr const char* UPLOAD_PATH = "/gameMenu/uploadProfilePicture";
    static_assert(SENDERS * SIZE > HttpListener::BUFFER_BUDGET * 5 / 4);
    const std::string block(BLOCK, ' ');
    const int64_t before = server.ResidentBytes();
    std::deque<Connection> senders;
    for (int count = 0; count < SENDERS; ++count) {
        senders.emplace_back(Port()).Send(
            fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n", UPLOAD_PATH, HostLine(), SIZE));
    }
    for (size_t sent = 0; sent < SIZE; sent += BLOCK) {
        for (const Connection& sender : senders)
            sender.TrySend(std::string_view(block).substr(0, std::min(BLOCK, SIZE - sent)));
    }
    std::map<int, int> statuses;
    for (const Connection& sender : senders) {
        const std::string reply = sender.Receive("}");
        const auto status = Statuses(reply);
        ++statuses[status.empty() ? 0 : status.front()];
        if (!status.empty() && status.front() == 503) EXPECT_TRUE(Strings::Contains(reply, "Retry-After: 5\r\n"));
    }
    EXPECT_GT(statuses[503], 0);
    // Those that fit are read whole, and only then found to have no account.
    EXPECT_GT(statuses[401], 0);
    EXPECT_EQ(statuses[401] + statuses[503], SENDERS);
    if (LocalServer::MEASURES_MEMORY) {
        EXPECT_LT(server.PeakResidentBytes() - before, static_cast<int64_t>(HttpListener::BUFFER_BUDGET) + 2 * LEEWAY);
        senders.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_LT(server.ResidentBytes() - before, LEEWAY);
    }
}

TEST_F(ServerHttp, AnUploadHoldsItsFormOnceFromItsBodyToTheStoredPicture) {
    constexpr int SENDERS = 16;
    // What storing one picture takes (the database builds its row), with room to spare; each copy of a picture on its
    // way to the database would take 9.5 MB more.
    constexpr int64_t LEEWAY = 32 * 1024 * 1024;
    // Nearly as large as the route takes, and nothing to decode.
    const std::string picture = Png({.width = 1, .height = 1, .channels = 1, .comment = std::string(9'500'000, 'c')});
    const std::string form =
        "--x\r\nContent-Disposition: form-data; name=\"File\"; filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\n" +
        picture + "\r\n--x--\r\n";
    std::vector<std::string> tokens;
    for (int count = 0; count < SENDERS; ++count) {
        const auto registered =
            client.Post("/auth/anonymous/register", R"({"OriginLanguageCode": "en"})", Response::JSON);
        ASSERT_TRUE(registered && registered->status == 200);
        tokens.push_back(FromJson<RegisterAnonymousResponseDto>(registered->body).value().AccessToken);
    }

    const int64_t before = server.ResidentBytes();
    std::deque<Connection> senders;
    // Each form but its last byte, so that the server holds all of them at once.
    for (const std::string& token : tokens) {
        senders.emplace_back(Port()).Send(fmt::format(
            "POST /gameMenu/uploadProfilePicture HTTP/1.1\r\n{}Authorization: Bearer {}\r\n"
            "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            HostLine(), token, form.size(), std::string_view(form).substr(0, form.size() - 1)));
    }
    for (const Connection& sender : senders) sender.Send(form.substr(form.size() - 1));
    std::vector<std::string> stored;
    for (const Connection& sender : senders) {
        // The pictures are decoded and stored a few at a time, so the last in line may wait for all those before it.
        const std::string reply = sender.Receive({}, SLOW_WORK);
        const auto status = Statuses(reply);
        ASSERT_FALSE(status.empty());
        // Decoding takes two at a time.
        EXPECT_TRUE(status.front() == 200 || status.front() == 503) << reply;
        const auto uploaded = FromJson<UploadProfilePictureResponseDto>(reply.substr(reply.find("\r\n\r\n") + 4));
        if (status.front() == 200 && uploaded) stored.push_back(uploaded->ProfilePicture.ImageUrl);
    }
    // Each form once, and what storing them one at a time takes: the picture is stored from where it lies in its form.
    if (LocalServer::MEASURES_MEMORY) {
        EXPECT_LT(server.PeakResidentBytes() - before, static_cast<int64_t>(SENDERS * form.size()) + LEEWAY);
    }
    ASSERT_FALSE(stored.empty());
    const auto fetched =
        client.Get(stored.front().substr(stored.front().find("/", std::string_view("http://").size())));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->body, picture);
}

TEST_F(ServerHttp, LargeBodiesThatFillTheBudgetLeaveRoomForTheAppsSmallCalls) {
    // Each sender announces a picture and sends one byte of it: what the whole body is to take is set aside from its
    // first byte on, until its deadline. Between them they leave less room than any reply of the app takes.
    constexpr uint64_t SIZE = 9'500'000;
    constexpr uint64_t ROOM_LEFT = 256;
    // Each head counts too, as its names and values take: "host", "127.0.0.1:" and a port of five digits, as the
    // system picks them, "content-length" and 7 digits; and so does the read buffer that it came in, of 512 bytes.
    constexpr uint64_t HEAD = 4 + 15 + 14 + 7 + 4 + 512;
    ASSERT_EQ(std::to_string(Port()).size(), 5u);
    constexpr uint64_t SENDERS = (HttpListener::BUFFER_BUDGET + SIZE - 1) / SIZE;
    constexpr uint64_t FILLED = HttpListener::BUFFER_BUDGET - ROOM_LEFT - SENDERS * HEAD;
    static_assert(FILLED % SIZE > HttpListener::SMALL_BUFFER && FILLED / SIZE + 1 == SENDERS);
    const auto announce = [&](uint64_t size) {
        return fmt::format("POST /gameMenu/uploadProfilePicture HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n ", HostLine(),
                           size);
    };
    const httplib::Headers signedIn{{"Authorization", "Bearer " + SignIn()}};
    const auto city = client.Put("/gameMenu/profile", signedIn, R"({"TargetLanguageShortName": "es"})", Response::JSON);
    ASSERT_TRUE(city && city->status == 200);
    std::vector<uint64_t> sizes;
    for (uint64_t held = 0; held < FILLED; held += SIZE) sizes.push_back(std::min(SIZE, FILLED - held));
    std::deque<std::optional<Connection>> senders(sizes.size());
    // A sender that is let in hears nothing until its deadline; one that is refused hears its 503.
    const auto isRefused = [](const std::optional<Connection>& sender) {
        pollfd state{.fd = sender->Socket(), .events = POLLIN};
        return poll(&state, 1, 0) != 0;
    };

    // Once they are all in, the least of large bodies finds no room. The server takes them in its own time: a late
    // one that comes before one of them is let in, and that one is refused. It is sent again once the late one has
    // gone.
    std::string refused;
    for (int tries = 0; tries < 5 && Statuses(refused) != std::vector{503}; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (size_t index = 0; index < sizes.size(); ++index) {
            if (!senders[index] || isRefused(senders[index]))
                senders[index].emplace(Port()).Send(announce(sizes[index]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Connection late(Port());
        late.Send(announce(HttpListener::SMALL_BUFFER + 1));
        pollfd state{.fd = late.Socket(), .events = POLLIN};
        if (poll(&state, 1, 1'000) > 0) refused = late.Receive("}");
    }
    ASSERT_EQ(Statuses(refused), std::vector{503}) << refused;
    EXPECT_TRUE(Strings::Contains(refused, "Retry-After: 5\r\n"));

    const auto overview =
        client.Post("/gameMenu/cityHomeOverview", signedIn, R"({"TimeZoneOffset": 2})", Response::JSON);
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->status, 200) << overview->body;
    const auto profile = client.Get("/gameMenu/profile", signedIn);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200) << profile->body;
    EXPECT_TRUE(std::ranges::none_of(senders, isRefused));
}

TEST_F(ServerHttp, AfterABurstOfSynthesesTheServerGivesItsMemoryBackOnceIdle) {
    if (!LocalServer::MEASURES_MEMORY) GTEST_SKIP() << "memory is held in the sanitiser's quarantine";
    constexpr int ROUNDS = 3;
    // As many as the synthesis line lets in at once.
    constexpr int AT_ONCE = 8;
    constexpr int64_t LEEWAY = 32 * 1024 * 1024;
    // What the voice loads stays.
    const auto first = Speak();
    ASSERT_TRUE(first && first->status == 200);
    const int64_t before = server.ResidentBytes();
    std::atomic<int> spoken = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<std::jthread> speakers;
        for (int count = 0; count < AT_ONCE; ++count) {
            speakers.emplace_back([&] {
                const auto reply = Speak();
                if (reply && reply->status == 200) ++spoken;
            });
        }
    }
    EXPECT_GT(spoken.load(), ROUNDS);
    // The burst made the heaps grow well beyond what is let go.
    EXPECT_GT(server.PeakResidentBytes() - before, 2 * LEEWAY);
    EXPECT_LT(GrowthOnceIdle(before, LEEWAY), LEEWAY);
}

TEST_F(ServerHttp, SlowReadersOfSynthesesHoldNoMoreThanTheBudgetAndLeaveTheAppItsAnswers) {
    // Their replies together are twice the budget, which is what shows whether it holds: without it the server would
    // keep them all until their deadlines. More readers would only make the test longer, as each synthesis takes a
    // worker for a while and only so many are let in at once.
    constexpr int READERS = 64;
    // From the first reply on; before it, a machine busy with other tests may take a while over the first syntheses.
    constexpr auto TRYING = std::chrono::seconds(10);
    constexpr auto LONGEST_WAIT_FOR_THE_FIRST = std::chrono::seconds(60);
    constexpr int64_t LEEWAY = 64 * 1024 * 1024;
    // Beside the replies: the syntheses at work, as many as their line lets in, each of which holds some 20 MB at its
    // busiest.
    constexpr int64_t AT_WORK = 8 * 32 * 1024 * 1024;
    const httplib::Headers signedIn{{"Authorization", "Bearer " + SignIn()}};
    const auto first = Speak();
    ASSERT_TRUE(first && first->status == 200);
    ASSERT_GT(READERS * first->body.size(), HttpListener::BUFFER_BUDGET * 3 / 2);
    const int64_t before = server.ResidentBytes();

    // Each asks until it is answered, then reads only the status line of its reply; one that is turned away, by the
    // line or by the budget, asks again.
    const auto start = steady_clock::now();
    std::atomic<steady_clock::time_point> firstAnswer = steady_clock::time_point::max();
    const auto isOver = [&] {
        const auto first = firstAnswer.load();
        return first == steady_clock::time_point::max() ? steady_clock::now() - start >= LONGEST_WAIT_FOR_THE_FIRST
                                                        : steady_clock::now() - first >= TRYING;
    };
    std::vector<std::unique_ptr<Connection>> readers(READERS);
    std::atomic<int> answered = 0;
    std::atomic<int> turnedAway = 0;
    std::atomic<int> settled = 0;
    std::vector<std::jthread> asking;
    for (auto& reader : readers) {
        asking.emplace_back([&] {
            while (!reader && !isOver()) {
                auto connection = std::make_unique<Connection>(Port(), 4096);
                connection->Send(
                    fmt::format("POST {} HTTP/1.1\r\n{}Content-Type: application/ssml+xml\r\n"
                                "Content-Length: {}\r\n\r\n{}",
                                CloudSpeech::SYNTHESIS_PATH, HostLine(), LONG_SPEECH.size(), LONG_SPEECH));
                // A synthesis waits for those before it in the line, which a busy machine makes slow.
                if (Statuses(connection->Receive("\r\n", SLOW_WORK)) == std::vector{200}) {
                    reader = std::move(connection);
                    auto none = steady_clock::time_point::max();
                    firstAnswer.compare_exchange_strong(none, steady_clock::now());
                    ++answered;
                } else {
                    ++turnedAway;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
            ++settled;
        });
    }
    httplib::Client app(server.Address());
    app.set_read_timeout(std::chrono::seconds(5));
    int appCalls = 0;
    while (settled < READERS) {
        const auto reply = app.Get("/gameMenu/profile", signedIn);
        ASSERT_TRUE(reply) << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        ++appCalls;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    asking.clear();
    EXPECT_GT(appCalls, 0);
    EXPECT_GT(answered.load(), 0);
    // None of the replies has reached its deadline yet, so all those made are still held.
    static_assert(TRYING < std::chrono::seconds(HttpListener::TRANSFER_SECONDS + 8));
    // A reply held gives back the share that its socket has taken on, some kilobytes, so that the replies held whole
    // may fill the budget by one more.
    EXPECT_LE((answered - 1) * first->body.size(), HttpListener::BUFFER_BUDGET);
    EXPECT_GT(turnedAway.load(), 0);
    if (LocalServer::MEASURES_MEMORY) {
        EXPECT_LT(server.PeakResidentBytes() - before, static_cast<int64_t>(HttpListener::BUFFER_BUDGET) + AT_WORK);
        readers.clear();
        EXPECT_LT(GrowthOnceIdle(before, LEEWAY), LEEWAY);
    }
}

/// Over plain HTTP and over TLS; with `FILES`, a server that may open no more than that many files.
template <uint64_t FILES = 0>
class ServerAt : public testing::TestWithParam<bool> {
protected:
    bool IsTls() const { return GetParam(); }

    LocalServer::Options Options() const {
        LocalServer::Options options{.dataDir = folder.Path() / "server"};
        if (FILES > 0) options.fileLimits = {FILES, FILES};
        if (IsTls()) options.arguments = {"--certificate", certificate->certificate, "--key", certificate->key};
        return options;
    }

    /// Like the app's, it trusts the server's certificate alone.
    httplib::Client AppClient() const {
        httplib::Client app(server.Address());
        if (IsTls()) app.set_ca_cert_path(certificate->certificate.c_str());
        app.set_connection_timeout(std::chrono::seconds(2));
        app.set_read_timeout(std::chrono::seconds(5));
        app.set_write_timeout(std::chrono::seconds(5));
        return app;
    }

    int Port() const { return Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value(); }
    std::string HostLine() const { return fmt::format("Host: 127.0.0.1:{}\r\n", Port()); }

    /// As most clients do: only once the request has left does it look for a reply, which it reads to the end.
    std::string WriteWholeThenRead(std::string_view request) const {
        // A server that resets the connection must not end the test with it.
        std::signal(SIGPIPE, SIG_IGN);
        const Connection connection(Port());
        if (!IsTls()) {
            connection.Send(request);
            return connection.Receive();
        }
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        SSL_CTX_load_verify_locations(context.get(), certificate->certificate.c_str(), nullptr);
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
        const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), connection.Socket());
        EXPECT_EQ(SSL_connect(tls.get()), 1);
        size_t sent = 0;
        for (int count = 0; sent < request.size() && count >= 0; sent += count) {
            count = SSL_write(tls.get(), request.data() + sent, static_cast<int>(request.size() - sent));
            if (count <= 0) break;
        }
        EXPECT_EQ(sent, request.size());
        std::string reply;
        char bytes[4096];
        for (int count = 0; (count = SSL_read(tls.get(), bytes, sizeof bytes)) > 0;) reply.append(bytes, count);
        return reply;
    }

    const TemporaryFolder folder;
    const std::optional<Certificate> certificate = IsTls() ? std::optional<Certificate>(folder.Path()) : std::nullopt;
    const LocalServer server{Options()};
};

using ServerConnections = ServerAt<>;
/// It holds 128 connections at most.
using ServerAtALowFileLimit = ServerAt<256>;

const auto PLAIN_OR_TLS = [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; };
INSTANTIATE_TEST_SUITE_P(, ServerConnections, testing::Bool(), PLAIN_OR_TLS);
INSTANTIATE_TEST_SUITE_P(, ServerAtALowFileLimit, testing::Bool(), PLAIN_OR_TLS);

/// How many files a process has open.
int64_t OpenFiles(pid_t process) {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process));
    return std::distance(begin(files), end(files));
}

/// Its soft limit.
uint64_t FileLimit(pid_t process) {
    std::ifstream limits(fmt::format("/proc/{}/limits", process));
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files")) return Strings::ParseInt(Strings::SplitWords(line)[3]).value();
    }
    return 0;
}

/// So that this process can hold many connections.
void RaiseOwnFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Whether the condition holds within a few seconds, asked every few milliseconds.
template <class Condition>
bool Soon(Condition condition) {
    const auto until = steady_clock::now() + std::chrono::seconds(5);
    for (; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        if (steady_clock::now() > until) return false;
    }
    return true;
}

/// The first bytes of a client's TLS handshake.
std::string ClientHello(size_t size) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    BIO* const output = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), output);
    SSL_connect(tls.get());
    std::string hello(size, '\0');
    hello.resize(std::max(BIO_read(output, hello.data(), static_cast<int>(size)), 0));
    return hello;
}

TEST_P(ServerAtALowFileLimit, TheLongestWaitingConnectionsMakeRoomForTheApps) {
    constexpr size_t MOST = 128;
    RaiseOwnFileLimit();
    // A connection that the server ends must not end the test with it.
    std::signal(SIGPIPE, SIG_IGN);
    std::deque<Connection> silent;
    for (size_t count = 0; count < 3 * MOST; ++count) silent.emplace_back(Port());
    httplib::Client app = AppClient();
    for (int call = 0; call < 5; ++call) {
        const auto asked = steady_clock::now();
        const auto reply = app.Get("/static/emojis/star.png");
        ASSERT_TRUE(reply) << call << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(500)) << call;
        silent.emplace_back(Port());
    }
    EXPECT_LT(OpenFiles(server.Process()), 256);
    EXPECT_TRUE(Soon([&] {
        return std::cmp_greater_equal(std::ranges::count_if(silent, &Connection::HasEnded), silent.size() - MOST);
    }));
    silent.clear();
    if (IsTls()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Then the one that has been reading a body the longest makes room. The first comes well before the others, so
    // that a busy server cannot begin its body after theirs.
    std::deque<Connection> readers;
    for (size_t count = 0; count < MOST; ++count) {
        readers.emplace_back(Port()).Send("POST /speech/synthesis HTTP/1.1\r\n" + HostLine() +
                                          "Content-Type: application/ssml+xml\r\nContent-Length: 100\r\n\r\n ");
        std::this_thread::sleep_for(std::chrono::milliseconds(count == 0 ? 200 : 2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(app.Get("/static/emojis/star.png")->status, 200);
    EXPECT_TRUE(Soon([&] { return readers.front().HasEnded(); }));
    EXPECT_EQ(std::ranges::count_if(readers, &Connection::HasEnded), 1);
}

TEST(ServerFiles, TheServerRaisesItsFileLimitToTheHighestItMay) {
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path(), .fileLimits = std::pair<uint64_t, uint64_t>{256, 2048}}};
    EXPECT_EQ(FileLimit(server.Process()), 2048u);
}

/// A picture larger than the share that a small reply may take beyond the budget.
constexpr const char* MAP = "/static/cities/cairo-map.png";

TEST(ServerReplies, AReplyGivesItsShareBackOnceWrittenWhileItsConnectionLingers) {
    RaiseOwnFileLimit();
    const TemporaryFolder folder;
    const LocalServer server{{.dataDir = folder.Path()}};
    const int port = Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value();
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", port);
    // Between them more than the whole budget, each read whole on a connection that the server ends after it, and
    // that is left open while the server lingers.
    std::deque<Connection> readers;
    for (int count = 0; count < 800; ++count) {
        const std::string reply = readers.emplace_back(port).Exchange(
            fmt::format("GET {} HTTP/1.1\r\n{}Connection: close\r\n\r\n", MAP, host), "", 0, "");
        ASSERT_EQ(Statuses(reply), std::vector<int>{200}) << count;
    }
    httplib::Client app(server.Address());
    const auto map = app.Get(MAP);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->status, 200);
}

TEST(ServerReplies, AReplyThatMakesNoProgressMayBeEndedToMakeRoom) {
    RaiseOwnFileLimit();
    std::signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder folder;
    // It holds 80 connections, and keeps as many files for itself.
    constexpr int MOST = 80;
    const LocalServer server{
        {.dataDir = folder.Path(), .fileLimits = std::pair<uint64_t, uint64_t>{2 * MOST, 2 * MOST}}};
    const int port = Strings::ParseInt(Strings::Split(server.Address(), ":").back()).value();
    std::string maps;
    // More than the socket buffers between them hold, so that each connection's reply stalls.
    for (int count = 0; count < 32; ++count)
        maps += fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", MAP, port);
    std::deque<Connection> unread;
    for (int count = 0; count < MOST; ++count) unread.emplace_back(port, 4096).Send(maps);
    const auto sent = steady_clock::now();
    // Each is at work until its reply has stalled for a while; the app is answered well before those replies' own
    // deadline would end them.
    httplib::Client app(server.Address());
    int status = 0;
    while (status == 0 && steady_clock::now() - sent < std::chrono::seconds(HttpListener::TRANSFER_SECONDS - 1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (const auto reply = app.Get("/static/emojis/star.png")) status = reply->status;
    }
    EXPECT_EQ(status, 200);
}

TEST_P(ServerConnections, LargeHeadsAndHalfHandshakesCostAboutWhatTheySent) {
    if (!LocalServer::MEASURES_MEMORY) GTEST_SKIP() << "This build does not measure memory";
    RaiseOwnFileLimit();
    // Before, each cost about 2 MB and 150 KB.
    constexpr int HEADS = 100;
    constexpr int HANDSHAKES = 400;
    std::string fields;
    for (int field = 0; field < 10'000; ++field) fields += "a: b\r\n";
    const std::string head = fmt::format(
        "POST /speech/synthesis HTTP/1.1\r\n{}Content-Type: application/ssml+xml\r\nContent-Length: 16000000\r\n{}\r\n",
        HostLine(), fields);
    ASSERT_LT(head.size(), HttpListener::LARGEST_HEAD);
    const std::string hello = ClientHello(100);
    ASSERT_EQ(hello.size(), 100u);

    const int64_t before = server.ResidentBytes();
    std::deque<Connection> senders;
    for (int count = 0; count < (IsTls() ? HANDSHAKES : HEADS); ++count)
        senders.emplace_back(Port()).Send(IsTls() ? hello : head);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(server.ResidentBytes() - before, IsTls() ? 10'000'000 : 30'000'000);
    const auto reply = AppClient().Get("/static/emojis/star.png");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(std::ranges::count_if(senders, &Connection::HasEnded), 0);
}

TEST_P(ServerConnections, SendersThatDribbleLeaveTheAppItsAnswers) {
    constexpr int SENDERS = 140;
    constexpr int SECONDS = 6;
    static_assert(SECONDS > HttpListener::HEAD_SECONDS && SECONDS > HttpListener::TRANSFER_SECONDS);
    // The start of a greeting, or of a request's head, a byte a second.
    const std::string dribble = IsTls() ? std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)
                                        : std::string("GET /static/emojis/star.png HTTP/1.1\r\n");
    std::deque<Connection> senders;
    for (int count = 0; count < SENDERS; ++count) senders.emplace_back(Port());
    // And a body, after a head that came at once; over TLS, a head after a whole handshake.
    const Connection lateSender(Port());
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    const std::string head = "GET /static/emojis/star.png HTTP/1.1\r\n";
    if (IsTls()) {
        // Its writes after the server has ended it must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        SSL_set_fd(tls.get(), lateSender.Socket());
        ASSERT_EQ(SSL_connect(tls.get()), 1);
    } else {
        lateSender.Send(
            fmt::format("POST {} HTTP/1.1\r\n{}Content-Length: 100\r\n\r\n", CloudSpeech::SYNTHESIS_PATH, HostLine()));
    }
    httplib::Client app = AppClient();

    const auto start = steady_clock::now();
    for (int second = 0; second < SECONDS; ++second) {
        for (const Connection& sender : senders) sender.TrySend(dribble.substr(second, 1));
        if (IsTls()) {
            SSL_write(tls.get(), head.data() + second, 1);
        } else {
            lateSender.TrySend(" ");
        }
        const auto asked = steady_clock::now();
        const auto reply = app.Get("/static/emojis/star.png");
        ASSERT_TRUE(reply) << second << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(steady_clock::now() - asked, std::chrono::seconds(1)) << second;
        std::this_thread::sleep_until(start + std::chrono::seconds(second + 1));
    }
    // None paused for long, but each has had longer than a head may take.
    EXPECT_EQ(std::ranges::count_if(senders, &Connection::HasEnded), SENDERS);
    if (!IsTls()) {
        EXPECT_EQ(Statuses(lateSender.Receive()), std::vector{408});
        return;
    }
    // The head's sender reads what came after the handshake, and then finds its connection ended, rather than
    // waiting on it until its read gives up.
    char byte = 0;
    const int read = SSL_read(tls.get(), &byte, 1);
    EXPECT_LE(read, 0);
    EXPECT_NE(SSL_get_error(tls.get(), read), SSL_ERROR_WANT_READ);
}

TEST_P(ServerConnections, ASenderThatReadsOnlyOnceItHasSentEverythingGetsItsRefusal) {
    constexpr size_t SIZE = 50'000'000;
    const std::string head = fmt::format("POST {} HTTP/1.1\r\n{}", CloudSpeech::SYNTHESIS_PATH, HostLine());
    for (const std::string& request : {
             fmt::format("{}Content-Length: {}\r\n\r\n{}", head, SIZE, std::string(SIZE, ' ')),
             fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", head, SIZE,
                         std::string(SIZE, ' ')),
         }) {
        const std::string reply = WriteWholeThenRead(request);
        EXPECT_EQ(Statuses(reply), std::vector{413}) << request.substr(0, head.size() + 20);
        const auto error = FromJson<ErrorDetailsDto>(reply.substr(std::min(reply.find("\r\n\r\n"), reply.size())));
        EXPECT_TRUE(error && error->ErrorCode == "REQUEST_TOO_LARGE");
    }
    EXPECT_EQ(AppClient().Get("/static/emojis/star.png")->status, 200);
}

TEST(ServerTls, WithACertificateTheServerSpeaksOnlyTlsAndOnlyToThoseWhoTrustIt) {
    const TemporaryFolder folder;
    const auto [certificate, key] = Certificate(folder.Path());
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
    // Plain HTTP to it is told that it speaks something else.
    httplib::Client plain("http://" + server.Address().substr(std::string_view("https://").size()));
    const auto refused = plain.Get("/static/emojis/star.png");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
}

TEST_F(ServerHttp, ASecondServerCannotShareThePort) {
    Database database(Database::IN_MEMORY);
    const Router router(database);
    EXPECT_THROW(HttpListener(router, Port()), std::runtime_error);
}

}  // namespace
}  // namespace Velquor::Server
