#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/mesh/Mesh.h"

namespace Velquor {

class SkinnedMeshRenderer;

/// Where a renderer's triangles lie in a static batch, whose vertices are in world space.
struct BatchPlace {
    MeshPtr mesh;
    size_t firstSubMesh;
    Bounds bounds;
    /// What the triangles were made from.
    MeshPtr original;
    Mat4 world;
    /// Multiplied into the vertex colours, so that renderers of many tints share a draw.
    std::optional<Color> tint;
};

/// Draws a mesh at its object's pose. A sub-mesh without a material is left out.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    Bounds WorldBounds() const override;
    virtual SkinnedMeshRenderer* AsSkinned() { return nullptr; }

    /// The colour of the property block, when all that it does is tint a lone white material without emission.
    std::optional<Color> PlainTint() const;

    void JoinBatch(BatchPlace place) { _batch = std::move(place); }
    /// None while the renderer has another mesh, pose or tint than it was batched with; it is then drawn by itself.
    const BatchPlace* PlaceInBatch() const;

protected:
    void Describe(Fields& fields) override;

private:
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }

    Roster<MeshRenderer> _roster;
    std::optional<BatchPlace> _batch;
};

}  // namespace Velquor
