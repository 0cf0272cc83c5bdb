#pragma once

// The error-reporting service. Its Linux form writes the journal "errors". All but `Start` is safe on any thread.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(BreadcrumbLevel, Debug, Info, Warning, Error);

struct ErrorReportingOptions {
    /// The name under which reports are filed.
    std::string environment;
};

namespace ErrorReporting {

/// From now on every exception that reaches the log is reported too.
void Start(ErrorReportingOptions options);
/// Names the account in later reports. Empty for nobody.
void SetUser(std::string userId);

/// A step on the way, which helps to explain a later report.
void AddBreadcrumb(std::string_view message, std::string_view category = {},
                   BreadcrumbLevel level = BreadcrumbLevel::Info);
void CaptureMessage(std::string_view message, BreadcrumbLevel level = BreadcrumbLevel::Info);
void CaptureException(const std::exception& exception);

}  // namespace ErrorReporting
}  // namespace Velquor
