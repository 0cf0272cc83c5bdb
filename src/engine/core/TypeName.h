#pragma once

#include <string>
#include <typeinfo>

namespace Velquor {

/// A class name without namespaces, for example `TypeNameOf(typeid(*state))`.
std::string TypeNameOf(const std::type_info& type);

}  // namespace Velquor
