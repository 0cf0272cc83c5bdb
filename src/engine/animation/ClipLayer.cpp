/*
 * Blends the playbacks of a layer by weight: starting a clip moves it towards 1 and the others
 * towards 0, and a playback that is not current is dropped at 0. `Advance` settles the weights
 * first, then moves the time on, and raises events last, because a handler may start or stop clips
 * and so change `_playbacks`. The layer's own weight fades separately and scales the whole mix in
 * `AddToPose`.
 */
#include "engine/animation/ClipLayer.h"

namespace Velquor {

ClipLayer::ClipLayer(PoseMixer& mixer, Ref<Object> root, float weight) : _mixer(mixer), _root(root), _weight(weight) {}

Ref<ClipPlayback> ClipLayer::CrossFade(ClipPtr clip, float seconds) {
    if (_current && _current->Clip() == clip) return _current;
    for (const auto& playback : _playbacks) {
        // After `Stop`, playbacks stay in the list with weight 0 until the next `Advance`. They
        // must not be picked up again.
        if (playback->Clip() != clip || playback->_weight == 0) continue;
        FadeTo(*playback, seconds);
        return _current;
    }
    return CrossFadeFromStart(std::move(clip), seconds);
}

Ref<ClipPlayback> ClipLayer::CrossFadeFromStart(ClipPtr clip, float seconds) {
    if (!clip) throw std::invalid_argument("There is no clip to play");
    ClipPlayback& playback = *_playbacks.emplace_back(std::make_unique<ClipPlayback>(clip));
    playback._binding = _mixer.Bind(*clip, *_root, _mask);
    FadeTo(playback, seconds);
    return _current;
}

void ClipLayer::Stop() {
    // The playbacks go in the next step, since one of them may be raising an event right now.
    _current = nullptr;
    for (const auto& playback : _playbacks) playback->_weight = 0;
}

void ClipLayer::SetWeight(float weight) {
    _weight = Clamp01(weight);
    _weightFade.reset();
}

void ClipLayer::FadeWeight(float weight, float seconds, Ease ease) {
    _weightFade = WeightFade{{seconds}, _weight, Clamp01(weight), ease};
    // Lets a fade of 0 seconds finish here instead of in the next `Advance`.
    AdvanceWeightFade(0);
}

void ClipLayer::FadeTo(ClipPlayback& playback, float seconds) {
    // A fade starts from the present weights, so it can interrupt another without a jump: from 0.5
    // and 0.5, halfway through a linear fade to a third clip gives 0.25, 0.25 and 0.5.
    for (const auto& other : _playbacks) other->_weightBeforeFade = other->_weight;
    _current = &playback;
    _crossFade = {seconds};
    ShareOutWeights();
}

void ClipLayer::ShareOutWeights() {
    const float progress = ApplyEase(_current->fadeEase, _crossFade.Progress());
    for (const auto& playback : _playbacks) {
        const float target = playback.get() == _current.Get() ? 1 : 0;
        playback->_weight = Lerp(playback->_weightBeforeFade, target, progress);
    }
}

void ClipLayer::AdvanceWeightFade(float seconds) {
    if (!_weightFade) return;
    auto& [fade, from, to, ease] = *_weightFade;
    fade.elapsed += seconds;
    _weight = Lerp(from, to, ApplyEase(ease, fade.Progress()));
    if (fade.Progress() < 1) return;
    // `to` goes by value, because `SetWeight` clears the fade that it refers to. It must not be
    // read after this.
    SetWeight(to);
    if (_weight == 0) Stop();
}

void ClipLayer::Advance(float seconds) {
    AdvanceWeightFade(seconds);
    _crossFade.elapsed += seconds;
    if (_current) ShareOutWeights();
    // The current playback can still have weight 0 at the start of its fade, so it is kept.
    std::erase_if(_playbacks,
                  [&](const auto& playback) { return playback->_weight == 0 && playback.get() != _current.Get(); });
    if (!_current) return;

    const float before = _current->NormalizedTime();
    for (const auto& playback : _playbacks) playback->time += seconds * playback->speed;
    _current->RaiseEventsSince(before);
}

void ClipLayer::AddToPose() const {
    if (!_current || _weight == 0) return;
    for (const auto& playback : _playbacks)
        _mixer.Add(playback->_binding, playback->PoseTime(), playback->_weight * _weight);
    _mixer.EndLayer();
}

}  // namespace Velquor
