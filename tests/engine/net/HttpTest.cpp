/*
 * Sends real requests to servers on the loopback address and compares what arrived there with what
 * came back to the caller. Routes are set up on a server first; a request is then awaited while
 * the engine runs, and the recorded requests can be read afterwards. Failures of the transport
 * come back as an error text with status 0, while an error status from a server counts as a reply.
 * Streams report to their handler on the main thread and end with their owner.
 */
#include "engine/net/Http.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <latch>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

using testing::HasSubstr;
using testing::Not;

struct HttpTest : EngineTest {
    /// Has a path send "first" and then stall until the test ends.
    void Stall(std::string path) {
        // The first chunk goes out at once; each later one blocks the server's thread until the
        // latch opens.
        const auto waitForEnd = [this](size_t index) {
            if (index > 0) testEnded.wait();
            return true;
        };
        server.On(std::move(path), {.chunks = {"first", "second"}, .beforeChunk = waitForEnd});
    }
    // Opens the latch before the members are destroyed, so that no stalled handler keeps the
    // server from ending.
    ~HttpTest() override { testEnded.count_down(); }

    // Declared before the server and so destroyed after it, because the server's handlers wait on
    // it.
    std::latch testEnded{1};
    LoopbackServer server;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndTakesAnErrorStatusAsAReply) {
    server.On("/a", {.status = 418, .body = "teapot"});
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    const std::string body("nul\0byte", 8);
    const auto result = Await(Http::Send(
        {.method = "PUT", .url = server.Url("/a"), .headers = {{"X-Name", "ada\r\nX-Forged: 1"}}, .body = body}));

    EXPECT_EQ(std::tie(result.status, result.error, result.body), std::tuple(418, "", "teapot"));
    const auto request = server.Requests().at(0);
    EXPECT_EQ(std::tie(request.method, request.body), std::tuple("PUT", body));
    // The value is cut at the line break, so what follows cannot become a header of its own.
    EXPECT_EQ(request.Header("X-Name"), "ada");
    EXPECT_FALSE(request.Header("X-Forged"));
    EXPECT_FALSE(request.Header("Content-Type"));
}

TEST_F(HttpTest, AFormSendsItsFieldsInOrderAndNoFileNameOrContentTypeCanForgePartHeaders) {
    const HttpForm form{.fields = {{"zone", "2"}, {"area", "1"}},
                        .fileField = "File",
                        .fileName = "a\"b\r\nForged: 1.png",
                        .fileContentType = "image/png\r\nForged: 2"};
    Await(Http::Send({.method = "POST", .url = server.Url("/upload"), .form = form}));

    const std::string body = server.Requests().at(0).body;
    const size_t zone = body.find("name=\"zone\"\r\n\r\n2\r\n");
    const size_t area = body.find("name=\"area\"\r\n\r\n1\r\n");
    EXPECT_LT(zone, area);
    EXPECT_LT(area, body.find("name=\"File\""));
    // The file name keeps its text with the quote and line breaks percent-encoded, while the
    // content type is cut at its first line break.
    EXPECT_THAT(body, HasSubstr("filename=\"a%22b%0D%0AForged: 1.png\"\r\nContent-Type: image/png\r\n\r\n"));
    EXPECT_THAT(body, Not(HasSubstr("\nForged")));
}

TEST_F(HttpTest, TransportFailuresHaveNoStatusAndNoBody) {
    Stall("/slow");
    server.On("/large", {.body = std::string(2000, 'x')});
    // Refusing the second chunk breaks the reply off after "half".
    server.On("/cut", {.chunks = {"half", "rest"}, .beforeChunk = [](size_t index) { return index == 0; }});
    server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = LoopbackServer::DeadUrl()}, "Cannot connect to destination host"},
        {{.url = server.Url("/slow"), .timeout = std::chrono::milliseconds(50)}, "Request timeout"},
        {{.url = server.Url("/large"), .maxReplyBytes = 1999}, "Reply too large"},
        {{.url = server.Url("/cut")}, "partial"},
        {{.url = server.Url("/loop")}, "redirects"},
        {{.url = "file:///etc/hostname"}, "protocol"},
    };
    for (const auto& [request, error] : cases) {
        const auto result = Await(Http::Send(request));
        EXPECT_THAT(result.error, HasSubstr(error));
        // Nothing of a broken reply is handed on, not even the "half" that did arrive.
        EXPECT_EQ(std::tie(result.status, result.body), std::tuple(0, "")) << request.url;
    }
}

