#pragma once

namespace Velquor::ScreenSizeHelper {

/// 0 when the screen reports no density.
float GetScreenDiagonalInches();

}  // namespace Velquor::ScreenSizeHelper
