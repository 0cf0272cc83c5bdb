/*
 * Turns the id of a link, as found by the base class, into one of two configured addresses.
 */
#include "ui/common/links/TermsInfoUI.h"

#include "engine/device/Device.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(TermsInfoUI);

void TermsInfoUI::OpenLink(const std::string& id) {
    // Leaves just two ids for the choice below, and gives no click feedback for others.
    if (id != "privacy" && id != "terms") return;
    ButtonUI::PlayClickFeedback(ButtonUI::ButtonType::Default);
    Device::OpenUrl(id == "privacy" ? PrivacyPolicyLink : TermsOfServiceLink);
}

}  // namespace Velquor
