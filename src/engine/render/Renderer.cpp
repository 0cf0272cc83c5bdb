/*
 * Keeps a renderer's materials by slot, with the property blocks laid over them, and makes private
 * copies on demand.
 */
#include "engine/render/Renderer.h"

namespace Velquor {

void Renderer::Describe(Fields& fields) {
    VQ_FIELDS(fields, _materials, _color, castShadows, receiveShadows, softLight);
}

void Renderer::Created() {
    // A colour already set in the block wins over the authored one.
    if (_color && !Properties().Has("_Color")) Properties().SetColor("_Color", *_color);
}

const MaterialPtr& Renderer::SharedMaterial(size_t slot) const {
    static const MaterialPtr none;
    return slot < _materials.size() ? _materials[slot] : none;
}

MaterialPtr Renderer::OwnMaterial(size_t slot) {
    if (!SharedMaterial(slot)) return nullptr;
    MaterialPtr& material = _materials[slot];
    std::erase_if(_ownMaterials, [](const auto& own) { return own.expired(); });
    // A copy made earlier is recognised and returned again, so repeated calls share it. The list
    // holds weak pointers, so it does not keep replaced copies alive.
    if (std::ranges::none_of(_ownMaterials, [&](const auto& own) { return own.lock() == material; })) {
        material = material->Copy();
        _ownMaterials.push_back(material);
    }
    return material;
}

void Renderer::SetMaterial(MaterialPtr material, size_t slot) {
    if (slot >= _materials.size()) _materials.resize(slot + 1);
    _materials[slot] = std::move(material);
}

MaterialView Renderer::ViewOfSlot(size_t slot) const {
    const auto block = _properties.find(slot);
    // `Properties` creates a block on mere access, so an empty one counts as no override.
    const bool hasOverrides = block != _properties.end() && !block->second.IsEmpty();
    return {SharedMaterial(slot).get(), hasOverrides ? &block->second : nullptr};
}

}  // namespace Velquor
