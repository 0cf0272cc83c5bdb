#include "server/http/RequestParser.h"

#include <algorithm>

#include "server/http/FormData.h"

namespace Velquor::Server::Listening {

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

RequestParser::RequestParser(Budget* budget) {
    _body.share = Share(budget);
}

std::unique_ptr<Parser> MakeParser(Budget* budget) {
    auto parser = std::make_unique<Parser>(budget);
    parser->header_limit(HttpListener::LARGEST_HEAD);
    // Until the head is in: a body announced as too large is refused by its route, which knows how to say so.
    parser->body_limit(boost::none);
    return parser;
}

Request RequestParser::TakeHead(const std::string& origin) {
    Request request = std::move(_request);
    request.origin = origin;
    return request;
}

void RequestParser::on_request_impl(http::verb method, beast::string_view methodText, beast::string_view target,
                                    int version, ErrorCode& error) {
    error = {};
    _method = method;
    _target = target;
    _version = static_cast<unsigned>(version);
    _request.method = method == http::verb::head ? "GET" : std::string(methodText);
    _request.path = DecodePath(PathOf(target));
}

void RequestParser::on_field_impl(http::field, beast::string_view name, beast::string_view value, ErrorCode& error) {
    error = {};
    if (++_fields > HttpListener::MOST_FIELDS) {
        error = http::error::header_limit;
        return;
    }
    // A trailer's fields are read and dropped.
    if (is_header_done()) return;
    _request.headers.Add(name, value);
    _body.head = _request.headers.Bytes();
    Keep(0, error);
}

void RequestParser::on_header_impl(ErrorCode& error) {
    error = {};
    // The block that the fields grew into holds no more than they do.
    _request.headers.ShrinkToFit();
    _body.head = _request.headers.Bytes();
    _body.share.Resize(_body.head);
}

void RequestParser::on_body_init_impl(const boost::optional<uint64_t>& length, ErrorCode& error) {
    error = {};
    if (length && *length <= _body.largest) Keep(static_cast<size_t>(*length), error);
}

size_t RequestParser::on_body_impl(beast::string_view bytes, ErrorCode& error) {
    error = {};
    _body.size += bytes.size();
    if (_body.size > _body.largest) {
        if (_body.kept.capacity() > std::string().capacity()) std::string().swap(_body.kept);
        _body.share.Resize(_body.head);
        return bytes.size();
    }
    Keep(static_cast<size_t>(_body.size), error);
    if (error) return 0;
    _body.kept.append(bytes);
    return bytes.size();
}

void RequestParser::Keep(size_t bodySize, ErrorCode& error) {
    if (bodySize > _body.kept.capacity()) _body.kept.reserve(std::max(bodySize, 2 * _body.kept.capacity()));
    if (!_body.share.Resize(_body.head + _body.kept.capacity())) {
        _body.isOverBudget = true;
        error = asio::error::no_buffer_space;
    }
}

bool IsFramingKnown(const Headers& fields) {
    const auto lengths = fields.FindAll("content-length");
    if (lengths.size() > 1) return false;
    if (!lengths.empty()) {
        const std::string_view digits = lengths.front();
        if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    const auto codings = fields.FindAll("transfer-encoding");
    if (codings.empty()) return true;
    int count = 0;
    for (const std::string_view coding : codings) {
        for (const auto& item : http::token_list(coding)) {
            if (!beast::iequals(item, "chunked")) return false;
            ++count;
        }
    }
    return count == 1;
}

bool TakeBody(Request& request, CountedBody& body, uint64_t wireSize) {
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
        const auto parser = MakeParser(nullptr);
        parser->eager(false);
        ErrorCode error;
        bytes.remove_prefix(
            parser->put(asio::buffer(bytes.data(), std::min(bytes.size(), LARGEST_READ_BUFFER)), error));
        if (error == http::error::need_more && bytes.size() < LARGEST_READ_BUFFER) return parsed;
        if (error == http::error::need_more) error = http::error::buffer_overflow;
        if (!error && !IsFramingKnown(parser->Head().headers)) error = http::error::bad_transfer_encoding;
        if (error) {
            parsed.refusal = StatusOf(error);
            return parsed;
        }
        Request request = parser->TakeHead(HOST);
        auto& body = parser->Body();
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
