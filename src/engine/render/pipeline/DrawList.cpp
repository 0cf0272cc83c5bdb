#include "engine/render/pipeline/DrawList.h"

#include "engine/render/mesh/MeshSimplifier.h"

namespace Velquor {
namespace {

constexpr MeshReductionOptions STAND_IN_REDUCTION{.simplificationStrength = 80};
constexpr int MAX_IDLE_FRAMES = 600;

// The smaller count keeps both look-ups in range: three slots on a mesh of two submeshes give 2.
size_t SlotCount(const Drawable& drawable) {
    return std::min(drawable.renderer->SlotCount(), drawable.renderer->mesh->Data().subMeshes.size());
}

const MeshPtr& MeshOf(const Drawable& drawable) {
    return drawable.batch ? drawable.batch->mesh : drawable.renderer->mesh;
}

// A batch holds the submeshes of many renderers, so slot 1 of a renderer whose `firstSubMesh` is 7
// reads submesh 8.
SubMesh RangeOf(const Drawable& drawable, size_t slot) {
    return MeshOf(drawable)->Data().subMeshes[slot + (drawable.batch ? drawable.batch->firstSubMesh : 0)];
}

// Only the last range is tried: {0, 36} followed by {36, 12} becomes {0, 48}, but in the opposite
// order they stay two. A draw left with one range can use the mesh's own index buffer.
void AddRange(Draw& draw, SubMesh range) {
    if (!draw.ranges.empty() && draw.ranges.back().firstIndex + draw.ranges.back().indexCount == range.firstIndex) {
        draw.ranges.back().indexCount += range.indexCount;
    } else {
        draw.ranges.push_back(range);
    }
}

bool CastsShadow(const Drawable& drawable, size_t slot) {
    const MaterialPtr& material = drawable.renderer->SharedMaterial(slot);
    return material && !material->IsBlended();
}

/// Copies of a material that were changed in the same way can share a draw.
bool LookAlike(const MaterialView& a, const MaterialView& b) {
    // With a's material on both sides, the first comparison is about the overrides alone. The
    // materials themselves may be one object or equal copies.
    return a == MaterialView{a.material, b.overrides} && (a.material == b.material || *a.material == *b.material);
}

/// Finds the earlier draw that a slot of a static batch can join.
class BatchedDraws {
public:
    explicit BatchedDraws(std::vector<Draw>& draws) : _draws(draws) {}

