#include "server/http/FormData.h"

#include "engine/core/Strings.h"

namespace Velquor::Server::FormData {
namespace {

constexpr std::string_view TYPE = "multipart/form-data";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr const char* FILE_PART = "File";
/// A boundary may be no longer, by the rules of MIME.
constexpr size_t LONGEST_BOUNDARY = 70;

/// The value of a parameter such as `boundary=x` or `name="x"` in a header's value, unquoted.
std::optional<std::string> Parameter(std::string_view value, std::string_view name) {
    for (std::string_view rest = value; !rest.empty();) {
        const size_t semicolon = std::min(rest.find(';'), rest.size());
        const std::string item = Strings::Trim(rest.substr(0, semicolon));
        rest.remove_prefix(std::min(semicolon + 1, rest.size()));
        const size_t equals = item.find('=');
        if (equals == std::string::npos || Strings::ToLower(Strings::Trim(item.substr(0, equals))) != name) continue;
        std::string found = Strings::Trim(item.substr(equals + 1));
        if (found.size() >= 2 && found.front() == '"' && found.back() == '"') found = found.substr(1, found.size() - 2);
        return found;
    }
    return std::nullopt;
}

/// The name in a part's head, from its `Content-Disposition`.
std::optional<std::string> PartName(std::string_view head) {
    for (std::string_view rest = head; !rest.empty();) {
        const size_t end = std::min(rest.find(LINE_END), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + LINE_END.size(), rest.size()));
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos &&
            Strings::ToLower(Strings::Trim(line.substr(0, colon))) == "content-disposition") {
            return Parameter(line.substr(colon + 1), "name");
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsForm(std::string_view contentType) {
    return Strings::ToLower(Strings::Trim(contentType.substr(0, contentType.find(';')))) == TYPE;
}

bool Read(std::string_view contentType, std::string_view body, FormFields& fields, std::optional<std::string>& file) {
    const auto boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty() || boundary->size() > LONGEST_BOUNDARY) return false;
    const std::string delimiter = "--" + *boundary;
    const std::string separator = std::string(LINE_END) + delimiter;
    if (!body.starts_with(delimiter)) return false;
    size_t at = delimiter.size();
    for (;;) {
        if (body.substr(at).starts_with("--")) return true;
        if (!body.substr(at).starts_with(LINE_END)) return false;
        at += LINE_END.size();
        const size_t headEnd = body.find(HEAD_END, at);
        if (headEnd == std::string_view::npos) return false;
        const auto name = PartName(body.substr(at, headEnd - at + LINE_END.size()));
        if (!name || name->empty()) return false;
        const size_t start = headEnd + HEAD_END.size();
        const size_t end = body.find(separator, start);
        if (end == std::string_view::npos) return false;
        std::string content(body.substr(start, end - start));
        if (*name == FILE_PART) {
            file = std::move(content);
        } else {
            fields.emplace_back(*name, std::move(content));
        }
        at = end + separator.size();
    }
}

}  // namespace Velquor::Server::FormData
