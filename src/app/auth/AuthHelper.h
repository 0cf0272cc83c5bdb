#pragma once

#include "engine/Engine.h"

namespace Velquor {

class GameManager;

namespace AuthHelper {

/// Tells whether a new access token is in place.
inline Task<bool> HandleAuthTokenExpired(Ref<GameManager> context) {
    return CompletedTask(false);
}

}  // namespace AuthHelper
}  // namespace Velquor
