#include "server/http/FormData.h"

#include <gmime/gmime.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "engine/core/Strings.h"

namespace Velquor::Server::FormData {
namespace {

constexpr std::string_view TYPE = "multipart/form-data";
constexpr const char* FILE_PART = "File";
/// A boundary may be no longer, by the rules of MIME.
constexpr size_t LONGEST_BOUNDARY = 70;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

struct FreeOptions {
    void operator()(GMimeParserOptions* options) const { g_mime_parser_options_free(options); }
};

/// Whether the parser met something that leaves the form's parts in doubt: a missing closing boundary, a head that
/// never ends, a line that is no header. What it only tidies (a repeated header, say) does not count.
void NoteBreak(gint64 /*offset*/, GMimeParserWarning warning, const gchar* /*item*/, gpointer broken) {
    switch (warning) {
        case GMIME_WARN_MALFORMED_MULTIPART:
        case GMIME_WARN_TRUNCATED_MESSAGE:
        case GMIME_WARN_MALFORMED_MESSAGE:
        case GMIME_WARN_PART_WITHOUT_CONTENT:
        case GMIME_CRIT_INVALID_HEADER_NAME:
        case GMIME_CRIT_CONFLICTING_HEADER:
        case GMIME_CRIT_CONFLICTING_PARAMETER:
        case GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY:
        case GMIME_CRIT_NESTING_OVERFLOW:
        case GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT: *static_cast<bool*>(broken) = true; break;
        default: break;
    }
}

/// A part's bytes as they came, whatever transfer encoding it names.
std::string ContentOf(GMimePart* part) {
    GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
    if (wrapper == nullptr) return {};
    GMimeStream* stream = g_mime_data_wrapper_get_stream(wrapper);
    g_mime_stream_reset(stream);
    std::string content;
    const gint64 length = g_mime_stream_length(stream);
    if (length > 0) content.reserve(static_cast<size_t>(length));
    char buffer[64 * 1024];
    for (ssize_t read; (read = g_mime_stream_read(stream, buffer, sizeof buffer)) > 0;)
        content.append(buffer, static_cast<size_t>(read));
    return content;
}

}  // namespace

bool IsForm(std::string_view contentType) {
    return Strings::ToLower(Strings::Trim(contentType.substr(0, contentType.find(';')))) == TYPE;
}

bool Read(std::string_view contentType, std::string_view body, FormFields& fields, std::optional<std::string>& file) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { g_mime_init(); });

    // The parser reads an entity: the request's content type as its head, then the body. A closing boundary that ends
    // the input would leave the line break before it in the last part, so a line break follows the body (after the
    // closing boundary it is part of the epilogue, which nobody reads).
    std::string entity = "Content-Type: ";
    entity.reserve(entity.size() + contentType.size() + body.size() + 6);
    entity.append(contentType).append("\r\n\r\n").append(body).append("\r\n");
    const Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(entity.data(), entity.size()));
    const Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    const std::unique_ptr<GMimeParserOptions, FreeOptions> options(g_mime_parser_options_new());
    bool broken = false;
    g_mime_parser_options_set_warning_callback(options.get(), NoteBreak, &broken);
    const Owned<GMimeObject> form(g_mime_parser_construct_part(parser.get(), options.get()));
    if (broken || !form || !GMIME_IS_MULTIPART(form.get())) return false;

    auto* multipart = GMIME_MULTIPART(form.get());
    const char* boundary = g_mime_multipart_get_boundary(multipart);
    if (boundary == nullptr || *boundary == '\0' || std::strlen(boundary) > LONGEST_BOUNDARY) return false;
    // Text before the first boundary is not a part; a form starts with one.
    if (g_mime_multipart_get_prologue(multipart) != nullptr) return false;
    for (int index = 0; index < g_mime_multipart_get_count(multipart); ++index) {
        GMimeObject* part = g_mime_multipart_get_part(multipart, index);
        // A part that is itself a message or a multipart would come out parsed, not as the bytes that were sent.
        if (!GMIME_IS_PART(part)) return false;
        const char* name = g_mime_object_get_content_disposition_parameter(part, "name");
        if (name == nullptr || *name == '\0') return false;
        std::string content = ContentOf(GMIME_PART(part));
        if (std::string_view(name) == FILE_PART) {
            file = std::move(content);
        } else {
            fields.emplace_back(name, std::move(content));
        }
    }
    return true;
}

}  // namespace Velquor::Server::FormData
