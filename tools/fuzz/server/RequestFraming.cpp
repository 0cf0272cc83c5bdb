// Any bytes, as a request's head and as chunks. Chunks taken in pieces must end where they end when taken whole.

#include <cstdlib>

#include "server/http/RequestFraming.h"

namespace Velquor::Server {
namespace {

void Check(std::string_view bytes) {
    std::string error;
    const size_t headEnd = bytes.find(RequestHead::END);
    if (headEnd != std::string_view::npos) {
        const auto head = RequestHead::Parse(bytes.substr(0, headEnd + RequestHead::END.size()), &error);
        if (head.has_value() == !error.empty()) std::abort();
        if (head && head->isChunked && head->contentLength) std::abort();
    }

    ChunkedBody whole;
    const size_t taken = whole.Take(bytes);
    if (taken > bytes.size() || (taken < bytes.size() && !whole.IsComplete() && !whole.IsBroken())) std::abort();

    // In pieces of a size that the first byte picks.
    const size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 7;
    ChunkedBody pieces;
    size_t takenInPieces = 0;
    for (size_t start = 0; start < bytes.size() && !pieces.IsComplete() && !pieces.IsBroken(); start += piece) {
        const std::string_view part = bytes.substr(start, piece);
        const size_t count = pieces.Take(part);
        takenInPieces += count;
        if (count < part.size() && !pieces.IsComplete() && !pieces.IsBroken()) std::abort();
    }
    if (pieces.IsComplete() != whole.IsComplete() || pieces.IsBroken() != whole.IsBroken()) std::abort();
    if (whole.IsComplete() && (takenInPieces != taken || pieces.DataSize() != whole.DataSize())) std::abort();
}

}  // namespace
}  // namespace Velquor::Server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velquor::Server::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
