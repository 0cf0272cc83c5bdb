#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ChooseMissionUI : public Component {
public:
    static inline Event<> OnStartDrawMissions;
    static inline Event<> OnShowMissions;
    static inline Event<> OnEndDrawMissions;
};

}  // namespace Velquor
