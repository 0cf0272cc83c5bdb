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

/// Keeps a body while it is no larger than its route takes, and counts it always. What it keeps is paid for from
/// the budget; when that has no room the body is refused.
struct CountedBody {
    struct value_type {
        std::string kept;
        uint64_t size = 0;
        size_t largest = 0;
        /// What the request's head holds beside it, which the share counts too.
        uint64_t head = 0;
        Share share;
        bool isOverBudget = false;
    };

    class reader {
    public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<uint64_t>& length, ErrorCode& error) {
            error = {};
            if (length && *length <= _body.largest) Keep(static_cast<size_t>(*length), error);
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, ErrorCode& error) {
            error = {};
            const size_t count = asio::buffer_size(buffers);
            _body.size += count;
            if (_body.size > _body.largest) {
                if (_body.kept.capacity() > std::string().capacity()) std::string().swap(_body.kept);
                _body.share.Resize(_body.head);
                return count;
            }
            Keep(static_cast<size_t>(_body.size), error);
            if (error) return 0;
            for (const auto buffer : beast::buffers_range_ref(buffers))
                _body.kept.append(static_cast<const char*>(buffer.data()), buffer.size());
            return count;
        }

        void finish(ErrorCode& error) { error = {}; }

    private:
        void Keep(size_t size, ErrorCode& error) {
            if (size > _body.kept.capacity()) _body.kept.reserve(std::max(size, 2 * _body.kept.capacity()));
            if (!_body.share.Resize(_body.head + _body.kept.capacity())) {
                _body.isOverBudget = true;
                error = asio::error::no_buffer_space;
            }
        }

        value_type& _body;
    };
};

using Parser = http::request_parser<CountedBody>;

std::unique_ptr<Parser> MakeParser();

/// The lines of a head, or of what has come of it, at the start of these bytes: what follows it is not counted.
size_t LinesOfHead(std::string_view bytes);

/// A body that ends by its length, by chunks alone, or that there is none of. Any other coding leaves its end in doubt,
/// and so do two lengths, even equal ones, since whoever passed the request on may have taken either.
bool IsFramingKnown(const http::request_header<>& head);

/// The request that the head asks for, with its fields, path and `origin`, the server's own address.
Request HeadOf(const http::request_header<>& head, const std::string& origin);

/// Takes the body into the request whole, or counts it alone when it is larger than its route takes. Its framing counts
/// too, so that a body made mostly of framing is no cheaper than one made of data. A form is taken apart by the router,
/// on a worker, once the request's credential holds and it has its place in line: what that will hold is counted from
/// now on. False when the budget has no room for it.
bool TakeBody(Request& request, CountedBody::value_type& body, uint64_t wireSize);

/// The status that refuses a request whose reading ended with this.
int StatusOf(const ErrorCode& error);

}  // namespace Velquor::Server::Listening