    // The result refers into the growing list of draws, so it is valid only until the next draw is
    // added.
    Draw& Join(const Drawable& drawable, const MaterialView& material, bool pointLit) {
        const Renderer& renderer = *drawable.renderer;
        // The name narrows the search, so materials with different names never share a draw even
        // if they are otherwise equal.
        std::vector<size_t>& candidates = _byMaterial[material.material->Name()];
        for (size_t index : candidates) {
            Draw& draw = _draws[index];
            if (draw.mesh == drawable.batch->mesh && LookAlike(draw.material, material) &&
                draw.renderer->receiveShadows == renderer.receiveShadows &&
                draw.renderer->softLight == renderer.softLight) {
                // One member within reach of a point light makes the whole draw point lit.
                draw.pointLit |= pointLit;
                return draw;
            }
        }
        candidates.push_back(_draws.size());
        return _draws.emplace_back(Draw{&renderer, &drawable, drawable.batch->mesh, {}, material, pointLit});
    }

private:
    std::vector<Draw>& _draws;
    std::unordered_map<std::string_view, std::vector<size_t>> _byMaterial;
};

/// The far side counts, so that the ground and walls come after the things in front of them.
std::vector<std::pair<float, const Drawable*>> VisibleFromNearToFar(const FrameGeometry& geometry, uint32_t layerMask,
                                                                    const Frustum& frustum, const Vec3& eye) {
    std::vector<std::pair<float, const Drawable*>> visible;
    for (const Drawable& drawable : geometry.drawables) {
        if (!(drawable.layerBit & layerMask) || !frustum.Touches(drawable.bounds)) continue;
        // Half the diagonal is added to the distance of the centre. Ground 5 away with a diagonal
        // of 40 gets 25 and comes after a lamp 10 away with a diagonal of 2, which gets 11.
        const float farSide = glm::distance(eye, drawable.bounds.Center()) + glm::length(drawable.bounds.Size()) / 2;
        visible.emplace_back(farSide, &drawable);
    }
    std::ranges::sort(visible);
    return visible;
}

}  // namespace

DrawList DrawList::For(const FrameGeometry& geometry, uint32_t layerMask, const ViewLighting& lighting) {
    const Frustum frustum(lighting.uniforms.viewProjection);
    const Vec3 eye(lighting.uniforms.eye);
    DrawList list;
    BatchedDraws batched(list.opaque);
    for (const auto& [farSide, drawable] : VisibleFromNearToFar(geometry, layerMask, frustum, eye)) {
        const bool pointLit = lighting.PointLightsReach(drawable->bounds);
        for (size_t slot = 0; slot < SlotCount(*drawable); ++slot) {
            MaterialView material = drawable->renderer->ViewOfSlot(slot);
            if (!material.IsVisible()) continue;
            // Dropped before the look-alike test, so that members of a tinted batch that differ
            // only in their overrides can share a draw.
            if (drawable->batch && drawable->batch->tint) material.overrides = nullptr;
            const bool blended = material.material->IsBlended();
            // Blended slots stay separate even in a batch, because each needs its own place in the
            // order from far to near. A joined opaque draw keeps the place of its nearest member.
            if (drawable->batch && !blended) {
                AddRange(batched.Join(*drawable, material, pointLit), RangeOf(*drawable, slot));
                continue;
            }
            (blended ? list.blended : list.opaque)
                .push_back({drawable->renderer,
                            drawable,
                            MeshOf(*drawable),
                            {RangeOf(*drawable, slot)},
                            material,
                            pointLit,
                            glm::distance(eye, drawable->bounds.Center())});
        }
    }
    for (const QuadRenderer* renderer : geometry.quads) {
        const Bounds bounds = renderer->WorldBounds();
        const MaterialView material = renderer->ViewOfSlot(0);
        if (!(renderer->LayerBit() & layerMask) || !material.IsVisible() || !frustum.Touches(bounds)) continue;
        list.blended.push_back({.renderer = renderer, .material = material, .distance = bounds.DistanceTo(eye)});
    }
    // Equal distances must not change places from frame to frame.
    std::ranges::sort(list.blended, {}, [](const Draw& draw) {
        // Negated, so that 12 comes before 3. Slots of one renderer share a distance and are told
        // apart by their first index, while quads have no ranges and use 0.
        return std::tuple(-draw.distance, draw.renderer, draw.ranges.empty() ? 0 : draw.ranges[0].firstIndex);
    });
    return list;
}

std::vector<Draw> ShadowCasters::List(const FrameGeometry& geometry, const Frustum& volume, float texelSize) {
    std::vector<Draw> draws;
    std::vector<std::vector<const Drawable*>> characters(geometry.skeletons.size());
    std::map<const Mesh*, size_t> batchDraws;
    for (const Drawable& drawable : geometry.drawables) {
        if (!drawable.renderer->castShadows) continue;
        // Parts of a character are collected before any culling, because they are kept or dropped
        // together.
        if (drawable.skeleton != Drawable::NO_SKELETON) {
            characters[drawable.skeleton].push_back(&drawable);
            continue;
        }
        // Too small to show in the shadow map: with texels of 0.05, whatever has a diagonal below
        // 0.1 is left out.
        if (glm::length(drawable.bounds.Size()) < 2 * texelSize || !volume.Touches(drawable.bounds)) continue;
        // Either the index of the draw that this batch mesh already has, or the size of the list,
        // which means that a new draw must be added.
        const size_t index = drawable.batch
                                 ? batchDraws.try_emplace(drawable.batch->mesh.get(), draws.size()).first->second
                                 : draws.size();
        if (index == draws.size()) draws.push_back({drawable.renderer, &drawable, MeshOf(drawable)});
        for (size_t slot = 0; slot < SlotCount(drawable); ++slot) {
            if (CastsShadow(drawable, slot)) AddRange(draws[index], RangeOf(drawable, slot));
        }
    }
    for (const auto& parts : characters) {
        // One part inside the volume keeps the whole character. A skeleton without casting parts
        // is skipped here too, which makes `parts[0]` valid below.
        if (std::ranges::none_of(parts, [&](const Drawable* part) { return volume.Touches(part->bounds); })) continue;
        const MeshPtr mesh = StandInFor(parts);
        // The first part lends its drawable, from which the painter takes the skeleton and the
        // winding.
        if (mesh->TriangleCount() > 0) draws.push_back({parts[0]->renderer, parts[0], mesh, mesh->Data().subMeshes});
    }
    // Draws whose slots all cast nothing are removed only now, because `batchDraws` holds indices
    // into the list.
    std::erase_if(draws, [](const Draw& draw) { return draw.ranges.empty(); });

    for (auto& [parts, standIn] : _standIns) ++standIn.idleFrames;
    std::erase_if(_standIns, [](const auto& entry) { return entry.second.idleFrames > MAX_IDLE_FRAMES; });
    return draws;
}

// Builds the merged mesh once for each set of casting slots. Characters with the same meshes and
// slots share it, each drawing it with its own skeleton.
MeshPtr ShadowCasters::StandInFor(std::span<const Drawable* const> drawables) {
    Parts parts;
    for (const Drawable* drawable : drawables) {
        for (size_t slot = 0; slot < SlotCount(*drawable); ++slot) {
            if (CastsShadow(*drawable, slot)) parts.emplace_back(drawable->renderer->mesh->InstanceId(), slot);
        }
    }
    std::ranges::sort(parts);
    StandIn& standIn = _standIns[parts];
    standIn.idleFrames = 0;
    if (standIn.mesh) return standIn.mesh;

    MeshData merged{.name = "Shadow", .bindPoses = drawables[0]->renderer->mesh->Data().bindPoses};
    for (const Drawable* drawable : drawables) {
        const MeshData& part = drawable->renderer->mesh->Data();
        // The identity leaves the vertices in bind space, where the shared joints expect them.
        const uint32_t firstVertex = merged.AppendVertices(part, Mat4(1));
        // Skin weights run parallel to the vertices, so they are added for the whole part, even
        // where some of its slots cast nothing.
        merged.skin.insert(merged.skin.end(), part.skin.begin(), part.skin.end());
        for (size_t slot = 0; slot < SlotCount(*drawable); ++slot) {
            if (CastsShadow(*drawable, slot)) merged.AppendTriangles(part.IndicesOf(slot), firstVertex, false);
        }
    }
    return standIn.mesh = SimplifyMesh(*Mesh::Create(std::move(merged)), STAND_IN_REDUCTION);
}

}  // namespace Velquor
