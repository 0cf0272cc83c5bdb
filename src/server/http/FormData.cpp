#include "server/http/FormData.h"

#include <gmime/gmime.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

#include "engine/core/Strings.h"

namespace Velquor::Server::FormData {
namespace {

constexpr std::string_view TYPE = "multipart/form-data";
constexpr const char* FILE_PART = "File";
/// A boundary may be no longer, by the rules of MIME.
constexpr size_t LONGEST_BOUNDARY = 70;
/// The lines that a part's head may have: the app's have one or two.
constexpr size_t MOST_HEAD_LINES = 16;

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

/// The form as the parser reads it: a head that names its type, then the body, then a line break, each read where it
/// lies. What the parser keeps of a part is a range of this, so a part's place in the body can be told, and the body is
/// never copied.
struct Entity {
    std::array<std::string_view, 3> pieces;

    gint64 Size() const { return static_cast<gint64>(pieces[0].size() + pieces[1].size() + pieces[2].size()); }

    void Copy(gint64 from, char* to, size_t count) const {
        for (const std::string_view piece : pieces) {
            const auto size = static_cast<gint64>(piece.size());
            if (from < size) {
                const size_t taken = std::min(count, static_cast<size_t>(size - from));
                std::memcpy(to, piece.data() + from, taken);
                to += taken;
                count -= taken;
                from = 0;
            } else {
                from -= size;
            }
        }
    }
};

/// A stream over a range of an `Entity`, for reading only. Offsets are the entity's, as in every stream of the parser.
struct EntityStream {
    GMimeStream parent;
    const Entity* entity;
    gint64 start;
    gint64 end;
    gint64 position;
};

struct EntityStreamClass {
    GMimeStreamClass parent;
};

G_DEFINE_TYPE(EntityStream, entity_stream, GMIME_TYPE_STREAM)

EntityStream* AsEntityStream(GMimeStream* stream) {
    return G_TYPE_CHECK_INSTANCE_TYPE(stream, entity_stream_get_type()) ? reinterpret_cast<EntityStream*>(stream)
                                                                        : nullptr;
}

GMimeStream* NewEntityStream(const Entity& entity, gint64 start, gint64 end) {
    auto* stream = static_cast<EntityStream*>(g_object_new(entity_stream_get_type(), nullptr));
    end = end < 0 ? entity.Size() : std::min(end, entity.Size());
    start = std::clamp<gint64>(start, 0, end);
    stream->entity = &entity;
    stream->start = start;
    stream->end = end;
    stream->position = start;
    g_mime_stream_construct(&stream->parent, start, end);
    return &stream->parent;
}

ssize_t ReadEntity(GMimeStream* base, char* buffer, size_t length) {
    EntityStream* stream = AsEntityStream(base);
    const size_t count = std::min(length, static_cast<size_t>(std::max<gint64>(stream->end - stream->position, 0)));
    stream->entity->Copy(stream->position, buffer, count);
    stream->position += static_cast<gint64>(count);
    return static_cast<ssize_t>(count);
}

ssize_t WriteEntity(GMimeStream* /*stream*/, const char* /*buffer*/, size_t /*length*/) {
    errno = EBADF;
    return -1;
}

int DoNothing(GMimeStream* /*stream*/) {
    return 0;
}

gboolean EndsEntity(GMimeStream* stream) {
    return AsEntityStream(stream)->position >= AsEntityStream(stream)->end;
}

int ResetEntity(GMimeStream* base) {
    EntityStream* stream = AsEntityStream(base);
    stream->position = stream->start;
    return 0;
}

gint64 SeekEntity(GMimeStream* base, gint64 offset, GMimeSeekWhence whence) {
    EntityStream* stream = AsEntityStream(base);
    gint64 position = offset;
    if (whence == GMIME_STREAM_SEEK_CUR) position += stream->position;
    if (whence == GMIME_STREAM_SEEK_END) position += stream->end;
    if (position < stream->start || position > stream->end) {
        errno = EINVAL;
        return -1;
    }
    return stream->position = position;
}

gint64 TellEntity(GMimeStream* stream) {
    return AsEntityStream(stream)->position;
}

gint64 MeasureEntity(GMimeStream* stream) {
    return AsEntityStream(stream)->end - AsEntityStream(stream)->start;
}

GMimeStream* CutEntity(GMimeStream* stream, gint64 start, gint64 end) {
    return NewEntityStream(*AsEntityStream(stream)->entity, start, end);
}

void entity_stream_class_init(EntityStreamClass* type) {
    GMimeStreamClass& stream = type->parent;
    stream.read = ReadEntity;
    stream.write = WriteEntity;
    stream.flush = DoNothing;
    stream.close = DoNothing;
    stream.eos = EndsEntity;
    stream.reset = ResetEntity;
    stream.seek = SeekEntity;
    stream.tell = TellEntity;
    stream.length = MeasureEntity;
    stream.substream = CutEntity;
}

void entity_stream_init(EntityStream* /*stream*/) {}

/// Where a part's bytes lie in the body, as they came, whatever transfer encoding it names. None when they do not lie
/// within the body.
std::optional<std::pair<size_t, size_t>> PlaceOf(GMimePart* part, const Entity& entity) {
    GMimeDataWrapper* wrapper = g_mime_part_get_content(part);
    if (wrapper == nullptr) return std::pair<size_t, size_t>{0, 0};
    // The parser keeps a part as a range of what it reads, since that can seek.
    const EntityStream* stream = AsEntityStream(g_mime_data_wrapper_get_stream(wrapper));
    const auto head = static_cast<gint64>(entity.pieces[0].size());
    const auto body = static_cast<gint64>(entity.pieces[1].size());
    if (stream == nullptr || stream->start < head || stream->end > head + body) return std::nullopt;
    return std::pair<size_t, size_t>{stream->start - head, stream->end - stream->start};
}

/// Whether the head that follows this delimiter line is one of a part that the parser keeps as its bytes alone: of no
/// more than `MOST_HEAD_LINES` lines, and naming no multipart or message as its type, in any of the ways that the
/// parser would read one (any case, space before the colon, the value folded onto further lines).
bool IsLeafHead(std::string_view fromDelimiter) {
    const auto lower = [](std::string_view text) {
        std::string lowered(text);
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lowered;
    };
    size_t at = fromDelimiter.find('\n');
    bool isType = false;
    for (size_t lines = 0; at != std::string_view::npos; ++lines) {
        const size_t start = at + 1;
        at = fromDelimiter.find('\n', start);
        const std::string_view line = fromDelimiter.substr(start, at == std::string_view::npos ? at : at - start);
        // An empty line ends the head.
        if (line.empty() || line == "\r") return true;
        if (lines == MOST_HEAD_LINES) return false;
        if (line.front() != ' ' && line.front() != '\t') {
            const size_t colon = line.find(':');
            isType = colon != std::string_view::npos && lower(Strings::Trim(line.substr(0, colon))) == "content-type";
        }
        if (!isType) continue;
        const std::string value = lower(line);
        if (Strings::Contains(value, "multipart") || Strings::Contains(value, "message")) return false;
    }
    return true;
}

void StartGMime() {
    static std::once_flag started;
    std::call_once(started, [] { g_mime_init(); });
}

}  // namespace

bool IsForm(std::string_view contentType) {
    return Strings::ToLower(Strings::Trim(contentType.substr(0, contentType.find(';')))) == TYPE;
}

size_t CountParts(std::string_view contentType, std::string_view body) {
    StartGMime();
    const Owned<GMimeContentType> type(g_mime_content_type_parse(nullptr, std::string(contentType).c_str()));
    const char* boundary = type ? g_mime_content_type_get_parameter(type.get(), "boundary") : nullptr;
    if (boundary == nullptr || *boundary == '\0') return 0;
    // Each part starts at a line that starts with the delimiter, and the last such line closes the form.
    const std::string delimiter = std::string("--") + boundary;
    const std::string lineStart = "\n" + delimiter;
    size_t count = 0;
    for (size_t at = body.starts_with(delimiter) ? 0 : body.find(lineStart); at != std::string_view::npos;
         at = body.find(lineStart, at + 1)) {
        ++count;
        const size_t line = body[at] == '\n' ? at + 1 : at;
        if (body.substr(line + delimiter.size()).starts_with("--")) continue;
        // Of a part that the parser would take apart in turn, or of a head of many lines, it would make many objects,
        // however few parts there seem to be.
        if (!IsLeafHead(body.substr(line))) return std::numeric_limits<size_t>::max();
    }
    return count > 0 ? count - 1 : 0;
}

bool Read(std::string_view contentType, std::string body, FormFields& fields, std::optional<std::string>& file,
          size_t largestParts) {
    StartGMime();
    if (CountParts(contentType, body) > largestParts) return false;

    // The parser reads an entity: the request's content type as its head, then the body. A closing boundary that ends
    // the input would leave the line break before it in the last part, so a line break follows the body (after the
    // closing boundary it is part of the epilogue, which nobody reads).
    const std::string head = "Content-Type: " + std::string(contentType) + "\r\n\r\n";
    const Entity entity{{head, body, "\r\n"}};
    std::optional<std::pair<size_t, size_t>> filePlace;
    {
        const Owned<GMimeStream> stream(NewEntityStream(entity, 0, -1));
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
            const auto place = PlaceOf(GMIME_PART(part), entity);
            if (!place) return false;
            if (std::string_view(name) == FILE_PART) {
                filePlace = place;
            } else {
                fields.emplace_back(name, body.substr(place->first, place->second));
            }
        }
    }
    // The file takes the body's memory, moved down to its start, rather than a copy.
    if (filePlace) {
        const auto [offset, size] = *filePlace;
        body.resize(offset + size);
        body.erase(0, offset);
        file = std::move(body);
    }
    return true;
}

bool Take(Request& request) {
    const std::string contentType = request.Header("content-type");
    return !IsForm(contentType) || Read(contentType, std::move(request.body), request.fields, request.file);
}

}  // namespace Velquor::Server::FormData
