#pragma once

#include "engine/animation/RotationOverride.h"
#include "engine/render/Roster.h"

namespace Velquor {

/// Keeps its object's +Z pointed at its sources, upright, after scripts and animation. Parents aim before children.
class AimConstraint : public Component {
public:
    struct Source {
        Ref<Object> target;
        float weight = 1;

        void Describe(Fields& fields);
    };

    /// With several, the aim lies between them. One whose target is gone does not count.
    std::vector<Source> sources;
    /// How far the object turns from the rotation that it would have otherwise.
    float weight = 1;

    void SetSource(size_t index, Source source);
    bool IsActive() const { return _active; }
    /// Switched off, it leaves the object turned as it is.
    void SetActive(bool active);

    /// Aims now, as each frame does.
    void Evaluate();

private:
    void Describe(Fields& fields) override;
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }

    bool _active = true;
    RotationOverride _override;
    Roster<AimConstraint> _roster;
};

}  // namespace Velquor
