#pragma once

#include <string>
#include <string_view>

namespace Velquor::Guid {

/// A random UUID in lower case with hyphens. It comes from the system's entropy, so seeding `Random` never repeats one.
std::string New();

/// Whether a text has the form that `New` gives, in either case.
bool IsValid(std::string_view text);

}  // namespace Velquor::Guid
