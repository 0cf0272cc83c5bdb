// Any bytes, as they would come on one connection, through the listener's parsing and limits and the form parser. A
// request keeps no more body than its route takes, and what is taken whole is taken alike in a larger buffer.

#include <cstdlib>

#include "server/http/FormData.h"
#include "server/http/HttpListener.h"

namespace Velquor::Server {
namespace {

/// Small, so that bodies beyond it are common.
constexpr size_t LARGEST_BODY = 64;

void Check(std::string_view bytes) {
    const ParsedRequests parsed = ParseRequests(bytes, LARGEST_BODY);
    for (Request request : parsed.requests) {
        if (request.body.size() > LARGEST_BODY || (request.size <= LARGEST_BODY && request.body.size() > request.size))
            std::abort();
        // As the router takes a form apart.
        if (FormData::Take(request) && request.file && request.file->size() > LARGEST_BODY) std::abort();
        if (request.path.empty() && request.method.empty()) std::abort();
    }
    if (parsed.refusal != 0 && parsed.refusal != 400 && parsed.refusal != 413 && parsed.refusal != 431) std::abort();

    // The same bytes twice over make at least as many requests, and the first ones the same.
    const std::string twice = std::string(bytes) + std::string(bytes);
    const ParsedRequests again = ParseRequests(twice, LARGEST_BODY);
    if (again.requests.size() < parsed.requests.size()) std::abort();
    for (size_t index = 0; index < parsed.requests.size(); ++index) {
        if (again.requests[index].path != parsed.requests[index].path ||
            again.requests[index].body != parsed.requests[index].body)
            std::abort();
    }
}

}  // namespace
}  // namespace Velquor::Server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velquor::Server::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
