#pragma once

// Where a request ends on a connection: its head, and the length or the chunks of its body. Only what decides that is
// read here; the rest of the head is parsed once the whole request is in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velquor::Server {

struct RequestHead {
    static constexpr std::string_view END = "\r\n\r\n";

    std::string method;
    std::string target;
    /// Absent when the body is chunked, or when there is none.
    std::optional<uint64_t> contentLength;
    bool isChunked = false;
    /// The sender waits for a go-ahead before it sends the body.
    bool expectsContinue = false;
    /// It asks for the connection to end after the reply, or speaks HTTP/1.0 and does not ask to keep it.
    bool asksToClose = false;

    /// The head up to and including `END`. A head that leaves the body's end in doubt (two lengths, a length and
    /// chunks, a coding other than chunks, a folded or nameless line) is refused, with the reason in `error`.
    static std::optional<RequestHead> Parse(std::string_view head, std::string* error);
};

/// Follows a chunked body as it arrives, without decoding it.
class ChunkedBody {
public:
    /// Takes bytes up to the body's end and returns how many it took. Stops early only at the end, or at a fault.
    size_t Take(std::string_view bytes);

    bool IsComplete() const { return _state == State::Done; }
    bool IsBroken() const { return _state == State::Broken; }
    /// The bytes of the chunks so far, without their framing.
    uint64_t DataSize() const { return _dataSize; }

private:
    enum class State { Size, Data, DataEnd, Trailer, Done, Broken };

    /// A size line, or a trailer line, as far as it has come.
    bool EndLine(std::string_view line);

    State _state = State::Size;
    std::string _line;
    uint64_t _chunkLeft = 0;
    uint64_t _dataSize = 0;
    size_t _trailerSize = 0;
};

}  // namespace Velquor::Server
