#pragma once

#include "engine/Engine.h"

namespace Velquor {

VQ_ENUM(BreadcrumbLevel, Debug, Info, Warning, Error);

namespace ErrorReporting {

inline void AddBreadcrumb(std::string_view message, std::string_view category,
                          BreadcrumbLevel level = BreadcrumbLevel::Info) {
    Log::Info("Breadcrumb | {} | {} | {}", level, category, message);
}

inline void CaptureException(const std::exception& exception) {
    Log::Info("Captured exception | {}", exception.what());
}

}  // namespace ErrorReporting
}  // namespace Velquor
