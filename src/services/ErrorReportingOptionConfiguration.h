#pragma once

#include "engine/Engine.h"
#include "platform/ErrorReporting.h"

namespace Velquor {

class BuildConfig;

/// Files error reports under the environment that this build talks to.
class ErrorReportingOptionConfiguration : public DataAsset {
public:
    void Configure(ErrorReportingOptions& options) const;

private:
    void Describe(Fields& fields) override;

    Ref<BuildConfig> buildConfig;
};

}  // namespace Velquor
