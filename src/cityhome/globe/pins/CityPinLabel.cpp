/*
 * Shows a city's flag and name in one of two looks, and fits size and height to the zoom that
 * `EarthScaler` reports. Showing and hiding fade one group, while `LateUpdate` fades another
 * towards the placed state, so neither overwrites the other's alpha. During the show and hide
 * animations a zoom change moves the label but leaves its scale to the sequence.
 */
#include "cityhome/globe/pins/CityPinLabel.h"

#include "cityhome/globe/EarthScaler.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr int SORTING_ORDER_DEFAULT = 0;
// Above the default, so that the selected label is drawn over its neighbours.
constexpr int SORTING_ORDER_SELECTED = 1;
constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float GROW_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.2f;
constexpr float SHRINK_SECONDS = 0.3f;
constexpr float PLACEMENT_FADE_SECONDS = 0.15f;

}  // namespace

VQ_REGISTER(CityPinLabel);

void CityPinLabel::Describe(Fields& fields) {
    VQ_REQUIRED(fields, labelIcon, labelIconDefault, labelIconSelected, iconDefault, iconSelected, buttonIcon);
    VQ_REQUIRED(fields, labelExtended, labelExtendedDefault, labelExtendedSelected, iconExtendedDefault,
                iconExtendedSelected, buttonExtended);
    VQ_REQUIRED(fields, canvas, alphaGroup, placementGroup, scaleTransform, textDefault, textSelected);
    VQ_FIELDS(fields, initialScaleAbsolute, scaleMin, scaleMax, scaleFactorSelected, distanceMin, distanceMax);
}

void CityPinLabel::Created() {
    Listen(EarthScaler::OnEarthScaleChanged, &CityPinLabel::HandleEarthScaleChanged);
    for (const auto& button : {buttonIcon, buttonExtended})
        Listen(button->OnButtonClicked, [this] { OnLabelClicked.Raise(this); });
}

void CityPinLabel::LateUpdate() {
    const float alpha = _isPlaced ? 1 : 0;
    // A full fade takes 0.15 seconds at any frame rate. At 60 frames a second each step is about
    // 0.11, so it needs nine frames.
    placementGroup->SetAlpha(MoveTowards(placementGroup->Alpha(), alpha, Clock::DeltaTime() / PLACEMENT_FADE_SECONDS));
}

void CityPinLabel::Initialize(Ref<Object> earthTransform, Ref<Object> cityTransform, const std::string& cityName,
                              Sprite flag) {
    _earthTransform = earthTransform;
    _cityPinTransform = cityTransform;
    for (const auto& text : {textDefault, textSelected}) text->SetText(cityName);
    for (const auto& icon : {iconDefault, iconSelected, iconExtendedDefault, iconExtendedSelected})
        icon->SetSprite(flag);
    // Places the label as at full zoom until the first zoom event. The two transforms must be set
    // before this, or the call does nothing.
    UpdatePosition(1);
    SetState(State::Icon);
    SetSelected(false);
}

void CityPinLabel::SetState(State state) {
    labelIcon->SetActive(state == State::Icon);
    labelExtended->SetActive(state == State::Extended);
}

void CityPinLabel::SetSelected(bool selected) {
    _isSelected = selected;
    canvas->SetSortingOrder(selected ? SORTING_ORDER_SELECTED : SORTING_ORDER_DEFAULT);
    // Both looks are switched, though one of them is inactive, so `SetState` can swap them without
    // knowing the selection.
    for (const auto& look : {labelIconSelected, labelExtendedSelected}) look->SetActive(selected);
    for (const auto& look : {labelIconDefault, labelExtendedDefault}) look->SetActive(!selected);
    UpdateScale();
}

void CityPinLabel::AnimateIn(float delay) {
    // Ends a hide that is still running and starts the growth from nothing.
    AnimateOutInstant();
    const Vec3 scale(GetTargetScale(_lastEarthScaleFraction));
    _sequence = NewSequence()
                    .AppendInterval(delay)
                    .Append(Animate(alphaGroup, Prop::Alpha, 1, FADE_IN_SECONDS))
                    .Join(Animate(scaleTransform, Prop::Scale, scale, GROW_SECONDS))
                    .SetEase(Ease::OutCubic);
    // The tween's end value was fixed at its start, so the scale is set once more for a zoom or
    // selection that changed on the way.
    _sequence.OnComplete([this] {
        _isShown = true;
        UpdateScale();
    });
}

void CityPinLabel::AnimateOut() {
    _sequence.Kill();
    _isShown = false;
    // The fade ends after 0.2 of the 0.3 seconds, so the last of the shrinking is not seen.
    _sequence = NewSequence()
                    .Append(Animate(alphaGroup, Prop::Alpha, 0, FADE_OUT_SECONDS))
                    .Join(Animate(scaleTransform, Prop::Scale, Vec3(0), SHRINK_SECONDS))
                    .SetEase(Ease::InCubic);
}

void CityPinLabel::AnimateOutInstant() {
    _sequence.Kill();
    _isShown = false;
    alphaGroup->SetAlpha(0);
    scaleTransform->SetLocalScale(0);
}

float CityPinLabel::GetTargetScale(float zoomFraction) const {
    const float emphasis = _isSelected ? scaleFactorSelected : 1;
    // Fraction 0 gives the largest scale and 1 the smallest. With the default fields, 0.5 gives 12
    // * 1.9 = 22.8, and 22.8 * 1.2 = 27.36 when selected.
    return initialScaleAbsolute * LerpUnclamped(scaleMax, scaleMin, zoomFraction) * emphasis;
}

Rect CityPinLabel::ScreenRect() const {
    const bool isIcon = labelIcon->IsActiveSelf();
    const Ref<Object> look = isIcon ? (_isSelected ? labelIconSelected : labelIconDefault)
                                    : (_isSelected ? labelExtendedSelected : labelExtendedDefault);
    return UiSpace::ScreenRect(*look);
}

void CityPinLabel::SetPlaced(bool placed) {
    _isPlaced = placed;
    // Input stops at once, while the alpha follows over the next frames.
    placementGroup->SetTakesInput(placed);
}

void CityPinLabel::HandleEarthScaleChanged(float zoomFraction) {
    // Kept even while hidden, so that `AnimateIn` grows to the size for the current zoom.
    _lastEarthScaleFraction = zoomFraction;
    if (_isShown) UpdateScale();
    UpdatePosition(zoomFraction);
}

void CityPinLabel::UpdatePosition(float zoomFraction) {
    // Zoom events are heard from creation on, and may come before `Initialize`.
    if (!_earthTransform || !_cityPinTransform) return;
    const float distance = LerpUnclamped(distanceMax, distanceMin, zoomFraction);
    // The factor is above 1 to reach past the pin, which a clamped interpolation would not allow.
    // With the centre at 0 and the pin at 10, the default distances put the label at 13 when
    // zoomed out and at 11 at full zoom.
    Self()->SetPosition(LerpUnclamped(_earthTransform->Position(), _cityPinTransform->Position(), distance));
}

void CityPinLabel::UpdateScale() {
    scaleTransform->SetLocalScale(GetTargetScale(_lastEarthScaleFraction));
}

}  // namespace Velquor
