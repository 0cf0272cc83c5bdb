/*
 * Implements the interpolation, direction and rotation helpers and the rectangle tests, without
 * any state. Directions come from Normalized, which turns a vector too short to point anywhere
 * into zero; callers test for that zero and pick a fallback. Rotations build on AngleAxis, and
 * FromToRotation serves both Slerp for vectors and the fallback of LookRotation.
 */
#include "engine/math/Math.h"

namespace Velquor {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;
constexpr float FULL_TURN = 360;

float NormalizedAngle(double radians) {
    // Rounding noise around 0 must not read as 360.
    constexpr float NOISE = 1e-4f;
    const float degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    return std::abs(degrees) < NOISE ? 0 : Repeat(degrees, FULL_TURN);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Rounding down, not towards zero, brings negative values up into the range: -90 with length
    // 360 gives -90 + 360 = 270. The clamp catches rounding at the ends, so the result can equal
    // `length`, which must be above 0.
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}

bool Approximately(float a, float b) {
    // Next to zero, values within a few of the smallest floats count as equal.
    constexpr float FLOOR = 8 * std::numeric_limits<float>::denorm_min();
    // The comparison is strict, so without the floor 0 would not equal 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), FLOOR);
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vec3(0);
}

Vec3 AnyPerpendicular(Vec3 vector) {
    const Vec3 direction = Normalized(vector);
    if (direction == Vec3(0)) return Axis::RIGHT;
    // A cross product with a nearly parallel axis almost vanishes, so a direction close to Z is
    // crossed with X instead.
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? Axis::FORWARD : Axis::RIGHT));
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to) {
    // Both terms carry the product of the two lengths, which cancels in atan2, so the inputs need
    // no normalizing. Unlike an arccosine, this stays precise near 0 and 180.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RADIANS_TO_DEGREES;
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    const Quat turn = Slerp(NO_ROTATION, FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // Pitch comes out within 90 degrees of level before wrapping, so other inputs return as an
    // equal rotation: FromEuler of (100, 0, 0) reads back as (80, 180, 180).
    const float pitch = NormalizedAngle(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
    if (level < 1e-5) return {pitch, NormalizedAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, NormalizedAngle(std::atan2(axes[2].x, axes[2].z)),
            NormalizedAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(degrees * DEGREES_TO_RADIANS, unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel inputs have no cross product. For opposite ones any perpendicular axis serves the
    // half turn; for equal ones the angle is 0 and the axis is irrelevant.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) return FromToRotation(Axis::FORWARD, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.Max().x > min.x && other.min.x < Max().x && other.Max().y > min.y && other.min.y < Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 corner = glm::max(min, other.min);
    // Rectangles that do not meet give size 0, not a negative one.
    return {corner, glm::max(glm::min(Max(), other.Max()) - corner, Vec2(0))};
}

Rect Rect::Union(const Rect& other) const {
    return FromCorners(glm::min(min, other.min), glm::max(Max(), other.Max()));
}

}  // namespace Velquor
