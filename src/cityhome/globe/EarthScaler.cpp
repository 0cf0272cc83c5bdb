/*
 * Eases the globe's scale towards a target and scales the halo light's range with it. Update does
 * so only while the two differ by more than the tolerance, and each step raises the zoom fraction.
 */
#include "cityhome/globe/EarthScaler.h"

#include "engine/render/Light.h"

namespace Velquor {
namespace {

constexpr float TOLERANCE = 0.01f;
constexpr float APPROACH_PER_FRAME = 0.1f;

}  // namespace

VQ_REGISTER(EarthScaler);

void EarthScaler::Describe(Fields& fields) {
    VQ_REQUIRED(fields, earthTransform, haloLight);
    VQ_FIELDS(fields, minScale, maxScale, startScale);
}

void EarthScaler::Created() {
    // The scene's own size and halo range count as scale 1; later scales multiply them.
    _earthScale = earthTransform->LocalScale().x;
    _haloRange = haloLight->range;
}

void EarthScaler::FirstFrame() {
    _targetScale = startScale;
    SetScale(startScale);
    // Once more as it stands, so that a start outside the limits reaches the labels as such.
    const float range = maxScale - minScale;
    OnEarthScaleChanged.Raise(range == 0 ? 0 : (_scale - minScale) / range);
}

void EarthScaler::Update() {
    // From 1.25 towards 3.8 the first step adds a tenth of 2.55 and reaches 1.505.
    if (IsScaling()) SetScale(Lerp(_scale, _targetScale, APPROACH_PER_FRAME));
}

bool EarthScaler::IsScaling() const {
    return std::abs(_scale - _targetScale) > TOLERANCE;
}

void EarthScaler::SetScale(float scale) {
    _scale = scale;
    earthTransform->SetLocalScale(_earthScale * scale);
    haloLight->range = _haloRange * scale;
    InvokeOnEarthScaleChanged();
}

}  // namespace Velquor
