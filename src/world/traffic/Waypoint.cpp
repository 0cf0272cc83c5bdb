/*
 * Works out the curved connections of a waypoint once, when it is created, and hands them out on
 * request. The curves lie in the same order as the next waypoints, so an index into one list
 * serves for the other. A connection without a curve is an empty entry.
 */
#include "world/traffic/Waypoint.h"

#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(Waypoint);

Vec3 Waypoint::CurvedPath::PositionAt(float t) const {
    const Vec3 chord = Normalized(end - start);
    const Vec3 left = Normalized(glm::cross(chord, Axis::UP));
    // The circle's center lies on the side to which the path turns. It is half a chord length away
    // from the chord's middle, which puts the two radii at a right angle: a chord of 2 gives a
    // radius of about 1.41.
    const Vec3 inwards = glm::dot(chord, right) > 0 ? -left : left;
    const Vec3 center = (start + end + inwards * glm::distance(start, end)) / 2.f;
    const float sweep = SignedAngle(start - center, end - center, Axis::UP);
    return center + AngleAxis(sweep * Clamp01(t), Axis::UP) * (start - center);
}

void Waypoint::Describe(Fields& fields) {
    VQ_FIELDS(fields, nextWaypoints, enableCurves);
}

void Waypoint::Created() {
    if (!enableCurves) return;
    // Straight connections are pushed too, as empty entries, to keep the indices aligned.
    for (const Ref<Waypoint>& next : nextWaypoints) _curvedPaths.push_back(CurveTo(*next));
}

std::optional<Waypoint::CurvedPath> Waypoint::CurveTo(const Waypoint& next) const {
    const Vec3 start = GetPosition();
    const Vec3 end = next.GetPosition();
    // 0.95 is the cosine of about 18 degrees, so a smaller turn than that stays straight.
    if (glm::dot(Normalized(end - start), Self()->Forward()) >= CURVE_THRESHOLD) return {};
    return CurvedPath{.start = start,
                      .end = end,
                      .right = Self()->Right(),
                      .OneOverCurveLength = 1 / CalculateCurveLength(start, end),
                      .startRot = Self()->Rotation(),
                      .endRot = next.Self()->Rotation()};
}

Ref<Waypoint> Waypoint::GetRandomNextWaypoint() const {
    return HasNextWaypoint() ? Random::Pick(nextWaypoints) : nullptr;
}

std::optional<Waypoint::CurvedPath> Waypoint::GetCurvedPathIfAvailable(Ref<Waypoint> nextWaypoint) const {
    if (!nextWaypoint) {
        Log::Error("Given waypoint is null");
        return {};
    }
    // For a waypoint that is not connected, the index equals the list's size and fails the check
    // below, as any index does when curves are off.
    const size_t index = std::ranges::find(nextWaypoints, nextWaypoint) - nextWaypoints.begin();
    return index < _curvedPaths.size() ? _curvedPaths[index] : std::nullopt;
}

}  // namespace Velquor
