#pragma once

#include "engine/Engine.h"
#include "engine/render/Bounds.h"
#include "engine/render/Roster.h"

namespace Velquor {

/// A perspective view along its object's forward. Every running camera is drawn over the whole screen, from the lowest
/// `order` up. A disabled one draws nothing but still converts points, culls and renders portraits.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the depth along
/// the view in metres, negative behind the camera. All conversions use the object's pose of this moment.
class Camera : public Component {
public:
    /// `Sky` falls back to the colour in a scene without one. `Depth` keeps what earlier cameras drew.
    VQ_MEMBER_ENUM(Clear, Sky, Color, Depth);

    /// The running camera of the lowest order, or none. One without layers does not count.
    static Ref<Camera> Main();
    static std::vector<Ref<Camera>> InDrawOrder();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 600;
    int order = 0;
    LayerMask layers;
    Clear clear = Clear::Sky;
    Color backgroundColor = Color::Black();

    /// `layers` without the layer "Hidden", which no camera draws.
    LayerMask DrawnLayers() const;

    /// The screen's width over its height.
    static float ScreenAspect();
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect = ScreenAspect()) const;
    Frustum ViewFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }
    /// Half the view's width and height at a depth of one metre.
    Vec2 HalfExtent(float aspect = ScreenAspect()) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// From the camera's position, with a direction of length 1.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void Describe(Fields& fields) override;
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }

    Roster<Camera> _roster;
};

}  // namespace Velquor
