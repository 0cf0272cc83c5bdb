/*
 * Plays the arrival and departure of a robot as overlapping tweens on a beam, a circle and the
 * robot's scale. `Created` checks the parts and measures the full widths that the tweens work
 * with. Both directions play a sound and flash the two glows, which then fade out and disable
 * their images. On arrival the circle's completion also unfolds the robot; on departure the robot
 * folds in a sequence of its own.
 */
#include "world/robot/RobotTeleportAnimation.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

constexpr const char* MISSING_REFERENCES = "RobotTeleportAnimation is missing necessary references";

constexpr float BEAM_ALPHA = 0.6f;
// A share of the full width: a beam 200 wide starts at 10.
constexpr float BEAM_START_WIDTH = 0.05f;
constexpr float BEAM_IN_FADE_SECONDS = 0.4f;
constexpr float BEAM_IN_WIDEN_SECONDS = 0.6f;
constexpr float BEAM_OUT_FADE_SECONDS = 0.3f;
constexpr float BEAM_OUT_WIDEN_SECONDS = 0.5f;
constexpr float BEAM_VANISH_SECONDS = 0.3f;
constexpr float WIDTH_DELAY = 0.1f;

constexpr float CIRCLE_ALPHA = 0.4f;
constexpr float CIRCLE_DELAY = 0.4f;
constexpr float CIRCLE_FADE_SECONDS = 0.2f;

constexpr float ROBOT_FOLD_SECONDS = 0.4f;
constexpr float ROBOT_VANISH_SECONDS = 0.2f;

void SetScaleX(Object& object, float x) {
    object.SetLocalScale({x, object.LocalScale().y, object.LocalScale().z});
}

void SetWidthDelta(Object& object, float x) {
    object.SetSizeDelta({x, object.SizeDelta().y});
}

}  // namespace

VQ_REGISTER(RobotTeleportAnimation);

void RobotTeleportAnimation::Describe(Fields& fields) {
    VQ_REQUIRED(fields, robot, beam, circle);
    fields.SetMissingText(MISSING_REFERENCES);
}

void RobotTeleportAnimation::Created() {
    _beam = GlowOf(beam);
    _circle = GlowOf(circle);
    robot->SetActive(false);
    // Both widths are measured before a tween has changed them. `FlashBeam` narrows the beam
    // itself, so a later reading could catch it half open.
    _defaultRobotScaleX = robot->LocalScale().x;
    _beamWidth = beam->SizeDelta().x;
}

RobotTeleportAnimation::Glow RobotTeleportAnimation::GlowOf(Ref<Object> object) {
    const Glow glow{object->Find<Image>(), object->Find<CanvasGroup>()};
    // The required fields vouch only for the objects, so the components on them are checked here.
    if (!glow.image || !glow.alphaGroup) throw std::runtime_error(MISSING_REFERENCES);
    return glow;
}

void RobotTeleportAnimation::AnimateIn() {
    GameManager::Instance->AudioManager->PlayTeleportIn();
    FlashBeam(BEAM_IN_FADE_SECONDS, BEAM_IN_WIDEN_SECONDS, Ease::InOutBack);
    // The circle is done after 0.4 + 0.2 = 0.6 seconds. The robot then unfolds until 1.0, which is
    // also when the beam has vanished.
    FlashCircle().OnComplete([this] {
        UnfoldRobot();
        FadeOut(_circle, CIRCLE_FADE_SECONDS);
    });
}

void RobotTeleportAnimation::AnimateOut() {
    GameManager::Instance->AudioManager->PlayTeleportOut();
    FlashBeam(BEAM_OUT_FADE_SECONDS, BEAM_OUT_WIDEN_SECONDS, Ease::OutBack);
    FlashCircle().OnComplete([this] { FadeOut(_circle, CIRCLE_FADE_SECONDS); });
    // The robot folds from 0.1 to 0.5 seconds and has shrunk to nothing at 0.7, while the beam
    // still covers it until 0.9.
    NewSequence()
        .AppendInterval(WIDTH_DELAY)
        .Append(AnimateWidth(robot, 0, ROBOT_FOLD_SECONDS, Ease::InOutBack))
        .Append(Animate(robot, Prop::Scale, Vec3(0), ROBOT_VANISH_SECONDS).SetEase(Ease::OutCubic));
}

void RobotTeleportAnimation::FlashBeam(float fadeSeconds, float widenSeconds, Ease widening) {
    Ignite(_beam);
    Animate(_beam.alphaGroup, Prop::Alpha, BEAM_ALPHA, fadeSeconds);
    // The beam narrows by its rectangle, not by its scale, which would squeeze its soft edge into a hard line.
    const float from = _beamWidth * BEAM_START_WIDTH;
    SetWidthDelta(*beam, from);
    // Going from 10 to 200, an eased value of -0.1 gives 10 - 19 = -9, which is shown as 9.
    const auto step = [this, widening, from](float progress) {
        // The overshoot's dip below the start comes out mirrored, as a scale's would.
        SetWidthDelta(*beam, std::abs(LerpUnclamped(from, _beamWidth, ApplyEase(widening, progress))));
    };
    // Linear, because the step applies the easing itself and would otherwise ease twice.
    AnimateValue(0.f, 1, widenSeconds, step).SetEase(Ease::Linear).SetDelay(WIDTH_DELAY).OnComplete([this] {
        FadeOut(_beam, BEAM_VANISH_SECONDS);
    });
}

Tween RobotTeleportAnimation::FlashCircle() {
    Ignite(_circle);
    const auto step = [this](float progress) {
        _circle.alphaGroup->SetAlpha(CIRCLE_ALPHA * ApplyEase(Ease::InOutBack, progress));
    };
    return AnimateValue(0.f, 1, CIRCLE_FADE_SECONDS, step).SetDelay(CIRCLE_DELAY).SetEase(Ease::Linear);
}

void RobotTeleportAnimation::UnfoldRobot() {
    // `AnimateWidth` starts from the current scale, so the zero must come first. Activating the
    // robot last keeps its full width from showing.
    SetScaleX(*robot, 0);
    AnimateWidth(robot, _defaultRobotScaleX, ROBOT_FOLD_SECONDS, Ease::InOutBack);
    robot->SetActive(true);
}

void RobotTeleportAnimation::Ignite(const Glow& glow) {
    glow.alphaGroup->SetAlpha(0);
    glow.image->SetEnabled(true);
}

void RobotTeleportAnimation::FadeOut(const Glow& glow, float duration) {
    Animate(glow.alphaGroup, Prop::Alpha, 0, duration).OnComplete([image = glow.image] { image->SetEnabled(false); });
}

Tween RobotTeleportAnimation::AnimateWidth(Ref<Object> object, float scaleX, float duration, Ease easing) {
    // The starting width is read when this method is called, not when the tween begins to play,
    // which matters inside a sequence.
    const auto step = [object, easing, from = object->LocalScale().x, scaleX](float progress) {
        SetScaleX(*object, LerpUnclamped(from, scaleX, ApplyEase(easing, progress)));
    };
    return AnimateValue(0.f, 1, duration, step).SetEase(Ease::Linear);
}

}  // namespace Velquor
