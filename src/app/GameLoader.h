#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TeleportEffectController;

/// Makes sure that the game manager exists, and covers the first scene until texts can be shown.
class GameLoader : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    Task<> ShowInterface();

    Ref<Object> gameManager;
    Ref<TeleportEffectController> teleportEffectController;
    Ref<Object> UIWrapper;
};

}  // namespace Velquor
