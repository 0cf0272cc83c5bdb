#pragma once

#include "engine/animation/PoseMixer.h"

namespace Velquor {

/// One run of a clip on a layer. The layer owns it, and ends it once it has faded out.
class ClipPlayback : public Lifetime {
public:
    explicit ClipPlayback(ClipPtr clip) : _clip(std::move(clip)) {}

    /// Seconds into the clip. It goes on counting when the clip repeats or has ended.
    float time = 0;
    float speed = 1;
    /// Otherwise the last pose is held.
    bool loop = true;
    /// The curve of the cross-fade to this playback.
    Ease fadeEase = Ease::Linear;

    const ClipPtr& Clip() const { return _clip; }
    /// 1 at the end of the first pass.
    float NormalizedTime() const;
    void SetNormalizedTime(float fraction) { time = fraction * _clip->Length(); }
    /// Of one pass, at the present speed. Setting it changes the speed.
    float Duration() const { return _clip->Length() / speed; }
    void SetDuration(float seconds);
    /// Its share within the layer.
    float Weight() const { return _weight; }

    /// Raised whenever playback passes that fraction of the clip, unless another clip has taken over the layer.
    Event<>& At(float normalizedTime) { return _events[normalizedTime]; }

private:
    friend class ClipLayer;

    float PoseTime() const;
    void RaiseEventsSince(float normalizedTime);

    ClipPtr _clip;
    PoseMixer::Binding _binding;
    std::map<float, Event<>> _events;
    float _weight = 0;
    float _weightBeforeFade = 0;
};

}  // namespace Velquor
