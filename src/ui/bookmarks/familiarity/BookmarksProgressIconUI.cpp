#include "ui/bookmarks/familiarity/BookmarksProgressIconUI.h"

#include "engine/text/Icon.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(BookmarksProgressIconUI);

void BookmarksProgressIconUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, backgroundImage, iconImage, countText);
}

void BookmarksProgressIconUI::Initialize(const std::string& icon, Color backgroundColor, int count) {
    backgroundImage->SetColor(backgroundColor);
    if (!icon.empty()) iconImage->SetGlyph(icon);
    countText->SetText(std::to_string(count));
}

}  // namespace Velquor
