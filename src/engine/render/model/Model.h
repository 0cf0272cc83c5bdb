#pragma once

// A glTF file as plain data, converted to the engine's space by negating X: a model that faces +Z in the file faces +Z
// here. Models are loaded once, on the main thread, and shared.
//
//   <Object template="models/people/female"/>       the whole file, as children of the object
//   <Object template="models/kit/street#Lamp"/>     one top-level node, as the object itself
//   Model::Load("models/people/female")->FindClip("Wave")

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace Velquor {

struct ModelNode {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<int> children;

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    /// The nodes that move a skinned mesh, in the order of its bind poses.
    std::vector<int> joints;
    /// 0..100.
    std::vector<float> blendShapeWeights;
};

/// The keys of one property of one node.
struct ModelTrack {
    VQ_MEMBER_ENUM(Property, Position, Rotation, Scale, BlendShapeWeights);

    /// An index into `Model::nodes`. The object made from that node has its name.
    int node = 0;
    Property property = Property::Position;
    /// Whether a key holds until the next. Otherwise values are interpolated linearly.
    bool stepped = false;
    /// Seconds, ascending, never empty.
    std::vector<float> times;
    /// `Width()` numbers a key: x y z; x y z w for a rotation; or a weight of 0..100 for each blend shape of the mesh.
    std::vector<float> values;

    size_t Width() const { return values.size() / times.size(); }
};

struct ModelClip {
    std::string name;
    float duration = 0;
    std::vector<ModelTrack> tracks;
};

struct Model {
    /// Loads `name`.glb from the assets. Throws `AssetError`, naming the file.
    static std::shared_ptr<const Model> Load(std::string_view name);
    /// Lets go of the models that nothing but this list holds any more: their templates and all made from them are
    /// gone. They are read again when next asked for.
    static void ReleaseUnused();
    /// The models read and kept.
    static size_t LoadedCount();
    /// "models/kit/street#Lamp" as the file and the part, which may be empty.
    static std::pair<std::string_view, std::string_view> SplitName(std::string_view name);

    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<MaterialPtr> materials;
    std::vector<ModelClip> clips;

    /// None when the model has no such clip.
    const ModelClip* FindClip(std::string_view clipName) const;

    // These throw `AssetError` for an unknown name.
    int RootNamed(std::string_view nodeName) const;
    MeshPtr MeshOf(std::string_view nodeName) const;
    MaterialPtr MaterialNamed(std::string_view materialName) const;
};

}  // namespace Velquor
