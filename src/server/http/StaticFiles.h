#pragma once

#include "server/http/Router.h"

namespace Velquor::Server::StaticFiles {

/// Where the server's own records point at pictures.
constexpr const char* PREFIX = "/static/";
/// The container that the app's static-asset address names. It holds the same pictures.
constexpr const char* CONTAINER_PREFIX = "/qa-static-assets/";

/// Serves the pictures below assets/server/static/ to anyone, under either prefix.
void AddRoutes(Router& router);

}  // namespace Velquor::Server::StaticFiles
