/*
 * Switches a panel on and off, with a linear alpha fade and a slide to or from an offset position.
 * Showing turns the panel on first and then animates; hiding animates first and turns it off from
 * a callback. All animations share one sequence, which is killed before each change so that
 * callbacks of an older one cannot act on the new state. The resting position is measured once and
 * reused until the layout is adjusted. Calls that ask for the current state do nothing.
 */
#include "ui/common/animation/FadeUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/layout/ResponsiveUIAdjuster.h"

namespace Velquor {

VQ_REGISTER(FadeUI);

void FadeUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, canvas, container, alphaGroup, rectTransform, responsiveUIAdjuster);
    VQ_FIELDS(fields, fadeTimeAlpha, fadeTimePosition, targetFadeAlpha, positionOffsetY, positionOffsetZ);
}

void FadeUI::Created() {
    // An adjusted layout may move the panel, so the measured position is dropped and taken afresh
    // by the next RecordRestingPosition that finds the canvas enabled.
    if (responsiveUIAdjuster) Listen(responsiveUIAdjuster->OnUIAdjusted, [this] { _originalLocalPosition.reset(); });
}

void FadeUI::FirstFrame() {
    // A fade that began before this frame has set the state already, and has moved the panel from its resting place.
    if (currentAnimationSequence.IsActive()) return;
    RecordRestingPosition();
    // The flag is set directly and not through SetShown, so a panel that was authored visible
    // raises no OnShow.
    if ((canvas && canvas->IsEnabled()) || (container && container->IsActiveSelf())) _isShown = true;
}

void FadeUI::AnimateIn(float delay, bool startAtZeroAlpha) {
    AnimateIn(fadeTimeAlpha, fadeTimePosition, startAtZeroAlpha, delay);
}

void FadeUI::AnimateIn(float alphaFadeDuration, float positionOffsetDuration, bool startAtZeroAlpha, float delay) {
    if (_isShown) return;
    // A fade-out may still be running, since _isShown turns false as soon as it begins. Its
    // callback would switch the panel off after it had been shown again.
    currentAnimationSequence.Kill();
    currentAnimationSequence = NewSequence();
    // The order matters: RecordRestingPosition measures nothing while the canvas is disabled, and
    // it must measure before the panel is moved to its hidden position below.
    SwitchPanel(true);
    RecordRestingPosition();

    if (alphaGroup) {
        // With startAtZeroAlpha off, the fade goes on from the present alpha, which avoids a jump
        // when a half-finished fade-out is reversed.
        if (startAtZeroAlpha) alphaGroup->SetAlpha(0);
        currentAnimationSequence.AppendInterval(delay).Append(
            Animate(alphaGroup, Prop::Alpha, targetFadeAlpha, alphaFadeDuration).SetEase(Ease::Linear));
    }
    if (_originalLocalPosition && (positionOffsetY != 0 || positionOffsetZ != 0)) {
        rectTransform->SetAnchoredPosition(HiddenPosition());
        rectTransform->SetLocalZ(HiddenPosition().z);
        JoinSlide(*_originalLocalPosition, positionOffsetDuration, Ease::OutCubic);
    }
    SetShown(true);
}

void FadeUI::AnimateOut(float delay) {
    AnimateOut(fadeTimeAlpha, fadeTimePosition, delay);
}

void FadeUI::AnimateOut(float alphaFadeDuration, float positionOffsetDuration, float delay) {
    if (!_isShown) return;
    currentAnimationSequence.Kill();
    currentAnimationSequence = NewSequence().AppendInterval(delay).AppendCallback([this] {
        // With no alpha group there is no fade whose end could switch the canvas off, so this is
        // done when the delay is over.
        if (canvas && !alphaGroup) canvas->SetEnabled(false);
    });

    if (alphaGroup) {
        const Tween fade = Animate(alphaGroup, Prop::Alpha, 0, alphaFadeDuration).SetEase(Ease::Linear);
        // The panel is switched off when the fade ends, not when the slide does. With the default
        // times the fade lasts 0.15 seconds and the slide 0.25.
        currentAnimationSequence.Append(fade.OnComplete([this] { SwitchPanel(false); }));
    }
    if (_originalLocalPosition) JoinSlide(HiddenPosition(), positionOffsetDuration, Ease::InCubic);
    SetShown(false);
}

void FadeUI::ShowInstant() {
    if (_isShown) return;
    currentAnimationSequence.Kill();
    SwitchPanel(true);
    if (alphaGroup) alphaGroup->SetAlpha(targetFadeAlpha);
    SetShown(true);
}

void FadeUI::HideInstant() {
    if (!_isShown) return;
    currentAnimationSequence.Kill();
    SwitchPanel(false);
    if (alphaGroup) alphaGroup->SetAlpha(0);
    SetShown(false);
}

bool FadeUI::RunAction(std::string_view action, std::string_view value) {
    // InvokeOnShowEvent is the one action handled here, and its value is not used. It raises
    // OnShow without showing the panel or changing _isShown.
    if (action != "InvokeOnShowEvent") return false;
    InvokeOnShowEvent();
    return true;
}

void FadeUI::RecordRestingPosition() {
    // The first measurement is kept, because a later call can come while the panel is part of the
    // way through a slide.
    if (_originalLocalPosition || !rectTransform || !canvas || !canvas->IsEnabled()) return;
    // Measured from the anchors, so that it still holds after the window has been resized.
    _originalLocalPosition = Vec3(rectTransform->AnchoredPosition(), rectTransform->LocalZ());
}

Vec3 FadeUI::HiddenPosition() const {
    // Reads the resting position unchecked, so callers test it first. A panel resting at y 100
    // with the default offsets of 8 and 0 is hidden at y 92, with z unchanged.
    return *_originalLocalPosition - Vec3(0, positionOffsetY, positionOffsetZ);
}

void FadeUI::JoinSlide(Vec3 to, float duration, Ease ease) {
    // An axis whose offset is zero gets no animation, so the slide leaves that coordinate to
    // whatever else sets it.
    if (positionOffsetY != 0)
        currentAnimationSequence.Join(Animate(rectTransform, Prop::AnchoredY, to.y, duration).SetEase(ease));
    if (positionOffsetZ != 0)
        currentAnimationSequence.Join(Animate(rectTransform, Prop::LocalZ, to.z, duration).SetEase(ease));
}

void FadeUI::SwitchPanel(bool on) {
    if (canvas) canvas->SetEnabled(on);
    if (container) container->SetActive(on);
    if (alphaGroup) alphaGroup->SetInteractable(on);
}

void FadeUI::SetShown(bool shown) {
    // The state is stored before the event, so a listener that calls IsShown gets the new value.
    _isShown = shown;
    (shown ? OnShow : OnHide).Raise();
}

}  // namespace Velquor
