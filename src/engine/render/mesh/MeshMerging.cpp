/*
 * Joins the meshes below an object in two ways. BatchStaticMeshes bakes them into one world-space
 * mesh and tells each renderer which part of it is its own, so the renderers stay. CombineMeshes
 * sorts enabled renderers into groups with equal settings, gathers each group in a Combination and
 * gives the result to a new renderer under the root, then the old ones stay disabled. Both rely on
 * MeshData to move vertices and to keep the winding of mirrored parts.
 */
#include "engine/render/mesh/MeshMerging.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {
namespace {

using Renderers = std::vector<Ref<MeshRenderer>>;

// A skinned renderer whose mesh has no skin counts as plain. The mesh must not be null, which
// GroupForCombining checks before it compares renderers.
bool HasSkin(MeshRenderer& renderer) {
    return renderer.AsSkinned() && renderer.mesh->IsSkinned();
}

bool CanShareRenderer(MeshRenderer& a, MeshRenderer& b) {
    if (a.LayerBit() != b.LayerBit() || a.castShadows != b.castShadows || a.receiveShadows != b.receiveShadows ||
        a.softLight != b.softLight || HasSkin(a) != HasSkin(b)) {
        return false;
    }
    // Both have a skin or neither has by now, so the skeletons are only compared where both exist.
    return !HasSkin(a) || a.AsSkinned()->SharesSkeletonWith(*b.AsSkinned());
}

/// Builds one renderer from a group that can share one.
class Combination {
public:
    void Add(MeshRenderer& renderer, const Mat4& worldToRoot) {
        const MeshData& source = renderer.mesh->Data();
        // Skinned vertices stay in the mesh's own space, because the bind poses start from there.
        // Others move into the root's space, as the combined object is its child.
        const Mat4 matrix = HasSkin(renderer) ? Mat4(1) : worldToRoot * renderer.Self()->WorldMatrix();
        const uint32_t firstVertex = _mesh.AppendVertices(source, matrix);
        if (HasSkin(renderer)) {
            // Replaced rather than appended, since a group shares one skeleton and joint numbers
            // stay as they are. The skin below grows by one entry for each vertex, in step with
            // the vertices.
            _mesh.bindPoses = source.bindPoses;
            _mesh.skin.insert(_mesh.skin.end(), source.skin.begin(), source.skin.end());
        }
        for (size_t slot = 0; slot < source.subMeshes.size(); ++slot) {
            // The triangles of a slot without a material are left out, though their vertices
            // remain.
            if (!renderer.SharedMaterial(slot)) continue;
            SlotFor(renderer, slot).triangles.AppendTriangles(source.IndicesOf(slot), firstVertex, IsMirroring(matrix));
        }
    }

    // Lays the slots' triangles end to end, so that submesh and material numbers agree. Slots of
    // 36 and 12 indices become the ranges {0, 36} and {36, 12}. It empties the mesh, so it can be
    // called only once.
    void MoveInto(MeshRenderer& target) {
        target.SetMaterials({});
        for (const auto& [material, view, triangles] : _slots) {
            const size_t slot = _mesh.subMeshes.size();
            target.SetMaterial(material, slot);
            if (view.overrides) target.Properties(slot) = *view.overrides;
            _mesh.subMeshes.push_back(
                {static_cast<uint32_t>(_mesh.indices.size()), static_cast<uint32_t>(triangles.indices.size())});
            // The indices already count from the combined vertices and have their winding
            // corrected, so they are copied unchanged.
            _mesh.AppendTriangles(triangles.indices, 0, false);
        }
        target.mesh = Mesh::Create(std::move(_mesh));
    }

private:
    struct Slot {
        MaterialPtr material;
        MaterialView view;
        MeshData triangles;
    };

    // Finds the slot with an equal view or adds one, so that equal materials end up in one
    // submesh. The reference holds only until the next slot is added, which may move the vector.
    Slot& SlotFor(const Renderer& renderer, size_t slot) {
        const MaterialView view = renderer.ViewOfSlot(slot);
        const auto found = std::ranges::find(_slots, view, &Slot::view);
        return found != _slots.end() ? *found : _slots.emplace_back(Slot{renderer.SharedMaterial(slot), view});
    }

