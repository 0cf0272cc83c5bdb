#pragma once

#include "engine/input/Raycaster.h"
#include "engine/render/Roster.h"
#include "engine/xr/Xr.h"

namespace Velquor {

/// Makes a tracked hand a pointer along its object's forward, pressed by its trigger.
class RayInteractor : public Component {
public:
    /// While this is off the hand points at nothing and shows no ray.
    bool uiEnabled = true;
    /// The impulses that suit this controller, for whoever gives feedback on a hover or a click.
    float hoverHapticIntensity = 0.2f;
    float hoverHapticDuration = 0.03f;
    float clickHapticIntensity = 0.5f;
    float clickHapticDuration = 0.04f;

    XrDevice Controller() const;
    /// The hand's `PointerEvent::pointerId`.
    int PointerId() const;
    /// What the ray hits, and the same if that lies on a canvas.
    std::optional<PointerHit> CurrentHit() const;
    std::optional<PointerHit> CurrentUiHit() const;
    /// Whether the ray rests on something that it can act on: a control on a canvas.
    bool IsOnValidTarget() const;

    /// Hands the ray to the pointer events, as each frame does.
    void Aim() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override { _roster.Join(this); }
    void Update() override;
    void Disabled() override;

    /// One unit long, and stretched along Z to the hit. A solid shape, unlike a line, shows in front of a canvas.
    Ref<Object> beam;
    /// Placed where the ray hits.
    Ref<Object> reticle;
    /// Of the beam when it hits nothing.
    float freeLength = 4;

    XrNode _hand = XrNode::RightHand;
    Roster<RayInteractor> _roster;
};

}  // namespace Velquor
