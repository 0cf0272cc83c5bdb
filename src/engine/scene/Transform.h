#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/flow/Lifetime.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace Velquor {

class Object;

/// The geometry of an `Object`: a pose relative to its parent, and a rectangle around that pose for the interface.
///
/// The anchors are fractions of the parent's rectangle, (0, 0) being bottom left. The rectangle's size is the span
/// between them plus the size delta, and the anchored position leads from them to the pivot. An object in the 3D
/// world has an empty rectangle, so only its pose matters. All values are valid at once, also while inactive.
class Transform : public Lifetime {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    float LocalX() const { return _localPosition.x; }
    float LocalY() const { return _localPosition.y; }
    float LocalZ() const { return _localPosition.z; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalY(), LocalZ()}); }
    void SetLocalY(float y) { SetLocalPosition({LocalX(), y, LocalZ()}); }
    void SetLocalZ(float z) { SetLocalPosition({LocalX(), LocalY(), z}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up to the root.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Axis::UP) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);

    const Mat4& WorldMatrix() const;
    /// Differs from its previous value whenever the world matrix may have changed.
    uint32_t WorldVersion() const;
    Vec3 ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocalPoint(Vec3 world) const;
    Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 ToLocalDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    float AnchoredX() const { return _anchoredPosition.x; }
    float AnchoredY() const { return _anchoredPosition.y; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.f - _pivot); }
    Vec2 Size() const { return _rect.size; }
    float Width() const { return _rect.size.x; }
    float Height() const { return _rect.size.y; }
    /// Around the pivot.
    const Rect& LocalRect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// These two keep the anchored position and the size delta, so the rectangle may move.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredY()}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredX(), y}); }
    void SetSizeDelta(Vec2 delta);
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    /// These three give the rectangle its size and keep the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y}); }

    /// Whether a file or code has set the size on an axis (0 or 1) that does not stretch. Layouts keep such a size.
    bool HasOwnSize(int axis) const { return _hasOwnSize[axis] && _anchorMin[axis] == _anchorMax[axis]; }
    /// How a layout sets a size, which does not become the object's own.
    void DriveSize(int axis, float size);

private:
    friend class Object;
    friend class SceneGraph;
    friend class TreeLoader;

    Transform() = default;

    void CopyGeometry(const Transform& other);
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Arrange();
    void InvalidateWorld();

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;

    Vec3 _localPosition;
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Rect _rect;
    glm::bvec2 _hasOwnSize{false};

    mutable Mat4 _worldMatrix;
    mutable uint32_t _worldVersion = 0;
    mutable bool _isWorldStale = true;
};

VQ_TWEEN_PROPERTY(LocalPosition, LocalPosition, SetLocalPosition)
VQ_TWEEN_PROPERTY(LocalX, LocalX, SetLocalX)
VQ_TWEEN_PROPERTY(LocalY, LocalY, SetLocalY)
VQ_TWEEN_PROPERTY(LocalZ, LocalZ, SetLocalZ)
VQ_TWEEN_PROPERTY(LocalRotation, LocalRotation, SetLocalRotation)
VQ_TWEEN_PROPERTY(Scale, LocalScale, SetLocalScale)
VQ_TWEEN_PROPERTY(Position, Position, SetPosition)
VQ_TWEEN_PROPERTY(Rotation, Rotation, SetRotation)
VQ_TWEEN_PROPERTY(AnchoredPosition, AnchoredPosition, SetAnchoredPosition)
VQ_TWEEN_PROPERTY(AnchoredX, AnchoredX, SetAnchoredX)
VQ_TWEEN_PROPERTY(AnchoredY, AnchoredY, SetAnchoredY)
VQ_TWEEN_PROPERTY(SizeDelta, SizeDelta, SetSizeDelta)
VQ_TWEEN_PROPERTY(OffsetMin, OffsetMin, SetOffsetMin)
VQ_TWEEN_PROPERTY(OffsetMax, OffsetMax, SetOffsetMax)
VQ_TWEEN_PROPERTY(Width, Width, SetWidth)
VQ_TWEEN_PROPERTY(Height, Height, SetHeight)

}  // namespace Velquor
