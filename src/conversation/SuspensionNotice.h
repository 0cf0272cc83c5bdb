#pragma once

#include "backend/Response.h"
#include "engine/Engine.h"

namespace Velquor::SuspensionNotice {

/// Whether a call was refused because the learner may not talk for a while.
bool IsDue(const ResponseStatus& response);
/// Tells the learner so, and ends when they have had time to read it.
Task<> Show(std::string_view breadcrumb, std::string_view category);

}  // namespace Velquor::SuspensionNotice
