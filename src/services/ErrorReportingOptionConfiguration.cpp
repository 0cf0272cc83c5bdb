/*
 * Names the environment of error reports after the one in the build configuration, and adds
 * "-editor" in the editor to keep those reports apart.
 */
#include "services/ErrorReportingOptionConfiguration.h"

#include "backend/BuildConfig.h"
#include "engine/device/Device.h"

namespace Velquor {

VQ_REGISTER(ErrorReportingOptionConfiguration);

void ErrorReportingOptionConfiguration::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buildConfig);
}

void ErrorReportingOptionConfiguration::Configure(ErrorReportingOptions& options) const {
    options.environment = EnumName(buildConfig->environment) + (Device::IS_EDITOR ? "-editor" : "");
}

}  // namespace Velquor
