/*
 * Keeps an object's local pose and its interface rectangle in step, and derives world values
 * through the chain of parents. SetLocalPosition writes the anchored position back, while the
 * rectangle setters store their inputs and let Arrange work out pose and rectangle, down through
 * the children. A changed pose only marks world matrices stale; WorldMatrix rebuilds them on
 * demand.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace Velquor {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    // Solved backwards, so that the next Arrange lands on the same position: an anchor point of
    // -50 and a position of 10 give 60.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateWorld();
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// Multiplied axis by axis without regard to rotation, so below a turned and unevenly scaled parent
// it is only an approximation.
Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // For unit rotations the conjugate is the inverse. Normalizing keeps rounding errors from
    // piling up over repeated turns.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

const Mat4& Transform::WorldMatrix() const {
    if (!_isWorldStale) return _worldMatrix;
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scales the columns, so that a point is scaled first, then rotated, then moved.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _isWorldStale = false;
    ++_worldVersion;
    return _worldMatrix;
}

uint32_t Transform::WorldVersion() const {
    // The version counts rebuilds, so a pending one has to run before it is read.
    WorldMatrix();
    return _worldVersion;
}

Vec3 Transform::ToLocalPoint(Vec3 world) const {
    // The parents undo their part first, then move, rotation and scale are undone in that order.
    // Unrotated at 10 with scale 2, a point at 14 becomes 2.
    Vec3 point = glm::conjugate(_localRotation) * ((_parent ? _parent->ToLocalPoint(world) : world) - _localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = _localScale[axis] == 0 ? 0 : point[axis] / _localScale[axis];
    return point;
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = _rect.min;
    const Vec2 max = _rect.Max();
    return {ToWorldPoint({min, 0}), ToWorldPoint({min.x, max.y, 0}), ToWorldPoint({max, 0}),
            ToWorldPoint({max.x, min.y, 0})};
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Arrange();
}

void Transform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Arrange();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Arrange();
}

void Transform::SetSizeDelta(Vec2 delta) {
    const glm::bvec2 changed = glm::notEqual(std::exchange(_sizeDelta, delta), delta);
    // Only an axis whose value really changed is claimed as the object's own.
    _hasOwnSize = _hasOwnSize || changed;
    Arrange();
    if (_parent && glm::any(changed)) _parent->Notify(&Component::ChildrenChanged);
}

void Transform::DriveSize(int axis, float size) {
    // An anchor span of 200 and a wanted size of 150 give a delta of -50.
    _sizeDelta[axis] = size - AnchorSpan()[axis];
    _hasOwnSize[axis] = false;
    Arrange();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // Stored directly, because SetSizeDelta then arranges both values at once. Offsets of -20 and
    // 80 with a pivot of 0.5 give position 30 and size 100.
    _anchoredPosition = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void Transform::CopyGeometry(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    _anchorMin = other._anchorMin;
    _anchorMax = other._anchorMax;
    _pivot = other._pivot;
    _anchoredPosition = other._anchoredPosition;
    _sizeDelta = other._sizeDelta;
    _rect = other._rect;
    _hasOwnSize = other._hasOwnSize;
}

Vec2 Transform::AnchorSpan() const {
    return _parent ? (_anchorMax - _anchorMin) * _parent->_rect.size : Vec2(0);
}

Vec2 Transform::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->_rect.size;
}

void Transform::Arrange() {
    const Vec3 position(AnchorPoint() + _anchoredPosition, _localPosition.z);
    if (std::exchange(_localPosition, position) != position) InvalidateWorld();

    const Vec2 size = AnchorSpan() + _sizeDelta;
    const Rect rect{-_pivot * size, size};
    // Children take nothing but this rectangle's size and pivot from here, so an equal rectangle
    // ends the descent.
    if (std::exchange(_rect, rect) == rect) return;
    // Indexes, because a callback may change the children.
    for (size_t index = 0; index < _children.size(); ++index) _children[index]->Arrange();
    // Comes after the children are arranged, so a listener can read their new rectangles.
    static_cast<Object*>(this)->Notify(&Component::RectChanged);
}

// WorldMatrix refreshes the parents before the child, which is what allows the early return here.
void Transform::InvalidateWorld() {
    // Below a stale object, all are stale already.
    if (std::exchange(_isWorldStale, true)) return;
    for (const auto& child : _children) child->InvalidateWorld();
}

}  // namespace Velquor
