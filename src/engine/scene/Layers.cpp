/*
 * Translates between layer names and their indices, 0 to 31, using a table read from layers.xml on
 * first use and kept from then on.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/FieldSource.h"
#include "engine/core/AssetFiles.h"

namespace Velquor::Layers {
namespace {

constexpr int LAYER_COUNT = 32;

using NameTable = std::array<std::string, LAYER_COUNT>;

NameTable LoadNames() {
    NameTable names;
    for (const XmlElement& layer : XmlElement::Load("layers.xml").children) {
        const FieldSource index(layer.Get("index"), layer);
        if (index.Integer() < 0 || index.Integer() >= LAYER_COUNT) index.FailAs("a layer index");
        // An index listed twice keeps the later name, and one not listed keeps an empty name.
        names[index.Integer()] = layer.Get("name");
    }
    return names;
}

const NameTable& Names() {
    static const NameTable names = LoadNames();
    return names;
}

}  // namespace

int Index(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty() || found == Names().end()) throw AssetError(fmt::format("There is no layer \"{}\"", name));
    return static_cast<int>(found - Names().begin());
}

std::string Name(int index) {
    // `at` throws for an index outside the table, negative ones included.
    return Names().at(index);
}

}  // namespace Velquor::Layers
