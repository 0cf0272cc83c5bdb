#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AimConstraint;

/// Aims a head at a target.
class HeadConstraint : public Component {
public:
    void Configure(Ref<Object> lookAtTarget, float weight);

private:
    void Describe(Fields& fields) override;

    Ref<AimConstraint> constraint;
};

}  // namespace Velquor
