/*
 * Takes the largest child's width and height as its own and gives each child the full room.
 */
#include "engine/ui/layout/StackLayout.h"

namespace Velquor {

VQ_REGISTER(StackLayout);

float StackLayout::MeasureWidth(const Children& children) const {
    float width = 0;
    for (const Object* child : children) width = std::max(width, Layout::WidthOf(*child));
    return width;
}

// Each child is measured at the whole width, since none has to share it with another.
float StackLayout::MeasureHeight(const Children& children, float width) const {
    float height = 0;
    for (const Object* child : children) height = std::max(height, Layout::HeightOf(*child, width));
    return height;
}

std::vector<LayoutGroup::Cell> StackLayout::Arrange(const Children& children, Vec2 room) const {
    return std::vector(children.size(), Cell{.size = room});
}

}  // namespace Velquor
