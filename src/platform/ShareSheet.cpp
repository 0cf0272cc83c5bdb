/*
 * Sharing replaces the clipboard's content with the text and journals it with its title.
 */
#include "platform/ShareSheet.h"

#include "engine/device/Device.h"
#include "platform/ServiceJournal.h"

namespace Velquor::ShareSheet {

void Share(const std::string& text, const std::string& title) {
    Device::SetClipboard(text);
    ServiceJournal::Append("share", "share", {{"title", title}, {"text", text}});
}

}  // namespace Velquor::ShareSheet
