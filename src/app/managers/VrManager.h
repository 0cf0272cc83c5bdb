#pragma once

#include "engine/Engine.h"

namespace Velquor {

class VrManager : public Component {
public:
    VQ_MEMBER_ENUM(Hand, Right, Left);

    void InitScene() {}
    void MeasurePlayerHeight() {}
};

}  // namespace Velquor
