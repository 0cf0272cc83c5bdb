#pragma once

#include "engine/animation/ClipPlayback.h"

namespace Velquor {

/// Plays one clip at a time, with cross-fades, over the layers below it. A `ClipPlayer` owns it.
class ClipLayer {
public:
    ClipLayer(PoseMixer& mixer, Ref<Object> root, float weight);

    /// Holds for the clips that start afterwards.
    void SetMask(BodyMask mask) { _mask = std::move(mask); }

    /// At once, from the clip's start.
    Ref<ClipPlayback> Play(ClipPtr clip) { return CrossFadeFromStart(std::move(clip), 0); }
    /// Goes on with the clip if it is still playing or fading out here.
    Ref<ClipPlayback> CrossFade(ClipPtr clip, float seconds);
    /// Always makes a new playback.
    Ref<ClipPlayback> CrossFadeFromStart(ClipPtr clip, float seconds);
    void Stop();

    /// Also while a clip holds its last pose.
    bool IsPlaying() const { return static_cast<bool>(_current); }
    /// These two are empty when nothing plays.
    Ref<ClipPlayback> Current() const { return _current; }
    ClipPtr CurrentClip() const { return _current ? _current->Clip() : nullptr; }

    /// Playing a clip does not change it.
    float Weight() const { return _weight; }
    void SetWeight(float weight);
    /// A layer that has faded to 0 stops.
    void FadeWeight(float weight, float seconds, Ease ease = Ease::InOutCubic);

private:
    friend class ClipPlayer;

    struct Fade {
        float duration = 0;
        float elapsed = 0;

        float Progress() const { return elapsed < duration ? elapsed / duration : 1; }
    };

    struct WeightFade {
        Fade fade;
        float from;
        float to;
        Ease ease;
    };

    void Advance(float seconds);
    void AddToPose() const;
    void FadeTo(ClipPlayback& playback, float seconds);
    void ShareOutWeights();
    void AdvanceWeightFade(float seconds);

    PoseMixer& _mixer;
    Ref<Object> _root;
    BodyMask _mask;
    std::vector<std::unique_ptr<ClipPlayback>> _playbacks;
    Ref<ClipPlayback> _current;
    Fade _crossFade;
    float _weight;
    std::optional<WeightFade> _weightFade;
};

}  // namespace Velquor
