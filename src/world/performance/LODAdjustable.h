#pragma once

#include "engine/Engine.h"

namespace Velquor {

VQ_ENUM(DistanceLevel, VeryFar, Far, Medium, Close);

/// Something that saves work while its object is far away or out of view.
class LODAdjustable : public Component {
public:
    virtual void OnLODChanged(bool isShown, DistanceLevel distanceLevel) = 0;
};

}  // namespace Velquor
