#include "engine/animation/ClipPlayer.h"

namespace Velquor {
namespace {

const FrameHook PLAY_CLIPS(FramePhase::Animation, [] {
    // A copy, because an event may enable or destroy players.
    const auto& running = Roster<ClipPlayer>::All();
    for (const auto& player : std::vector<Ref<ClipPlayer>>(running.begin(), running.end())) {
        if (player && player->IsRunning()) Guarded([&] { player->Advance(Clock::DeltaTime()); });
    }
});

}  // namespace

VQ_REGISTER(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    VQ_FIELDS(fields, clip);
}

void ClipPlayer::Created() {
    if (clip) Layer(0).Play(clip);
}

ClipLayer& ClipPlayer::Layer(int index) {
    while (std::ssize(_layers) <= index) _layers.emplace_back(_mixer, Self(), _layers.empty() ? 1 : 0);
    return _layers.at(index);
}

void ClipPlayer::Advance(float seconds) {
    ChooseClips();
    // Indexes, because an event may add a layer.
    for (size_t index = 0; index < _layers.size(); ++index) _layers[index].Advance(seconds);
    _mixer.Begin();
    for (const ClipLayer& layer : _layers) layer.AddToPose();
    _mixer.Apply();
}

}  // namespace Velquor
