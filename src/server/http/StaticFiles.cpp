#include "server/http/StaticFiles.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Velquor::Server::StaticFiles {
namespace {

/// The picture that a path names. Few characters are allowed, so that no path leads out of the folder.
std::optional<std::string> ReadPicture(const std::string& path) {
    constexpr const char* ALLOWED = "abcdefghijklmnopqrstuvwxyz0123456789-_./";
    if (path.find_first_not_of(ALLOWED) != std::string::npos || Strings::Contains(path, "..")) return std::nullopt;
    const auto file = path.ends_with(".png") ? AssetFiles::Find("server" + path) : std::nullopt;
    return file ? Files::Read(*file) : std::nullopt;
}

Response Serve(const Request& request) {
    auto picture = ReadPicture(request.path);
    if (!picture) throw HttpError::NotFound("There is no such file.");
    return {.contentType = "image/png", .body = std::move(*picture)};
}

}  // namespace

void AddRoutes(Router& router) {
    router.Add("GET", PREFIX, Serve, {.needsAccount = false, .isConcurrent = true});
}

}  // namespace Velquor::Server::StaticFiles
