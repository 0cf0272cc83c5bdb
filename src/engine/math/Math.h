#pragma once

// Vectors and rotations. Space is left-handed: X right, Y up, Z forward. Angles are degrees. Euler angles turn about
// Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velquor {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEGREES_TO_RADIANS = PI / 180;
constexpr float RADIANS_TO_DEGREES = 180 / PI;

namespace Axis {
constexpr Vec3 RIGHT{1, 0, 0};
constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 FORWARD{0, 0, 1};
}  // namespace Axis

constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1. Equal ends give 0.
float InverseLerp(float from, float to, float value);
/// Wraps a value into 0..length.
float Repeat(float value, float length);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A vector of length 1, or zero for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 AnyPerpendicular(Vec3 vector);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Turns the direction and blends the length. `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Takes the shortest way. `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);

Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Stays finite when `forward` is zero or parallel to `up`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::FORWARD;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned rectangle; `min` is its bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect FromCorners(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances from the four edges. Authored as "all", "vertical horizontal" or "top right bottom left".
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    bool operator==(const Insets&) const = default;
};

}  // namespace Velquor
