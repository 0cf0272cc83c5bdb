/*
 * Finds the link under a tap and hands its id to OpenLink, which a subclass can override to give
 * ids another meaning.
 */
#include "ui/common/links/TextHyperlinksSupport.h"

#include "engine/device/Device.h"
#include "engine/text/TextField.h"

namespace Velquor {

VQ_REGISTER(TextHyperlinksSupport);

void TextHyperlinksSupport::PointerClicked(const PointerEvent& event) {
    const Ref<TextField> text = Require<TextField>();
    // A negative index means that no link was hit, and must not reach the list.
    if (const int link = text->LinkAt(event.position); link >= 0) OpenLink(text->Info().Links()[link].id);
}

void TextHyperlinksSupport::OpenLink(const std::string& id) {
    Device::OpenUrl(id);
}

}  // namespace Velquor
