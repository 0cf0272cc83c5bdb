#pragma once

#include <span>

#include "engine/assets/FieldSource.h"

namespace Velquor {

/// An attribute that every `<Object>` can have.
struct ObjectAttribute {
    std::string_view name;
    void (*apply)(Object& object, const FieldSource& value);

    /// In the order in which they are applied, whatever the order in the file.
    static std::span<const ObjectAttribute> All();
    static const ObjectAttribute* Find(std::string_view name);
};

}  // namespace Velquor
