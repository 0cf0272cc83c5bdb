#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ErrorManager;
class NetworkManager;
class PreferencesManager;

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<Velquor::ErrorManager> ErrorManager;
    Ref<Velquor::NetworkManager> NetworkManager;
    Ref<Velquor::PreferencesManager> PreferencesManager;
};

}  // namespace Velquor
