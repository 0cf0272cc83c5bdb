// Makes every model a template: a tree of objects, named after the nodes, with renderers.

#include "engine/assets/Templates.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/FrameLoop.h"

namespace Velquor {
namespace {

constexpr int MAX_DEPTH = 256;

class TreeBuilder {
public:
    explicit TreeBuilder(const Model& model) : _model(model), _objects(model.nodes.size()) {}

    void AddChildren(const std::vector<int>& nodes, Ref<Object> parent, int depth = 0) {
        if (depth > MAX_DEPTH) throw AssetError(fmt::format("{}.glb: its nodes nest too deeply", _model.name));
        for (int index : nodes) {
            const Ref<Object> child = Object::Create(_model.nodes[index].name, parent);
            child->SetLocalPosition(_model.nodes[index].position);
            Fill(index, child, depth);
        }
    }

    void Fill(int index, Ref<Object> object, int depth = 0) {
        const ModelNode& node = _model.nodes[index];
        _objects[index] = object;
        object->SetLocalRotation(node.rotation);
        object->SetLocalScale(node.scale);
        AddChildren(node.children, object, depth + 1);
    }

    /// After the objects, because a mesh may come before its joints.
    void AddRenderers() const {
        for (size_t index = 0; index < _objects.size(); ++index) {
            if (_objects[index] && _model.nodes[index].mesh) AddRenderer(_model.nodes[index], _objects[index]);
        }
    }

private:
    void AddRenderer(const ModelNode& node, Ref<Object> object) const {
        const bool deforms = !node.joints.empty() || !node.blendShapeWeights.empty();
        const Ref<MeshRenderer> renderer =
            deforms ? Ref<MeshRenderer>(object->Add<SkinnedMeshRenderer>()) : object->Add<MeshRenderer>();
        renderer->mesh = node.mesh;
        renderer->SetMaterials(node.materials);
        if (!deforms) return;

        SkinnedMeshRenderer& skinned = *renderer->AsSkinned();
        for (int joint : node.joints) skinned.joints.push_back(_objects[joint]);
        for (int shape = 0; shape < std::ssize(node.blendShapeWeights); ++shape) {
            skinned.SetBlendShapeWeight(shape, node.blendShapeWeights[shape]);
        }
    }

    const Model& _model;
    std::vector<Ref<Object>> _objects;
};

/// The models of the templates kept, by the template's name, so that a model is read once while its template lives.
auto& held = *new std::map<std::string, std::shared_ptr<const Model>, std::less<>>;

/// A single node is put at the origin, wherever it lies in its file.
std::unique_ptr<Object> Import(std::string_view name) {
    const auto [file, part] = Model::SplitName(name);
    const auto model = Model::Load(file);
    held[std::string(name)] = model;
    auto root = Object::CreateDetached(std::string(part.empty() ? file.substr(file.rfind('/') + 1) : part));
    TreeBuilder builder(*model);
    if (part.empty()) {
        builder.AddChildren(model->roots, root.get());
    } else {
        builder.Fill(model->RootNamed(part), root.get());
    }
    builder.AddRenderers();
    return root;
}

void ReleaseUnused() {
    std::erase_if(held, [](const auto& entry) { return !Templates::IsKept(entry.first); });
    Model::ReleaseUnused();
}

const FrameHook FORGET_MODELS(FramePhase::Shutdown, [] { held.clear(); });
const TemplateImporter MODELS("models/", Import, ReleaseUnused);

}  // namespace
}  // namespace Velquor
