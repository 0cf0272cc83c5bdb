#pragma once

#include "engine/core/Log.h"
#include "platform/ErrorReporting.h"

/// What the microphone path leaves behind for error reports.
namespace Velquor::AudioTrail {

inline void Add(std::string_view message) {
    ErrorReporting::AddBreadcrumb(message, "Audio");
}

inline void AddAndLog(std::string_view message) {
    Log::Info("{}", message);
    Add(message);
}

}  // namespace Velquor::AudioTrail
