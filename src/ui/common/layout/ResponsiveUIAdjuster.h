#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ResponsiveUIAdjuster : public Component {
public:
    Event<> OnUIAdjusted;
};

}  // namespace Velquor
