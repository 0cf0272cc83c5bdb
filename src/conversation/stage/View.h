#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A place in a level from which the learner looks at the characters or at a summary.
class View : public Component {
public:
    VQ_MEMBER_ENUM(ViewEnvironmentType, Indoor, Outdoor);

    ViewEnvironmentType Environment = ViewEnvironmentType::Outdoor;
};

}  // namespace Velquor
