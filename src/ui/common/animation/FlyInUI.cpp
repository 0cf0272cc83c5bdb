/*
 * Animates a panel's position, scale and alpha between a screen point and its resting pose.
 * AnimateIn records that pose, converts the point to local coordinates, puts the panel there and
 * joins the flight and the growth to the fade. AnimateOut runs the same changes backwards, using
 * the stored pose and origin, and switches the panel off when the fade ends. One sequence holds
 * the running animation and is killed before a new one starts. The pose is recorded once, since
 * the panel is away from it after every flight out.
 */
#include "ui/common/animation/FlyInUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

VQ_REGISTER(FlyInUI);

void FlyInUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, canvas, positionRefCanvas, container, alphaGroup, rectTransform);
    VQ_FIELDS(fields, fadeTimeAlpha, fadeTimePosition, scaleTime, targetFadeAlpha, startAtScale,
              animateOutTimeMultiplier);
}

void FlyInUI::FirstFrame() {
    // An animation that began before the first frame has already set the state and recorded the
    // pose.
    if (currentAnimationSequence.IsActive()) return;
    if (canvas && canvas->IsEnabled()) {
        RecordRestingPose();
        _isShown = true;
        Log::Info("FlyInUI: Canvas enabled on start");
    }
    // An active container marks the panel as shown but records no pose. If it has no enabled
    // canvas either, a first AnimateOut fades it without shrinking or moving it.
    if (container && container->IsActiveSelf()) _isShown = true;
}

void FlyInUI::AnimateIn(Vec2 flyInOriginScreenSpace, float delay, bool startAtZeroAlpha) {
    AnimateIn(flyInOriginScreenSpace, fadeTimeAlpha, fadeTimePosition, startAtZeroAlpha, delay);
}

void FlyInUI::AnimateIn(Vec2 flyInOriginScreenSpace, float alphaFadeDuration, float positionOffsetDuration,
                        bool startAtZeroAlpha, float delay) {
    if (_isShown) return;
    Log::Info("FlyInUI: AnimateIn from: ({:.2f}, {:.2f})", flyInOriginScreenSpace.x, flyInOriginScreenSpace.y);
    currentAnimationSequence.Kill();
    currentAnimationSequence = NewSequence();
    // Must come before the position and scale are changed below, or the starting point of the
    // flight would be taken for the resting pose.
    RecordRestingPose();
    SwitchPanel(true);

    if (alphaGroup) {
        if (startAtZeroAlpha) alphaGroup->SetAlpha(0);
        const Tween fade = Animate(alphaGroup, Prop::Alpha, targetFadeAlpha, alphaFadeDuration).SetEase(Ease::Linear);
        currentAnimationSequence.AppendInterval(delay).Append(fade);
    }
    if (_restingPose) {
        // A point that cannot be converted does not end AnimateIn: the panel still grows and fades
        // in, but without a flight.
        JoinFlightFrom(flyInOriginScreenSpace, positionOffsetDuration);
        rectTransform->SetLocalScale(startAtScale);
        currentAnimationSequence.Join(
            Animate(rectTransform, Prop::Scale, _restingPose->scale, scaleTime).SetEase(Ease::OutCubic));
    }
    SetShown(true);
}

void FlyInUI::AnimateOut(float alphaFadeDuration, float positionOffsetDuration, float delay) {
    if (!_isShown) return;
    currentAnimationSequence.Kill();
    currentAnimationSequence = NewSequence().AppendInterval(delay).AppendCallback([this] {
        // Without an alpha group there is no fade whose completion could switch the canvas off, so
        // it happens after the delay.
        if (canvas && !alphaGroup) canvas->SetEnabled(false);
    });

    // Shared by the three ways of leaving, so that they get the same easing and the same
    // shortening. At the default multiplier of 0.75, a flight of 0.25 seconds takes 0.1875 on the
    // way out and a fade of 0.15 takes 0.1125.
    const auto leave = [this](auto target, auto property, auto to, float duration) {
        return Animate(target, property, to, duration * animateOutTimeMultiplier).SetEase(Ease::InCubic);
    };
    if (alphaGroup) {
        const Tween fade = leave(alphaGroup, Prop::Alpha, 0.f, alphaFadeDuration);
        currentAnimationSequence.Append(fade.OnComplete([this] { SwitchPanel(false); }));
    }
    // The origin is the one stored by the last flight in. A panel that was shown without a flight
    // has none and shrinks where it stands.
    if (_flyInOrigin)
        currentAnimationSequence.Join(leave(rectTransform, Prop::LocalPosition, *_flyInOrigin, positionOffsetDuration));
    if (_restingPose) currentAnimationSequence.Join(leave(rectTransform, Prop::Scale, Vec3(startAtScale), scaleTime));
    SetShown(false);
}

void FlyInUI::RecordRestingPose() {
    if (rectTransform && !_restingPose) _restingPose = {rectTransform->LocalPosition(), rectTransform->LocalScale()};
}

void FlyInUI::JoinFlightFrom(Vec2 screenPoint, float duration) {
    // A missing reference canvas is treated like a failed conversion: both give nullopt, which is
    // logged, and the stored origin is left unchanged.
    const auto origin =
        positionRefCanvas ? UiSpace::ScreenToLocal(*positionRefCanvas->Self(), screenPoint) : std::nullopt;
    if (!origin) return Log::Error("FlyInUI: AnimateIn failed to convert screen to local point");

    Log::Info("FlyInUI: AnimateIn flyInOrigin: ({:.2f}, {:.2f})", origin->x, origin->y);
    _flyInOrigin = Vec3(*origin, 0);
    // The panel is placed at the origin at once, so the animation to the resting position starts
    // from there. The caller has already checked that the resting pose exists, which in turn means
    // that rectTransform was set.
    rectTransform->SetLocalPosition(*_flyInOrigin);
    currentAnimationSequence.Join(
        Animate(rectTransform, Prop::LocalPosition, _restingPose->position, duration).SetEase(Ease::OutCubic));
}

void FlyInUI::SwitchInstantly(bool on) {
    if (_isShown == on) return;
    currentAnimationSequence.Kill();
    // Stopping the sequence first keeps a pending completion callback from switching the panel off
    // after it has been shown.
    SwitchPanel(on);
    if (alphaGroup) alphaGroup->SetAlpha(on ? targetFadeAlpha : 0);
    // An earlier flight has left the panel shrunk to a point.
    if (on && _restingPose) {
        rectTransform->SetLocalPosition(_restingPose->position);
        rectTransform->SetLocalScale(_restingPose->scale);
    }
    SetShown(on);
}

void FlyInUI::SwitchPanel(bool on) {
    if (canvas) canvas->SetEnabled(on);
    if (container) container->SetActive(on);
    if (alphaGroup) alphaGroup->SetInteractable(on);
}

void FlyInUI::SetShown(bool shown) {
    // Stored before the event is raised, so that listeners see the new state through IsShown.
    _isShown = shown;
    (shown ? OnShow : OnHide).Raise();
}

}  // namespace Velquor
