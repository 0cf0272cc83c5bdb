#include "server/http/StaticFiles.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Velquor::Server::StaticFiles {
namespace {

/// The picture that a path below the folder names. Few characters are allowed, so that no path leads out of it.
std::optional<std::string> ReadPicture(std::string_view path) {
    constexpr const char* ALLOWED = "abcdefghijklmnopqrstuvwxyz0123456789-_./";
    if (path.find_first_not_of(ALLOWED) != std::string::npos || Strings::Contains(path, "..")) return std::nullopt;
    const auto file = path.ends_with(".png") ? AssetFiles::Find("server/static/" + std::string(path)) : std::nullopt;
    return file ? Files::Read(*file) : std::nullopt;
}

Response Serve(const Request& request) {
    const std::string_view prefix = request.path.starts_with(CONTAINER_PREFIX) ? CONTAINER_PREFIX : PREFIX;
    auto picture = ReadPicture(std::string_view(request.path).substr(prefix.size()));
    if (!picture) throw HttpError::NotFound("There is no such file.");
    return {.contentType = "image/png", .body = std::move(*picture)};
}

}  // namespace

void AddRoutes(Router& router) {
    for (const char* prefix : {PREFIX, CONTAINER_PREFIX})
        router.Add("GET", prefix, Serve, {.needsAccount = false, .isConcurrent = true});
}

}  // namespace Velquor::Server::StaticFiles
