/*
 * Colours, sizes and rounds one stretch of a bar through the required Image on its own object; the
 * radii run clockwise from the top left.
 */
#include "ui/bookmarks/familiarity/BookmarksProgressSegmentUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(BookmarksProgressSegmentUI);

void BookmarksProgressSegmentUI::Initialize(Color color, Vec2 size) {
    Require<Image>()->SetColor(color);
    Self()->SetSize(size);
}

void BookmarksProgressSegmentUI::SetCornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft) {
    Require<Image>()->SetRadii({topLeft, topRight, bottomRight, bottomLeft});
}

}  // namespace Velquor
