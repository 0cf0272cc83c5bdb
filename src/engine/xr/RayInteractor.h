#pragma once

#include "engine/input/Raycaster.h"
#include "engine/render/Roster.h"
#include "engine/xr/Xr.h"

namespace Velquor {

class LineRenderer;

/// Makes a tracked hand a pointer along its object's forward, pressed by its trigger.
class RayInteractor : public Component {
public:
    /// While this is off the hand points at nothing and shows no ray.
    bool uiEnabled = true;
    /// The impulses for moving onto something clickable and for pressing it. 0 is none.
    float hoverHapticIntensity = 0.1f;
    float clickHapticIntensity = 0.3f;
    float hapticDuration = 0.03f;

    XrDevice Controller() const;
    /// The hand's `PointerEvent::pointerId`.
    int PointerId() const;
    /// What the ray hits on a canvas, if anything.
    std::optional<PointerHit> CurrentUiHit() const;

    /// Hands the ray to the pointer events, as each frame does.
    void Aim() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override { _roster.Join(this); }
    void Update() override;
    void Disabled() override;
    void ShowRay(const PointerHit& hit) const;
    void Pulse(float intensity) const;

    Ref<LineRenderer> line;
    /// Placed where the ray hits.
    Ref<Object> reticle;
    /// Of the line when it hits nothing.
    float freeLength = 4;

    XrNode _hand = XrNode::RightHand;
    Ref<Object> _hovered;
    bool _wasPressed = false;
    Roster<RayInteractor> _roster;
};

}  // namespace Velquor
