#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TeleportEffectController : public Component {
public:
    VQ_MEMBER_ENUM(LoadingUIType, Hidden, Minimal, Full);

    bool IsActive() const { return false; }
    void PlayTeleportOutEffect(bool playSound = true, LoadingUIType loadingUIType = LoadingUIType::Full) {}
    void ShowFadeScreenInstant() {}
    void ShowLoadingScreenUIInstant(LoadingUIType loadingUIType = LoadingUIType::Full) {}
    void HideLoadingScreenUIInstant() {}
};

}  // namespace Velquor
