/*
 * Sets materials on the renderers of placed modules. Two functions paint whole groups of children,
 * while ApplyMaterialToVectorizedMesh paints a single slot, found by a position in the list that
 * FlattenHierarchy builds.
 */
#include "world/buildings/modular/ModularBuildingUtility.h"

#include "engine/render/MeshRenderer.h"

namespace Velquor {

void ModularBuildingUtility::ApplyMaterialToChild(const Object& blockInstance, const MaterialPtr& material) {
    for (const Ref<Object>& child : blockInstance.Children()) {
        // Grandchildren are not reached, and a child without a mesh renderer is passed over
        // silently.
        if (const Ref<MeshRenderer> renderer = child->Find<MeshRenderer>()) renderer->SetMaterial(material);
    }
}

void ModularBuildingUtility::ApplyMaterialToWallsChild(const Object& instance, const MaterialPtr& material) {
    const Ref<Object> walls = instance.FindChild("Walls");
    if (!walls) return Log::Warning("No 'Walls' object found inside {}", instance.Name());
    for (const Ref<MeshRenderer>& renderer : walls->FindAllInChildren<MeshRenderer>()) renderer->SetMaterial(material);
}

void ModularBuildingUtility::ApplyMaterialToVectorizedMesh(Ref<Object> instance, MaterialVector location,
                                                           const MaterialPtr& material) {
    if (!instance || !material) return Log::Warning("Invalid parameters provided to ApplyMaterialToWindow.");
    std::vector<Ref<Object>> objects;
    FlattenHierarchy(instance, objects);

    // The first number counts through the flattened list, where 0 is the instance itself; the
    // second is the material slot there.
    const auto [child, slot] = location;
    if (child < 0 || child >= std::ssize(objects)) {
        return Log::Warning("Child index {} is out of range for {}.", child, instance->Name());
    }
    const Ref<Renderer> renderer = objects[child]->Find<Renderer>();
    if (!renderer) return Log::Warning("Target child at index {} does not have a Renderer.", child);
    // Both numbers are authored apart from the mesh, so each is checked against it before use.
    if (slot < 0 || slot >= std::ssize(renderer->SharedMaterials())) {
        return Log::Warning("Material index {} is out of range for {}.", slot, objects[child]->Name());
    }
    renderer->SetMaterial(material, slot);
}

// If the parent has children A and B, and A has a child C, the order is parent, A, C, B. Adding or
// moving a child therefore shifts the positions that a MaterialVector refers to.
void ModularBuildingUtility::FlattenHierarchy(Ref<Object> parent, std::vector<Ref<Object>>& allChildren) {
    allChildren.push_back(parent);
    for (const Ref<Object>& child : parent->Children()) FlattenHierarchy(child, allChildren);
}

}  // namespace Velquor
