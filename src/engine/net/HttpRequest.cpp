/*
 * Picks the default transfer timeout by the kind of build.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Build.h"

namespace Velquor {

std::chrono::milliseconds HttpRequest::DefaultTimeout() {
    return std::chrono::seconds(Build::IsDebug() ? 0 : 60);
}

}  // namespace Velquor
