/*
 * Measures the strips below and above the device's safe area in pixels and converts them to the
 * canvas's reference units.
 */
#include "ui/common/layout/ScreenUtils.h"

#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {
namespace {

float ToReferenceUnits(float pixels, const Canvas& canvas) {
    // On a screen 2400 pixels high, with a reference height of 1920, 100 pixels become 80.
    return pixels / UiSpace::Screen().size.y * canvas.ReferenceResolution().y;
}

}  // namespace

float ScreenUtils::GetSafeAreaBottomOffset(Ref<Canvas> canvasScaler) {
    return ToReferenceUnits(Device::SafeArea().y, *canvasScaler);
}

float ScreenUtils::GetSafeAreaTopOffset(Ref<Canvas> canvasScaler) {
    const ScreenArea area = Device::SafeArea();
    // The area's y counts from the bottom, so y plus height is its upper edge.
    return ToReferenceUnits(UiSpace::Screen().size.y - (area.y + area.height), *canvasScaler);
}

}  // namespace Velquor
