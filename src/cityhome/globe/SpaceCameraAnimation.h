#pragma once

#include "engine/Engine.h"

namespace Velquor {

class SpaceCameraAnimation : public Component {
public:
    static inline Event<> OnSetCameraTargetPosForSelectCityStart;
    static inline Event<> OnConfirmCityAnimationStarted;
    static inline Event<> OnConfirmCityCancelledAnimationFinished;
};

}  // namespace Velquor
