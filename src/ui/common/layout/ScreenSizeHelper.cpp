/*
 * Divides the screen's diagonal in pixels by its density: 1080 by 1920 pixels at 440 per inch make
 * about 5 inches.
 */
#include "ui/common/layout/ScreenSizeHelper.h"

#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

float ScreenSizeHelper::GetScreenDiagonalInches() {
    if (Device::Dpi() > 0) return glm::length(UiSpace::Screen().size) / Device::Dpi();
    Log::Warning("Screen.dpi is invalid. Returning 0 as diagonal.");
    return 0;
}

}  // namespace Velquor
