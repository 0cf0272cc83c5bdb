/*
 * Checks how a request's head is parsed and how its body's end is found, on plain strings without
 * a socket. Parse turns header lines into a RequestHead or a refusal, while ChunkedBody is fed
 * bytes and tells how many of them belong to the body. Both serve one rule: where a body ends must
 * never be open to two readings.
 */
#include "server/http/RequestFraming.h"

namespace Velquor::Server {
namespace {

// Takes the head without its closing blank line and adds it, so each case must end its own last
// line with CRLF.
std::optional<RequestHead> Parse(const std::string& lines) {
    std::string error;
    auto head = RequestHead::Parse(lines + "\r\n", &error);
    // A head and an error exclude each other: a refusal must give a reason, and a success must
    // leave the error empty.
    EXPECT_EQ(head.has_value(), error.empty()) << error;
    return head;
}

TEST(ServerRequestFraming, AHeadSaysWhereItsBodyEnds) {
    const auto post = Parse(
        "POST /a%20b?c=d HTTP/1.1\r\nHost: x\r\ncontent-LENGTH:  12 \r\nExpect: 100-Continue\r\nConnection: "
        "keep-alive, Close\r\n");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->method, "POST");
    EXPECT_EQ(post->target, "/a%20b?c=d");
    EXPECT_EQ(post->contentLength, 12u);
    EXPECT_FALSE(post->isChunked);
    EXPECT_TRUE(post->expectsContinue);
    EXPECT_TRUE(post->asksToClose);

    // Even an empty length beside a chunked coding gets the head refused, whereas a length
    // repeated with the same value leaves no doubt and is taken once.
    const auto chunked = Parse("PUT / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\nContent-Length: \r\n");
    EXPECT_FALSE(chunked);
    const auto sameLengthTwice = Parse("PUT / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n");
    ASSERT_TRUE(sameLengthTwice);
    EXPECT_EQ(sameLengthTwice->contentLength, 3u);

    // HTTP/1.0 closes unless asked to keep the connection, HTTP/1.1 keeps it unless asked to
    // close, and an Expect from a 1.0 client is ignored.
    EXPECT_TRUE(Parse("GET / HTTP/1.0\r\n")->asksToClose);
    EXPECT_FALSE(Parse("GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n")->asksToClose);
    EXPECT_FALSE(Parse("GET / HTTP/1.0\r\nExpect: 100-continue\r\n")->expectsContinue);
    const auto plain = Parse("GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n");
    EXPECT_TRUE(plain->isChunked && !plain->contentLength && !plain->asksToClose);
}

TEST(ServerRequestFraming, AHeadThatLeavesTheEndInDoubtIsRefused) {
    for (const char* lines : {
             "GET / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n",
             "GET / HTTP/1.1\r\nContent-Length: 3, 3\r\n",
             "GET / HTTP/1.1\r\nContent-Length: +3\r\n",
             "GET / HTTP/1.1\r\nContent-Length: -1\r\n",
             "GET / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n",
             "GET / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n",
             "GET / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n",
             "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n",
             "GET / HTTP/1.0\r\nTransfer-Encoding: chunked\r\n",
             "GET / HTTP/1.1\r\nContent-Length : 3\r\n",
             "GET / HTTP/1.1\r\nHost: x\r\n Content-Length: 3\r\n",
             "GET / HTTP/1.1\r\nContent-Length\r\n",
             "GET / HTTP/2.0\r\n",
             "GET  / HTTP/1.1\r\n",
             "GET /\r\n",
             "G(T / HTTP/1.1\r\n",
         }) {
        EXPECT_FALSE(Parse(lines)) << lines;
    }
}

TEST(ServerRequestFraming, ChunksEndWhereTheirLastOneSays) {
    const std::string body = "5;name=value\r\nhello\r\nA\r\n0123456789\r\n0\r\nTrailer: x\r\n\r\n";
    const std::string next = "GET / HTTP/1.1\r\n\r\n";
    ChunkedBody whole;
    // Take stops at the body's end and leaves the next request's bytes to the caller, which a
    // pipelined connection depends on.
    EXPECT_EQ(whole.Take(body + next), body.size());
    EXPECT_TRUE(whole.IsComplete());
    // Sizes are hexadecimal: 5 for "hello" and A, or 10, for the digits make 15, with extensions
    // and trailers left out.
    EXPECT_EQ(whole.DataSize(), 15u);

    ChunkedBody byteByByte;
    for (const char byte : body) {
        EXPECT_FALSE(byteByByte.IsComplete());
        EXPECT_EQ(byteByByte.Take(std::string_view(&byte, 1)), 1u);
    }
    EXPECT_TRUE(byteByByte.IsComplete());
    EXPECT_EQ(byteByByte.Take(next), 0u);

    // Each breaks another rule: a size that is not hex, data longer than its size, a bare line
    // feed, a size of 18 hex digits that overflows 64 bits, and a size line and a trailer that run
    // on without an end.
    for (const std::string& broken :
         {std::string("zz\r\n"), std::string("5\r\nhelloX\r\n"), std::string("5\nhello"),
          std::string("ffffffffffffffffff\r\n"), std::string(2000, '1'), "0\r\n" + std::string(10'000, 'x')}) {
        ChunkedBody chunks;
        chunks.Take(broken);
        EXPECT_TRUE(chunks.IsBroken()) << broken.substr(0, 20);
    }
}

}  // namespace
}  // namespace Velquor::Server
