/*
 * Passes the configured address to the device, from a tap or from the named action; an empty
 * address opens nothing.
 */
#include "ui/common/links/OpenLinkOnClickUI.h"

#include "engine/device/Device.h"

namespace Velquor {

VQ_REGISTER(OpenLinkOnClickUI);

void OpenLinkOnClickUI::OpenUrl() const {
    if (!url.empty()) Device::OpenUrl(url);
}

bool OpenLinkOnClickUI::RunAction(std::string_view action, std::string_view value) {
    if (action != "OpenUrl") return false;
    OpenUrl();
    // Also true when the address is empty.
    return true;
}

}  // namespace Velquor
