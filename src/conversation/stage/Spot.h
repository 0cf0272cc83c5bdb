#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A place in a level where a conversation can be held.
class Spot : public Component {
public:
    VQ_MEMBER_ENUM(SpotEnvironmentType, Indoor, Outdoor);

    SpotEnvironmentType Environment = SpotEnvironmentType::Outdoor;
};

}  // namespace Velquor
