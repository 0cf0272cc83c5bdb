#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/model/Model.h"

namespace Velquor {

/// The joints that a layer may move, by name, each with everything below it. Empty means the whole body.
using BodyMask = std::vector<std::string>;

/// Blends clips into one pose, layer upon layer, and gives it to the objects below a root. A property that no clip of a
/// layer has a track for keeps the value of the layers below, and at the bottom the one that it had when first bound.
class PoseMixer {
public:
    /// A track, or one blend shape of it, and the property that it moves.
    struct Link {
        const ModelTrack* track;
        size_t column;
        size_t channel;
        /// Added to the keys: how far the object rests from the model's node.
        Vec4 offset;
    };
    using Binding = std::vector<Link>;

    /// Leaves out the tracks whose object is missing or outside the mask. The clip must outlive the binding.
    Binding Bind(const AnimationClip& clip, const Object& root, const BodyMask& mask);

    void Begin();
    /// The weights within one layer must not add up to more than 1.
    void Add(const Binding& binding, float time, float weight);
    void EndLayer();
    void Apply() const;

private:
    struct Channel {
        Ref<Object> object;
        ModelTrack::Property property;
        size_t blendShape;
        Vec4 rest;
        Vec4 below;
        Vec4 value;
    };

    size_t ChannelOf(Ref<Object> object, ModelTrack::Property property, size_t blendShape);

    std::vector<Channel> _channels;
};

}  // namespace Velquor
