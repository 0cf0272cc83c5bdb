#pragma once

// Plays clips on the objects below its own, in layers. Everything belongs to the main thread, and runs on game time
// between the `Update` and the `LateUpdate` callbacks.
//
//   player->Layer(0).CrossFade(idle, 0.5f);
//   ClipLayer& arms = player->Layer(1);
//   arms.SetMask({"ShoulderLeft", "ShoulderRight"});
//   arms.FadeWeight(1, 0.3f);
//   const Ref<ClipPlayback> wave = arms.Play(waveClip);
//   wave->loop = false;
//   Listen(wave->At(0.75f), [this] { player->Layer(1).FadeWeight(0, 0.3f); });

#include <deque>

#include "engine/animation/ClipLayer.h"
#include "engine/render/Roster.h"

namespace Velquor {

class ClipPlayer : public Component {
public:
    /// Made on first use: layer 0 with a weight of 1, the others with 0. It lasts as long as the player.
    ClipLayer& Layer(int index);

    /// Moves all layers on and poses the objects, as each frame does. With 0 it shows a new clip without waiting for
    /// one.
    void Advance(float seconds);

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }
    /// Where a subclass starts clips.
    virtual void ChooseClips() {}

    /// Loops on layer 0 from the start, if set.
    ClipPtr clip;

    PoseMixer _mixer;
    std::deque<ClipLayer> _layers;
    Roster<ClipPlayer> _roster;
};

}  // namespace Velquor
