/*
 * Loads clips out of models by name and keeps them in a table until shutdown, which is why equal
 * names share one pointer. A clip holds its model as well, because its keys are only a reference.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/Engine.h"
#include "engine/core/AssetFiles.h"
#include "engine/render/model/Model.h"

namespace Velquor {
namespace {

std::map<std::string, ClipPtr, std::less<>> loadedClips;

const FrameHook FORGET_CLIPS(FramePhase::Shutdown, [] { loadedClips.clear(); });

}  // namespace

ClipPtr AnimationClip::LoadAsset(std::string_view name) {
    if (const auto loaded = loadedClips.find(name); loaded != loadedClips.end()) return loaded->second;
    const auto [file, clipName] = Model::SplitName(name);
    const std::shared_ptr<const Model> model = Model::Load(file);
    const ModelClip* keys = model->FindClip(clipName);
    if (!keys) throw AssetError(fmt::format("{} has no clip '{}'", file, clipName));
    // Reached only when the clip exists, so a failed name leaves no entry and is looked up afresh
    // next time.
    return loadedClips[std::string(name)] = std::make_shared<AnimationClip>(model, *keys);
}

const std::string& AnimationClip::Name() const {
    return _keys.name;
}

float AnimationClip::Length() const {
    return _keys.duration;
}

}  // namespace Velquor
