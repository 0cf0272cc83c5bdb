/*
 * Opens the configured address at a tap, unless the last accepted tap was less than a second ago.
 */
#include "ui/common/links/OpenURLUI.h"

#include "engine/device/Device.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr double DEBOUNCE_SECONDS = 1;

}  // namespace

VQ_REGISTER(OpenURLUI);

void OpenURLUI::PointerClicked(const PointerEvent& event) {
    if (_lastClickTime && Clock::RealTime() - *_lastClickTime < DEBOUNCE_SECONDS) return;
    // Ignored taps do not move this time: of taps at 0, 0.6 and 1.2 seconds, the first and the
    // third open the page.
    _lastClickTime = Clock::RealTime();
    ButtonUI::PlayClickFeedback(ButtonUI::ButtonType::Default);
    Device::OpenUrl(UrlToOpen);
}

}  // namespace Velquor
