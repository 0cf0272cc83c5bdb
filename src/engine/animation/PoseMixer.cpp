/*
 * Turns tracks into links to shared channels, one per moved property, and mixes in those channels.
 * For each pose, `Begin` resets them to rest, `Add` puts in the clips of a layer, `EndLayer` makes
 * the result the base for the next layer, and `Apply` writes it to the objects. Nothing reaches an
 * object before `Apply`, so the order of these calls matters. Rotations travel as x, y, z, w in a
 * `Vec4`.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {
namespace {

using Property = ModelTrack::Property;

Vec4 Read(const Object& object, Property property, size_t blendShape) {
    switch (property) {
        case Property::Position: return {object.LocalPosition(), 0};
        case Property::Scale: return {object.LocalScale(), 0};
        case Property::Rotation: {
            const Quat rotation = object.LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Property::BlendShapeWeights: break;
    }
    const auto skin = object.Find<SkinnedMeshRenderer>();
    return {skin ? skin->BlendShapeWeight(static_cast<int>(blendShape)) : 0, 0, 0, 0};
}

void Write(Object& object, Property property, size_t blendShape, Vec4 value) {
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        case Property::Scale: return object.SetLocalScale(Vec3(value));
        // The constructor of `Quat` takes w first, unlike the order in the `Vec4`.
        case Property::Rotation: return object.SetLocalRotation({value.w, value.x, value.y, value.z});
        case Property::BlendShapeWeights: break;
    }
    if (const auto skin = object.Find<SkinnedMeshRenderer>())
        skin->SetBlendShapeWeight(static_cast<int>(blendShape), value.x);
}

/// A rotation has two opposite forms. Blending with the nearer one takes the short way.
Vec4 NearestForm(Vec4 rotation, Vec4 reference) {
    return glm::dot(rotation, reference) < 0 ? -rotation : rotation;
}

// The keys lie one after another in a flat array. For blend shapes the width is the number of
// shapes and one value is taken: with width 5, key 2 and column 3 it is number 13. Components that
// the track does not fill stay 0.
Vec4 KeyOf(const PoseMixer::Link& link, size_t key) {
    const ModelTrack& track = *link.track;
    const size_t width = track.Width();
    Vec4 value(0);
    std::copy_n(&track.values[key * width + link.column], track.property == Property::BlendShapeWeights ? 1 : width,
                &value.x);
    return value;
}

Vec4 Sample(const PoseMixer::Link& link, float time) {
    const std::vector<float>& times = link.track->times;
    // The first key after `time`: for keys at 0, 1 and 2, time 1.25 gives `next` 2 and a progress
    // of 0.25 from key 1. Before the first key and after the last, the nearest key holds.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return KeyOf(link, 0);
    const Vec4 from = KeyOf(link, next - 1);
    if (next == times.size() || link.track->stepped) return from;

    const float progress = InverseLerp(times[next - 1], times[next], time);
    const Vec4 to = KeyOf(link, next);
    if (link.track->property != Property::Rotation) return Lerp(from, to, progress);
    const Quat rotation = Slerp(Quat(from.w, from.x, from.y, from.z), Quat(to.w, to.x, to.y, to.z), progress);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

bool IsInMask(Ref<Object> object, const Object& root, const BodyMask& mask) {
    if (mask.empty()) return true;
    // The object itself counts, then its parents. The walk stops before the root, so the root's
    // own name in a mask matches nothing.
    for (; object && object.Get() != &root; object = object->Parent()) {
        if (std::ranges::find(mask, object->Name()) != mask.end()) return true;
    }
    return false;
}

}  // namespace

PoseMixer::Binding PoseMixer::Bind(const AnimationClip& clip, const Object& root, const BodyMask& mask) {
    Binding binding;
    for (const ModelTrack& track : clip.Keys().tracks) {
        const ModelNode& node = clip.Source().nodes[track.node];
        const Ref<Object> object = root.FindDeep(node.name);
        if (!object || !IsInMask(object, root, mask)) continue;

        const size_t columns = track.property == Property::BlendShapeWeights ? track.Width() : 1;
        for (size_t column = 0; column < columns; ++column) {
            const size_t channel = ChannelOf(object, track.property, column);
            const bool isPosition = track.property == Property::Position;
            // Keeps an object's own proportions: with rest 1.2 and node 1.0, a key of 1.1 puts it
            // at 1.3. `ChannelOf` must come first, since it reads the rest value.
            const Vec4 offset = isPosition ? _channels[channel].rest - Vec4(node.position, 0) : Vec4(0);
            binding.push_back({&track, column, channel, offset});
        }
    }
    return binding;
}

// Clips that move the same property share a channel, which is what lets them blend. The rest value
// is read just once, because by a later `Bind` the object may already show an animated pose. Links
// hold an index, which stays valid when the vector grows.
size_t PoseMixer::ChannelOf(Ref<Object> object, Property property, size_t blendShape) {
    const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) {
        return channel.object == object && channel.property == property && channel.blendShape == blendShape;
    });
    if (known != _channels.end()) return known - _channels.begin();
    const Vec4 rest = Read(*object, property, blendShape);
    _channels.push_back({object, property, blendShape, rest, rest, rest});
    return _channels.size() - 1;
}

void PoseMixer::Begin() {
    for (Channel& channel : _channels) channel.value = channel.below = channel.rest;
}

void PoseMixer::Add(const Binding& binding, float time, float weight) {
    for (const Link& link : binding) {
        Channel& channel = _channels[link.channel];
        Vec4 sample = Sample(link, time) + link.offset;
        if (channel.property == Property::Rotation) sample = NearestForm(sample, channel.below);
        // Measured from `below`, which does not change until `EndLayer`, so what the weights leave
        // over stays with the layers below. With 10 below, 20 at weight 0.25 and 30 at weight 0.5
        // give 10 + 2.5 + 10 = 22.5.
        channel.value += (sample - channel.below) * weight;
    }
}

void PoseMixer::EndLayer() {
    for (Channel& channel : _channels) {
        // A weighted sum of rotations is in general not of unit length, which the next layer and
        // `Write` need.
        if (channel.property == Property::Rotation) channel.value = glm::normalize(channel.value);
        channel.below = channel.value;
    }
}

void PoseMixer::Apply() const {
    for (const Channel& channel : _channels) {
        // Channels are not removed when their object is gone, so the reference is checked here.
        if (channel.object) Write(*channel.object, channel.property, channel.blendShape, channel.value);
    }
}

}  // namespace Velquor
