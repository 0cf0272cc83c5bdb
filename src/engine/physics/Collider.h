#pragma once

#include "engine/Engine.h"
#include "engine/render/Roster.h"

namespace Velquor {

/// A shape in its object's space that rays and pointers hit while it runs. Its tag and layer are the object's.
class Collider : public Component {
public:
    Vec3 center{0};

    /// The distance at which a ray with a direction of length 1 enters the shape. None for one that starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

protected:
    void Describe(Fields& fields) override;

private:
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }
    /// Where the ray's line enters the shape around the origin, in lengths of its direction. Negative behind its start.
    virtual std::optional<float> EntryOf(const Ray& localRay) const = 0;

    Roster<Collider> _roster;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    void Describe(Fields& fields) override;
    std::optional<float> EntryOf(const Ray& localRay) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void Describe(Fields& fields) override;
    std::optional<float> EntryOf(const Ray& localRay) const override;
};

}  // namespace Velquor
