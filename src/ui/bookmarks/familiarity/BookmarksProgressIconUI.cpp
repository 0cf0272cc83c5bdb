#include "ui/bookmarks/familiarity/BookmarksProgressIconUI.h"

#include "engine/text/Icon.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(BookmarksProgressIconUI);

void BookmarksProgressIconUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, backgroundImage, iconImage, countText);
}

void BookmarksProgressIconUI::Initialize(const std::string& icon, Color backgroundColor, int count) {
    // Each part is optional: a template may leave out the number or the icon.
    if (backgroundImage) backgroundImage->SetColor(backgroundColor);
    if (iconImage && !icon.empty()) iconImage->SetGlyph(icon);
    if (countText) countText->SetText(std::to_string(count));
}

}  // namespace Velquor
