#pragma once

#include "world/buildings/modular/ModularCollection.h"

namespace Velquor {

/// Paints modules. What cannot be done is a warning, and changes nothing.
namespace ModularBuildingUtility {

/// Each direct child that has a mesh renderer.
void ApplyMaterialToChild(const Object& blockInstance, const MaterialPtr& material);
/// Everything below the direct child "Walls".
void ApplyMaterialToWallsChild(const Object& instance, const MaterialPtr& material);
void ApplyMaterialToVectorizedMesh(Ref<Object> instance, MaterialVector location, const MaterialPtr& material);
/// Appends the parent and all below it, depth first.
void FlattenHierarchy(Ref<Object> parent, std::vector<Ref<Object>>& allChildren);

}  // namespace ModularBuildingUtility

}  // namespace Velquor
