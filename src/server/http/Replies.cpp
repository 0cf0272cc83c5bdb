#include "server/http/Replies.h"

namespace Velquor::Server::Listening {

Response RefusalFor(int status) {
    switch (status) {
        case 431: return Response::From({431, "REQUEST_TOO_LARGE", "The request's head is too large."});
        case 413: return Response::From({413, "REQUEST_TOO_LARGE", "The request is too large."});
        case 408: return Response::From({408, "REQUEST_TIMEOUT", "The body came too slowly."});
        case 421: return Response::From({421, "MISDIRECTED_REQUEST", "This server answers only to its own address."});
        case 403: return Response::From(HttpError::Forbidden("Requests from web pages are not taken."));
        case 503: return Response::From(HttpError::Busy(HttpListener::BUSY_RETRY_SECONDS));
        default: return Response::From(HttpError::BadRequest("The request is broken."));
    }
}

Reply MakeReply(Response response, unsigned version, bool keepAlive, bool isHead) {
    Reply reply;
    reply.version(version);
    reply.result(response.status);
    reply.set(http::field::content_type, response.contentType);
    for (auto& [name, value] : response.headers) reply.insert(name, value);
    reply.body() = std::move(response.body);
    reply.prepare_payload();
    reply.keep_alive(keepAlive);
    if (isHead) reply.body().clear();
    return reply;
}

}  // namespace Velquor::Server::Listening