    MeshData _mesh{.name = "Combined"};
    std::vector<Slot> _slots;
};

Ref<MeshRenderer> AddRendererLike(MeshRenderer& model, Ref<Object> root) {
    const Ref<Object> object = Object::Create("CombinedMesh", root);
    object->SetLayer(model.Self()->Layer());
    Ref<MeshRenderer> renderer;
    if (HasSkin(model)) {
        renderer = object->Add<SkinnedMeshRenderer>();
        renderer->AsSkinned()->joints = model.AsSkinned()->joints;
    } else {
        renderer = object->Add<MeshRenderer>();
    }
    renderer->castShadows = model.castShadows;
    renderer->receiveShadows = model.receiveShadows;
    renderer->softLight = model.softLight;
    return renderer;
}

std::vector<Renderers> GroupForCombining(Ref<Object> root, const MeshErrorHandler& onError) {
    std::vector<Renderers> groups;
    for (const Ref<MeshRenderer>& renderer : root->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled()) continue;
        if (!renderer->mesh) {
            onError("Missing mesh", fmt::format("{} has no mesh to combine.", renderer->Self()->Path()));
        } else if (renderer->AsSkinned() && !renderer->mesh->Data().blendShapes.empty()) {
            // Combination copies no blend shapes, so such a renderer is reported and left out, and
            // keeps drawing by itself.
            onError("Blend shapes", fmt::format("{} would lose its blend shapes.", renderer->Self()->Path()));
        } else {
            const auto group = std::ranges::find_if(
                groups, [&](const Renderers& other) { return CanShareRenderer(*renderer, *other[0]); });
            (group == groups.end() ? groups.emplace_back() : *group).push_back(renderer);
        }
    }
    return groups;
}

}  // namespace

void BatchStaticMeshes(Ref<Object> root) {
    Renderers renderers = root->FindAllInChildren<MeshRenderer>(Inactive::Include);
    std::erase_if(renderers, [](Ref<MeshRenderer> renderer) { return !renderer->mesh || renderer->AsSkinned(); });

    MeshData merged{.name = root->Name()};
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const MeshData& source = renderer->mesh->Data();
        const Mat4& world = renderer->Self()->WorldMatrix();
        const uint32_t firstVertex = merged.AppendVertices(source, world);
        const Vec4 tint = renderer->PlainTint().value_or(Color::White()).ToLinear();
        // Touches only the vertices just added. The tint is baked into their colours because the
        // renderers now share one mesh.
        for (MeshVertex& vertex : std::span(merged.vertices).subspan(firstVertex)) vertex.color *= tint;
        for (size_t slot = 0; slot < source.subMeshes.size(); ++slot) {
            merged.subMeshes.push_back(
                {static_cast<uint32_t>(merged.indices.size()), source.subMeshes[slot].indexCount});
            merged.AppendTriangles(source.IndicesOf(slot), firstVertex, IsMirroring(world));
        }
    }

    const MeshPtr batch = Mesh::Create(std::move(merged));
    size_t firstSubMesh = 0;
    // Must visit the renderers in the same order as above. With 2, 3 and 1 submeshes they start at
    // 0, 2 and 5.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->JoinBatch({batch, firstSubMesh, renderer->WorldBounds(), renderer->mesh,
                             renderer->Self()->WorldMatrix(), renderer->PlainTint()});
        firstSubMesh += renderer->mesh->Data().subMeshes.size();
    }
}

void CombineMeshes(Ref<Object> root, const MeshErrorHandler& onError) {
    // A zero scale on a single axis is enough to leave the matrix without an inverse.
    if (glm::determinant(root->WorldMatrix()) == 0) {
        return onError("Flat object", fmt::format("{} is scaled to nothing.", root->Path()));
    }
    const Mat4 worldToRoot = glm::inverse(root->WorldMatrix());
    // The groups are complete before any combined renderer is added, so the new ones are not
    // gathered again.
    for (const Renderers& group : GroupForCombining(root, onError)) {
        Combination combination;
        for (const Ref<MeshRenderer>& renderer : group) {
            combination.Add(*renderer, worldToRoot);
            renderer->SetEnabled(false);
        }
        combination.MoveInto(*AddRendererLike(*group[0], root));
    }
}

}  // namespace Velquor
