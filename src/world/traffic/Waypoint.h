#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A point of the routes that cars and critters follow. It stays where it is once it has been created.
class Waypoint : public Component {
public:
    /// A connection turns when its dot product with the waypoint's forward direction is below this.
    static constexpr float CURVE_THRESHOLD = 0.95f;

    /// A quarter circle at the height of its start, in world space.
    struct CurvedPath {
        Vec3 start;
        Vec3 end;
        Vec3 right;
        float OneOverCurveLength = 0;
        Quat startRot;
        Quat endRot;

        /// `t` is clamped to 0..1.
        Vec3 PositionAt(float t) const;
        Quat RotationAt(float t) const { return Slerp(startRot, endRot, t); }
    };

    bool HasNextWaypoint() const { return !nextWaypoints.empty(); }
    /// None at the end of a route.
    Ref<Waypoint> GetRandomNextWaypoint() const;
    std::optional<CurvedPath> GetCurvedPathIfAvailable(Ref<Waypoint> nextWaypoint) const;
    bool CurvesAreEnabled() const { return enableCurves; }
    Vec3 GetPosition() const { return Self()->Position(); }
    /// A little shorter than the arc itself.
    static float CalculateCurveLength(Vec3 start, Vec3 end) { return glm::distance(start, end) * PI / 3; }

protected:
    void Describe(Fields& fields) override;

private:
    void Created() override;
    std::optional<CurvedPath> CurveTo(const Waypoint& next) const;

    std::vector<Ref<Waypoint>> nextWaypoints;
    bool enableCurves = false;

    /// One for each next waypoint, or empty without curves.
    std::vector<std::optional<CurvedPath>> _curvedPaths;
};

}  // namespace Velquor
