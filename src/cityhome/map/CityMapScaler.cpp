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
    VQ_FIELDS(fields, minScale, maxScale, startScale, maxDiffOnSelection);
}

void CityMapScaler::FixedStep() {
    if (IsAnimating() || _scale == _targetScale) return;
    // The glide has to arrive: a held pinch would go on moving the map to make up for what is left.
    const bool isClose = std::abs(_scale - _targetScale) <= TOLERANCE;
    SetScale(isClose ? _targetScale : Lerp(_scale, _targetScale, GLIDE_SHARE));
}

void CityMapScaler::SetInitialScale() {
    SettleAt(startScale);
}

void CityMapScaler::SetScale(float scale) {
    _scale = scale;
    mapTransform->SetLocalScale(scale);
    OnMapScaleChanged.Raise(scale);
}

float CityMapScaler::SetTargetScale(float scale) {
    return _targetScale = std::clamp(scale, minScale, maxScale);
}

float CityMapScaler::SetTargetScaleForMarkerSelected() {
    const float nearStart = std::clamp(_targetScale, startScale - maxDiffOnSelection, startScale + maxDiffOnSelection);
    if (nearStart != _targetScale) {
        _targetScale = nearStart;
        AnimateToScale(nearStart, SELECTION_SECONDS, Ease::OutCubic);
    }
    return _targetScale;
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
