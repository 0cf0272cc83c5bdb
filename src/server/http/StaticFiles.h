#pragma once

#include "server/http/Router.h"

namespace Velquor::Server::StaticFiles {

constexpr const char* PREFIX = "/static/";

/// Serves the pictures below assets/server/static/ to anyone.
void AddRoutes(Router& router);

}  // namespace Velquor::Server::StaticFiles
