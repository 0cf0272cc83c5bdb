#include "engine/core/Build.h"

namespace Velquor::Build {

std::string_view Version() {
    return VELQUOR_VERSION;
}

bool IsDebug() {
#ifdef VELQUOR_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

}  // namespace Velquor::Build
