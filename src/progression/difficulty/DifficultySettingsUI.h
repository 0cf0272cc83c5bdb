#pragma once

#include "engine/Engine.h"

namespace Velquor {

class DifficultySettingsUI : public Component {
public:
    /// The learner chose an unlocked level, which has yet to be saved.
    static inline Event<int> OnDifficultyChangedLocally;
};

}  // namespace Velquor
