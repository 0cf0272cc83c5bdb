#pragma once

#include <string_view>

namespace Velquor::Build {

std::string_view Version();
/// True only under the `debug` preset. Sanitizer builds behave like release builds.
bool IsDebug();

}  // namespace Velquor::Build
