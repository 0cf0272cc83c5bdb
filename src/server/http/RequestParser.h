#pragma once

// How a request is read off the wire: its head by the listener's limits, its body counted against the budget.

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/Budget.h"
#include "server/http/ConnectionLimits.h"
#include "server/http/Request.h"

namespace Velquor::Server::Listening {

/// A body, counted always and kept while it is no larger than its route takes. What it keeps is paid for from the
/// budget, with the fields of its head; when that has no room the request is refused.
struct CountedBody {
    std::string kept;
    uint64_t size = 0;
    size_t largest = 0;
    /// What the request's head holds beside it, which the share counts too.
    uint64_t head = 0;
    Share share;
    bool isOverBudget = false;
};

/// Parses one request as it comes. Each field of its head is copied once, into the request, and paid for from the
/// budget as it comes; the fields of its trailer are counted and dropped. Head and trailer together may have no more
/// than `MOST_FIELDS` fields: the one beyond them refuses the request with a 431, as a head too large does.
class RequestParser : public http::basic_parser<true> {
public:
    /// None for a parser whose fields and body cost nothing.
    explicit RequestParser(Budget* budget);

    /// Of its line, `unknown` until that has come.
    http::verb Method() const { return _method; }
    std::string_view Target() const { return _target; }
    unsigned Version() const { return _version; }
    /// What the head has made of it so far: its method (GET for HEAD, whose reply is that to GET less its body), its
    /// path and its fields.
    const Request& Head() const { return _request; }
    /// The request that the head asks for, from the server at `origin`. Its fields stay counted in the body's share.
    Request TakeHead(const std::string& origin);

    CountedBody& Body() { return _body; }

private:
    void on_request_impl(http::verb method, beast::string_view methodText, beast::string_view target, int version,
                         ErrorCode& error) override;
    void on_response_impl(int, beast::string_view, int, ErrorCode& error) override { error = http::error::bad_version; }
    void on_field_impl(http::field, beast::string_view name, beast::string_view value, ErrorCode& error) override;
    void on_header_impl(ErrorCode& error) override;
    void on_body_init_impl(const boost::optional<uint64_t>& length, ErrorCode& error) override;
    size_t on_body_impl(beast::string_view bytes, ErrorCode& error) override;
    void on_chunk_header_impl(uint64_t, beast::string_view, ErrorCode& error) override { error = {}; }
    size_t on_chunk_body_impl(uint64_t, beast::string_view bytes, ErrorCode& error) override {
        return on_body_impl(bytes, error);
    }
    void on_finish_impl(ErrorCode& error) override { error = {}; }

    /// Makes room in the share for what the head and the body keep.
    void Keep(size_t bodySize, ErrorCode& error);

    http::verb _method = http::verb::unknown;
    std::string _target;
    unsigned _version = 0;
    Request _request;
    CountedBody _body;
    /// Of the head and the trailer.
    size_t _fields = 0;
};

using Parser = RequestParser;

/// One for a new request on a connection that pays from `budget`, by the listener's limits.
std::unique_ptr<Parser> MakeParser(Budget* budget);

/// A body that ends by its length, by chunks alone, or that there is none of. Any other coding leaves its end in doubt,
/// and so do two lengths, even equal ones, since whoever passed the request on may have taken either.
bool IsFramingKnown(const Headers& fields);

/// Takes the body into the request whole, or counts it alone when it is larger than its route takes. Its framing counts
/// too, so that a body made mostly of framing is no cheaper than one made of data. A form is taken apart by the router,
/// on a worker, once the request's credential holds and it has its place in line: what that will hold is counted from
/// now on. False when the budget has no room for it.
bool TakeBody(Request& request, CountedBody& body, uint64_t wireSize);

/// The status that refuses a request whose reading ended with this.
int StatusOf(const ErrorCode& error);

}  // namespace Velquor::Server::Listening
