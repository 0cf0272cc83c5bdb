#pragma once

#include "support/ManualEngine.h"

namespace Velquor {

/// Makes the game manager and starts its managers, but enters no state, so that a screen can be shown by itself. The
/// options must be applied. Throws when the managers do not start.
void StartIdleGameManager(ManualEngine& engine);
/// Every scene starts covered, for a state to uncover once it is ready. This loads one to be shown by itself, and
/// uncovers it after its first frame.
void LoadSceneUncovered(ManualEngine& engine, const std::string& scene);

}  // namespace Velquor
