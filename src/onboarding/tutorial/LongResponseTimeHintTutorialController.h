/*
 * Offers two class-wide events that are reachable without an instance and raises neither itself.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

class LongResponseTimeHintTutorialController : public Component {
public:
    static inline Event<> OnLongResponseTimeHintShown;
    static inline Event<> OnLongResponseTimeHintHidden;
};

}  // namespace Velquor
