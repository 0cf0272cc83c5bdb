#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

/// How much of the screen a notch or a home indicator covers, scaled to the canvas's reference height.
namespace ScreenUtils {

float GetSafeAreaBottomOffset(Ref<Canvas> canvasScaler);
float GetSafeAreaTopOffset(Ref<Canvas> canvasScaler);

}  // namespace ScreenUtils

}  // namespace Velquor
