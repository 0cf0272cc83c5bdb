#pragma once

namespace Velquor {

/// Loads the first scene, from which the app starts itself over the next frames. The options must be applied and the
/// frame loop started. Throws `AssetError`.
void StartApp();

}  // namespace Velquor
