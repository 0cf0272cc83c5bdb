/*
 * Keeps the scale shown and the scale aimed at, and raises OnMapScaleChanged with each SetScale.
 * Small changes of target are approached in FixedStep, while a timed animation takes over the
 * scale and holds that glide back until it ends.
 */
#include "cityhome/map/CityMapScaler.h"

namespace Velquor {
namespace {

constexpr float TOLERANCE = 0.0005f;
constexpr float GLIDE_SHARE = 0.3f;
constexpr float SELECTION_SECONDS = 0.4f;

}  // namespace

VQ_REGISTER(CityMapScaler);

void CityMapScaler::Describe(Fields& fields) {
    VQ_REQUIRED(fields, mapTransform);
    VQ_FIELDS(fields, mapMask, minScale, maxScale, startScale, maxDiffOnSelection);
}

float CityMapScaler::Limited(float scale) const {
    float covering = minScale;
    // The larger ratio wins, so that both sides are covered: a 1200 by 900 mask over a 1000 by
    // 1000 map needs at least 1.2. The map's size is raised to 1 to avoid dividing by zero.
    if (mapMask) {
        const Vec2 ratio = mapMask->Size() / glm::max(mapTransform->Size(), Vec2(1));
        covering = std::max({covering, ratio.x, ratio.y});
    }
    // The upper limit gives way to the covering scale, because std::clamp needs its bounds in
    // order.
    return std::clamp(scale, covering, std::max(maxScale, covering));
}

void CityMapScaler::FixedStep() {
    if (IsAnimating() || _scale == _targetScale) return;
    // The glide has to arrive: a held pinch would go on moving the map to make up for what is left.
    const bool isClose = std::abs(_scale - _targetScale) <= TOLERANCE;
    SetScale(isClose ? _targetScale : Lerp(_scale, _targetScale, GLIDE_SHARE));
}

void CityMapScaler::SetInitialScale() {
    SettleAt(Limited(startScale));
}

void CityMapScaler::SetScale(float scale) {
    _scale = scale;
    mapTransform->SetLocalScale(scale);
    OnMapScaleChanged.Raise(scale);
}

float CityMapScaler::SetTargetScale(float scale) {
    return _targetScale = Limited(scale);
}

float CityMapScaler::SetTargetScaleForMarkerSelected() {
    const float start = Limited(startScale);
    // With a start of 1.2 and a difference of 0.2, a target of 2.5 comes back to 1.4, while 1.3
    // stays.
    const float nearStart = Limited(std::clamp(_targetScale, start - maxDiffOnSelection, start + maxDiffOnSelection));
    if (nearStart != _targetScale) {
        _targetScale = nearStart;
        AnimateToScale(nearStart, SELECTION_SECONDS, Ease::OutCubic);
    }
    return _targetScale;
}

float CityMapScaler::KeepCovering() {
    const float limited = Limited(_targetScale);
    // An animation has a target within the limits of its start, and ends soon.
    if (IsAnimating() || limited == _targetScale) return 1;
    // Has to be read before SettleAt overwrites it.
    const float before = _scale;
    SettleAt(limited);
    return limited / before;
}

void CityMapScaler::AnimateToScale(float scale, float duration, Ease ease) {
    _animation.Kill();
    _animation = AnimateValue(_scale, scale, duration, [this](float step) { SetScale(step); });
    _animation.SetEase(ease).OnComplete([this, scale] { SetTargetScale(scale); });
}

void CityMapScaler::SettleAt(float scale) {
    _animation.Kill();
    SetTargetScale(scale);
    SetScale(scale);
}

}  // namespace Velquor