TEST_F(HttpTest, TheBearerTokenFollowsARedirectOnlyWithinItsHost) {
    LoopbackServer stranger;
    stranger.On("/there", {.body = "arrived"});
    // The first redirect stays on this server and keeps the header; the second leads to another
    // server, which must not see it.
    server.On("/start", {.status = 307, .headers = {{"Location", "/near"}}});
    server.On("/near", {.status = 307, .headers = {{"Location", stranger.Url("/there")}}});

    const auto result = Await(Http::Send({.url = server.Url("/start"), .headers = {{"Authorization", "Bearer t"}}}));
    EXPECT_EQ(result.body, "arrived");
    EXPECT_EQ(server.Requests("/near").at(0).Header("Authorization"), "Bearer t");
    EXPECT_FALSE(stranger.Requests().at(0).Header("Authorization"));
}

TEST_F(HttpTest, TakesOnlyATrustedCertificateThatNamesTheHost) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so it is
    // trusted only where it is itself listed as trusted.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago, which allows for rounding of the clock, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const TemporaryFolder folder;
    const std::string trusted = folder / "trusted.pem";
    BIO* file = BIO_new_file(trusted.c_str(), "w");
    PEM_write_bio_X509(file, certificate.get());
    // Freeing it also writes out and closes the file, which has to be complete before it is named
    // as the trust store.
    BIO_free(file);

    httplib::SSLServer secure(certificate.get(), key.get());
    const int port = secure.bind_to_any_port("127.0.0.1");
    // Joins when it goes out of scope, so the server has to be stopped before that or the test
    // would never end.
    const std::jthread listener([&] { secure.listen_after_bind(); });
    const auto ask = [&](std::string_view host) {
        // Closing each connection forces a new handshake, and with it a new check of the
        // certificate, for every call.
        return Await(
            Http::Send({.url = fmt::format("https://{}:{}/", host, port), .headers = {{"Connection", "close"}}}));
    };
    EXPECT_THAT(ask("127.0.0.1").error, HasSubstr("certificate"));

    setenv("SSL_CERT_FILE", trusted.c_str(), true);
    // The server has no routes, so a 404 means that the handshake succeeded and the request got
    // through.
    EXPECT_EQ(ask("127.0.0.1").status, 404);
    // The same server and a trusted certificate, but asked for by a name that the certificate does
    // not carry.
    EXPECT_THAT(ask("localhost").error, HasSubstr("certificate"));
    secure.stop();
}

TEST_F(HttpTest, StreamsLengthChunksAndCompletionInOrderOnTheMainThread) {
    const std::string body(100'000, 'x');
    server.On("/stream", {.body = body});
    std::string seen;
    const auto onChunk = [&](std::string_view chunk) {
        seen += chunk;
        // Returning false aborts the transfer, so a chunk delivered on another thread makes the
        // request fail.
        return MainThread::IsCurrent();
    };
    const HttpStreamHandler handler{[&](int64_t length) { seen += std::to_string(length); }, onChunk};

    EXPECT_TRUE(Await(Http::Stream({.url = server.Url("/stream")}, *this, handler)).IsSuccess());
    // The length is written into the same string, so it matches only if the length came before the
    // first chunk.
    EXPECT_TRUE(seen == "100000" + body);
}

TEST_F(HttpTest, AStreamEndsWhenItsHandlerRefusesAChunkOrDestroysItsOwner) {
    waitsForOutsideWork = false;
    Stall("/stream");
    const HttpRequest request{.url = server.Url("/stream")};
    const HttpStreamHandler refuse{.onChunk = [](std::string_view) { return false; }};
    EXPECT_EQ(Await(Http::Stream(request, *this, refuse)).error, "Request aborted");

    auto owner = std::make_unique<Lifetime>();
    const auto destroyOwner = [&](std::string_view) {
        // Ends the owner from inside its own callback. The chunk is still accepted, so it is the
        // end of the owner alone that stops the transfer.
        owner.reset();
        return true;
    };
    const auto transfer = Http::Stream(request, *owner, {.onChunk = destroyOwner});
    // Runs frames until the task is over instead of awaiting it, because an abandoned task has no
    // result to give.
    ASSERT_TRUE(RunUntil([&] { return transfer.IsDone(); }));
    EXPECT_EQ(transfer.Status(), TaskStatus::Abandoned);
    EXPECT_TRUE(OutsideWork::WaitUntilDone(10)) << "the server still stalls, so only an abort ends the transfers";
}

}  // namespace
}  // namespace Velquor
