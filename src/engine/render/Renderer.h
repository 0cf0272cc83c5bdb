#pragma once

#include "engine/Engine.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace Velquor {

/// Something that cameras draw while it is enabled and its object is active. It has one material for each slot.
class Renderer : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    /// Light that flatters a face: it wraps round the form, has a fill from the camera and no self-shadow.
    bool softLight = false;

    virtual Bounds WorldBounds() const = 0;

    size_t SlotCount() const { return _materials.size(); }
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    /// None for a slot that does not exist.
    const MaterialPtr& SharedMaterial(size_t slot = 0) const;
    /// The slot's material, first replaced by a copy that only this renderer uses. None for an empty slot.
    MaterialPtr OwnMaterial(size_t slot = 0);
    /// Adds slots as needed. The material is used as it is, not copied.
    void SetMaterial(MaterialPtr material, size_t slot = 0);
    void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }

    /// Values that replace the material's in this slot alone.
    PropertyBlock& Properties(size_t slot = 0) { return _properties[slot]; }
    MaterialView ViewOfSlot(size_t slot) const;

    uint32_t LayerBit() const { return 1u << Self()->Layer(); }

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    std::vector<MaterialPtr> _materials{Material::Default()};
    /// Authored shorthand for the "_Color" of the first slot's property block.
    std::optional<Color> _color;
    std::map<size_t, PropertyBlock> _properties;
    std::vector<std::weak_ptr<Material>> _ownMaterials;
};

}  // namespace Velquor
