/*
 * Scales a pin's marker in and out and, apart from that, a highlight with its lights for the
 * selection. Each of the two has its own animation, which is killed before the next one starts.
 * `Initialize` has to come first, because showing either of them grows it to the size recorded
 * there.
 */
#include "cityhome/globe/pins/CityPinMarker.h"

#include "engine/render/Light.h"

namespace Velquor {
namespace {

constexpr float SCALE_SECONDS = 0.3f;

}  // namespace

VQ_REGISTER(CityPinMarker);
VQ_REGISTER(CityPinMarkerClickDetector);

void CityPinMarker::Describe(Fields& fields) {
    VQ_REQUIRED(fields, clickDetector, selectionMarker);
    VQ_FIELDS(fields, selectionMarkerFadeDuration);
}

void CityPinMarker::Created() {
    Listen(clickDetector->OnClick, [this] { OnMarkerClicked.Raise(this); });
}

void CityPinMarker::Initialize() {
    // Must be read while the marker has its full size, since hiding sets this same scale to 0.
    _initialScale = Self()->LocalScale();
    _initialSelectionMarkerScale = selectionMarker->LocalScale();
    selectionMarker->SetActive(false);
}

void CityPinMarker::SetSelected(bool selected) {
    if (selected) {
        ShowSelectionPin();
    } else {
        HideSelectionPin();
    }
}

void CityPinMarker::AnimateIn(float delay) {
    AnimateOutInstant();
    // The x scale serves for all three axes, so the marker comes out uniform.
    _animateInOutSequence =
        Animate(Self(), Prop::Scale, Vec3(_initialScale.x), SCALE_SECONDS).SetDelay(delay).SetEase(Ease::OutCubic);
}

void CityPinMarker::AnimateOut() {
    // Shrinks from the size reached so far, so interrupting the growth causes no jump.
    _animateInOutSequence.Kill();
    _animateInOutSequence = Animate(Self(), Prop::Scale, Vec3(0), SCALE_SECONDS).SetEase(Ease::InCubic);
}

void CityPinMarker::AnimateOutInstant() {
    _animateInOutSequence.Kill();
    Self()->SetLocalScale(0);
}

void CityPinMarker::ShowSelectionPin() {
    selectionMarker->SetLocalScale(0);
    // The highlight may still be inactive here, and its lights would be missed without
    // `Inactive::Include`. Size and light go to zero before it is activated, so it doesn't flash
    // up at full strength.
    for (const Ref<Light>& light : selectionMarker->FindAllInChildren<Light>(Inactive::Include)) light->intensity = 0;
    AnimateHighlight(_initialSelectionMarkerScale, 1, Ease::InOutQuad);
    selectionMarker->SetActive(true);
}

void CityPinMarker::HideSelectionPin() {
    AnimateHighlight(Vec3(0), 0, Ease::InOutSine);
    // Has to follow `AnimateHighlight`, which creates the sequence. Selecting again before the end
    // kills that sequence, so this doesn't switch off a highlight that is coming back.
    _selectionMarkerSequence.OnComplete([this] { selectionMarker->SetActive(false); });
}

void CityPinMarker::AnimateHighlight(Vec3 scale, float lightIntensity, Ease ease) {
    _selectionMarkerSequence.Kill();
    _selectionMarkerSequence =
        NewSequence().Append(Animate(selectionMarker, Prop::Scale, scale, selectionMarkerFadeDuration).SetEase(ease));
    for (const Ref<Light>& light : selectionMarker->FindAllInChildren<Light>(Inactive::Include)) {
        const auto shine = [light](float intensity) { light->intensity = intensity; };
        // Starts from the light's present intensity, so a change of selection halfway carries on
        // from there, in step with the scale.
        _selectionMarkerSequence.Join(
            AnimateValue(light->intensity, lightIntensity, selectionMarkerFadeDuration, shine).SetEase(ease));
    }
}

}  // namespace Velquor
