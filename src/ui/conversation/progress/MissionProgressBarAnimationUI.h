#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Collapses the mission's bar sideways.
class MissionProgressBarAnimationUI : public Component {
public:
    void AnimateOut(float duration);
    void HideInstant();
};

}  // namespace Velquor
