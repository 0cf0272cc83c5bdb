#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velquor {

/// The 32 layers that objects lie on. Their names come from layers.xml.
namespace Layers {

/// Throws `AssetError` for an unknown name.
int Index(std::string_view name);
std::string Name(int index);

}  // namespace Layers

/// A set of layers. Authored as names, where "*" adds all and "-Name" takes one away.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Only(int layer) { return {1u << layer}; }

    bool Contains(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Velquor
