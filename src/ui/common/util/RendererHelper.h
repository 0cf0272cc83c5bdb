#pragma once

// Finds, replaces and recolours the materials of 3D renderers. A renderer's material matches another when its name
// contains the other's, as the name of a copy does. The only material of a renderer always matches.

#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor::RendererHelper {

void SetBlendShapeToValue(Ref<SkinnedMeshRenderer> renderer, std::string_view blendShapeName, float blendShapeValue);

/// These give the renderer's own instance, which is safe to change. A miss is logged and gives none.
MaterialPtr GetMaterialFromRenderer(Ref<Renderer> renderer, const MaterialPtr& material);
MaterialPtr GetMaterialFromRenderer(Ref<Renderer> renderer, int materialIndex);

/// Puts the material in the place of the one that matches it, if any does.
void ReplaceMaterialInRenderer(Ref<Renderer> renderer, const MaterialPtr& material);
void SetMaterialInRenderer(Ref<Renderer> renderer, const MaterialPtr& material, int materialIndex = 0);

/// A text that is no HTML colour changes nothing.
void ReplaceMaterialColor(const MaterialPtr& material, std::string_view colorHex);
void ReplaceMaterialEmissionColor(const MaterialPtr& material, std::string_view colorHex);
void ReplaceDetailAlbedoTexture(const MaterialPtr& material, Ref<Texture> texture);

}  // namespace Velquor::RendererHelper
