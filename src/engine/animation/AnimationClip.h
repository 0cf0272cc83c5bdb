#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Velquor {

struct Model;
struct ModelClip;

/// A clip of a model, authored as "models/people/female#Wave". It plays on any tree whose objects have the same names,
/// so bodies of different proportions can share it. Equal names give the same pointer.
class AnimationClip {
public:
    /// Throws `AssetError`.
    static std::shared_ptr<const AnimationClip> LoadAsset(std::string_view name);

    AnimationClip(std::shared_ptr<const Model> model, const ModelClip& keys) : _model(std::move(model)), _keys(keys) {}

    const std::string& Name() const;
    /// Seconds.
    float Length() const;
    const Model& Source() const { return *_model; }
    const ModelClip& Keys() const { return _keys; }

private:
    std::shared_ptr<const Model> _model;
    const ModelClip& _keys;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Velquor
