#include "server/http/RequestParser.h"

#include <algorithm>

#include "server/http/FormData.h"

namespace Velquor::Server::Listening {

std::unique_ptr<Parser> MakeParser() {
    auto parser = std::make_unique<Parser>();
    parser->header_limit(HttpListener::LARGEST_HEAD);
    // Until the head is in: a body announced as too large is refused by its route, which knows how to say so.
    parser->body_limit(boost::none);
    return parser;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodePath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (size_t index = 0; index < path.size(); ++index) {
        const int high = path[index] == '%' && index + 2 < path.size() ? HexValue(path[index + 1]) : -1;
        const int low = high >= 0 ? HexValue(path[index + 2]) : -1;
        if (low < 0) {
            decoded += path[index];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return decoded;
}

/// The path of an origin-form target, or of an absolute-form one such as "http://host/path".
std::string_view PathOf(std::string_view target) {
    const size_t scheme = target.find("://");
    if (!target.starts_with('/') && scheme != std::string_view::npos) {
        const size_t path = target.find('/', scheme + 3);
        target = path == std::string_view::npos ? std::string_view("/") : target.substr(path);
    }
    return target.substr(0, target.find('?'));
}

}  // namespace

size_t LinesOfHead(std::string_view bytes) {
    constexpr std::string_view END = "\r\n\r\n";
    const size_t end = bytes.find(END);
    return static_cast<size_t>(
        std::ranges::count(end == std::string_view::npos ? bytes : bytes.substr(0, end + END.size()), '\n'));
}

bool IsFramingKnown(const http::request_header<>& head) {
    if (head.count(http::field::content_length) > 1) return false;
    if (const auto length = head.find(http::field::content_length); length != head.end()) {
        const std::string_view digits = length->value();
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    const auto coding = head.find(http::field::transfer_encoding);
    if (coding == head.end()) return true;
    int count = 0;
    for (const auto& item : http::token_list(coding->value())) {
        if (!beast::iequals(item, "chunked")) return false;
        ++count;
    }
    return count == 1;
}

Request HeadOf(const http::request_header<>& head, const std::string& origin) {
    Request request{
        .method = std::string(head.method_string()), .path = DecodePath(PathOf(head.target())), .origin = origin};
    // A reply to HEAD is that to GET less its body.
    if (head.method() == http::verb::head) request.method = "GET";
    size_t bytes = 0;
    for (const auto& field : head) bytes += field.name_string().size() + field.value().size() + 2;
    request.headers.Reserve(bytes);
    for (const auto& field : head) request.headers.Add(field.name_string(), field.value());
    return request;
}

bool TakeBody(Request& request, CountedBody::value_type& body, uint64_t wireSize) {
    request.size = std::max(body.size, wireSize);
    if (request.size > body.largest) return true;
    request.body = std::move(body.kept);
    const std::string type = request.Header("content-type");
    if (!FormData::IsForm(type)) return true;
    // One with more parts than any is refused unparsed.
    const size_t parts = std::min(FormData::CountParts(type, request.body), FormData::LARGEST_PARTS);
    return body.share.Resize(body.share.Bytes() + parts * FormData::PART_MEMORY);
}

int StatusOf(const ErrorCode& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow) return 431;
    if (error == http::error::body_limit) return 413;
    if (error == asio::error::no_buffer_space) return 503;
    if (error == beast::error::timeout) return 408;
    return 400;
}

}  // namespace Velquor::Server::Listening

namespace Velquor::Server {

using namespace Listening;

ParsedRequests ParseRequests(std::string_view bytes, size_t largestBody) {
    ParsedRequests parsed;
    while (!bytes.empty()) {
        const auto parser = MakeParser();
        parser->eager(false);
        ErrorCode error;
        bytes.remove_prefix(
            parser->put(asio::buffer(bytes.data(), std::min(bytes.size(), LARGEST_READ_BUFFER)), error));
        if (error == http::error::need_more && bytes.size() < LARGEST_READ_BUFFER) return parsed;
        if (error == http::error::need_more) error = http::error::buffer_overflow;
        if (!error && !IsFramingKnown(parser->get().base())) error = http::error::bad_transfer_encoding;
        if (error) {
            parsed.refusal = StatusOf(error);
            return parsed;
        }
        Request request = HeadOf(parser->get().base(), HOST);
        auto& body = parser->get().body();
        body.largest = largestBody;
        parser->body_limit(HttpListener::LARGEST_READ_BODY);
        if (parser->content_length().value_or(0) > HttpListener::LARGEST_READ_BODY) {
            parsed.refusal = 413;
            return parsed;
        }
        parser->eager(true);
        uint64_t wireSize = 0;
        while (!parser->is_done()) {
            if (bytes.empty()) return parsed;
            const size_t count =
                parser->put(asio::buffer(bytes.data(), std::min(bytes.size(), LARGEST_READ_BUFFER)), error);
            bytes.remove_prefix(count);
            wireSize += count;
            if (error == http::error::need_more && bytes.size() < LARGEST_READ_BUFFER) return parsed;
            if (error == http::error::need_more) error = http::error::buffer_overflow;
            if (!error && wireSize > HttpListener::LARGEST_READ_BODY) error = http::error::body_limit;
            if (error) {
                parsed.refusal = StatusOf(error);
                return parsed;
            }
        }
        TakeBody(request, body, wireSize);
        parsed.requests.push_back(std::move(request));
    }
    return parsed;
}

}  // namespace Velquor::Server
