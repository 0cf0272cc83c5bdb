#include "server/http/RequestFraming.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Velquor::Server {
namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr size_t LONGEST_SIZE_LINE = 1024;
constexpr size_t LARGEST_TRAILER = 8 * 1024;
/// More would not fit in the 64 bits of a size.
constexpr size_t LONGEST_HEX_SIZE = 15;
constexpr size_t LONGEST_DECIMAL_SIZE = 18;

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenCharacter);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// The comma-separated items of a header, in lower case.
std::vector<std::string> Items(std::string_view value) {
    std::vector<std::string> items;
    for (size_t start = 0; start <= value.size();) {
        const size_t comma = std::min(value.find(',', start), value.size());
        if (const auto item = TrimBlanks(value.substr(start, comma - start)); !item.empty())
            items.push_back(Lower(item));
        start = comma + 1;
    }
    return items;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view digits, int base) {
    Number number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<RequestHead> Refuse(std::string* error, const char* reason) {
    *error = reason;
    return std::nullopt;
}

}  // namespace

std::optional<RequestHead> RequestHead::Parse(std::string_view head, std::string* error) {
    if (!head.ends_with(END)) return Refuse(error, "The request's head has no end.");
    head.remove_suffix(LINE_END.size());

    const size_t lineEnd = head.find(LINE_END);
    const std::string_view requestLine = head.substr(0, lineEnd);
    const size_t methodEnd = requestLine.find(' ');
    const size_t targetEnd = requestLine.rfind(' ');
    if (methodEnd == std::string_view::npos || targetEnd <= methodEnd + 1) {
        return Refuse(error, "The request line is broken.");
    }
    RequestHead parsed{.method = std::string(requestLine.substr(0, methodEnd)),
                       .target = std::string(requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1))};
    const std::string_view version = requestLine.substr(targetEnd + 1);
    if (!IsToken(parsed.method) || parsed.target.find_first_of(" \t") != std::string::npos ||
        (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return Refuse(error, "The request line is broken.");
    }
    const bool isHttp10 = version == "HTTP/1.0";

    std::optional<std::string_view> length;
    int codings = 0;
    std::vector<std::string> connection;
    for (size_t start = lineEnd + LINE_END.size(); start < head.size();) {
        const size_t end = std::min(head.find(LINE_END, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        start = end + LINE_END.size();

        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) {
            return Refuse(error, "A line of the request's head is broken.");
        }
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (name == "content-length") {
            if (length && *length != value) return Refuse(error, "The request has two lengths.");
            length = value;
        } else if (name == "transfer-encoding") {
            for (const std::string& coding : Items(value)) {
                if (coding != "chunked" || ++codings > 1) return Refuse(error, "The body's coding is not known.");
            }
            if (codings == 0) return Refuse(error, "The body's coding is not known.");
        } else if (name == "expect") {
            parsed.expectsContinue = Lower(value) == "100-continue" && !isHttp10;
        } else if (name == "connection") {
            const auto items = Items(value);
            connection.insert(connection.end(), items.begin(), items.end());
        }
    }

    if (codings > 0 && (length || isHttp10)) return Refuse(error, "The body has both a length and chunks.");
    parsed.isChunked = codings > 0;
    if (length) {
        if (length->size() > LONGEST_DECIMAL_SIZE || !(parsed.contentLength = ParseNumber<uint64_t>(*length, 10))) {
            return Refuse(error, "The request's length is broken.");
        }
    }
    const auto asks = [&](const char* option) { return std::ranges::find(connection, option) != connection.end(); };
    parsed.asksToClose = asks("close") || (isHttp10 && !asks("keep-alive"));
    return parsed;
}

size_t ChunkedBody::Take(std::string_view bytes) {
    size_t taken = 0;
    while (taken < bytes.size() && _state != State::Done && _state != State::Broken) {
        const std::string_view rest = bytes.substr(taken);
        if (_state == State::Data) {
            const size_t count = static_cast<size_t>(std::min<uint64_t>(_chunkLeft, rest.size()));
            _chunkLeft -= count;
            _dataSize += count;
            taken += count;
            if (_chunkLeft == 0) _state = State::DataEnd;
            continue;
        }
        // A line: the size of the next chunk, the end of a chunk's data, or a trailer.
        const size_t newline = rest.find('\n');
        const size_t count = newline == std::string_view::npos ? rest.size() : newline + 1;
        _line.append(rest.substr(0, count));
        taken += count;
        if (_line.size() > (_state == State::Trailer ? LARGEST_TRAILER : LONGEST_SIZE_LINE)) {
            _state = State::Broken;
        } else if (newline != std::string_view::npos) {
            const bool ended =
                _line.ends_with(LINE_END) && EndLine(std::string_view(_line).substr(0, _line.size() - 2));
            if (!ended) _state = State::Broken;
            _line.clear();
        }
    }
    return taken;
}

bool ChunkedBody::EndLine(std::string_view line) {
    switch (_state) {
        case State::Size: {
            const std::string_view digits = TrimBlanks(line.substr(0, line.find(';')));
            const auto size = digits.size() <= LONGEST_HEX_SIZE ? ParseNumber<uint64_t>(digits, 16) : std::nullopt;
            if (!size) return false;
            _chunkLeft = *size;
            _state = *size == 0 ? State::Trailer : State::Data;
            return true;
        }
        case State::DataEnd: _state = State::Size; return line.empty();
        case State::Trailer:
            _trailerSize += line.size();
            if (line.empty()) _state = State::Done;
            return _trailerSize <= LARGEST_TRAILER;
        default: return false;
    }
}

}  // namespace Velquor::Server
