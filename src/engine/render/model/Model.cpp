/*
 * Keeps one process-wide list of the models read so far, by file name, and answers look-ups by
 * name within a single model. Loading fills the list, and an entry leaves it once nobody else
 * holds the model, or at shutdown. A node, mesh or material that is not found throws, whereas a
 * missing clip gives null.
 */
#include "engine/render/model/Model.h"

#include "engine/core/AssetFiles.h"
#include "engine/render/model/GltfReader.h"
#include "engine/scene/FrameLoop.h"

namespace Velquor {
namespace {

/// Never destroyed: a model's pictures end on the main thread, at shutdown or sooner.
auto& loaded = *new std::map<std::string, std::shared_ptr<const Model>, std::less<>>;
const FrameHook UNLOAD(FramePhase::Shutdown, [] { loaded.clear(); });

[[noreturn]] void ThrowMissing(const Model& model, std::string_view kind, std::string_view name) {
    throw AssetError(fmt::format("{}.glb has no {} '{}'", model.name, kind, name));
}

}  // namespace

std::shared_ptr<const Model> Model::Load(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    // If reading throws, nothing has been stored yet, so the next call tries the file again.
    auto model = std::make_shared<const Model>(ReadGltf(name, AssetFiles::Read(fmt::format("{}.glb", name))));
    loaded.emplace(name, model);
    return model;
}

void Model::ReleaseUnused() {
    // A count of 1 is the list's own pointer.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Model::LoadedCount() {
    return loaded.size();
}

std::pair<std::string_view, std::string_view> Model::SplitName(std::string_view name) {
    // Splits at the first mark, so "a#b#c" gives "a" and "b#c". Both views point into the text
    // behind `name`, which must outlive them.
    const size_t mark = name.find('#');
    if (mark == std::string_view::npos) return {name, {}};
    return {name.substr(0, mark), name.substr(mark + 1)};
}

const ModelClip* Model::FindClip(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

int Model::RootNamed(std::string_view nodeName) const {
    for (int root : roots) {
        if (nodes[root].name == nodeName) return root;
    }
    ThrowMissing(*this, "top-level node", nodeName);
}

MeshPtr Model::MeshOf(std::string_view nodeName) const {
    for (const ModelNode& node : nodes) {
        // A node of that name without a mesh is passed over, so a later namesake can still match.
        if (node.mesh && node.name == nodeName) return node.mesh;
    }
    ThrowMissing(*this, "mesh", nodeName);
}

MaterialPtr Model::MaterialNamed(std::string_view materialName) const {
    const auto found = std::ranges::find(materials, materialName, &Material::Name);
    if (found == materials.end()) ThrowMissing(*this, "material", materialName);
    return *found;
}

}  // namespace Velquor
