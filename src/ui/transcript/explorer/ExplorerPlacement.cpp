/*
 * Chooses the side of a selection on which a card stands, and the point where it is anchored, kept
 * within margins of the area.
 */
#include "ui/transcript/explorer/ExplorerPlacement.h"

namespace Velquor {
namespace {

constexpr float VERTICAL_OFFSET = 10;
constexpr float HORIZONTAL_MARGIN = 20;
constexpr float VERTICAL_MARGIN = 10;

/// Unlike `std::clamp`, this takes a limit below 0, as a card wider than its area gives.
float WithinLimit(float value, float limit) {
    return value < -limit ? -limit : std::min(value, limit);
}

}  // namespace

bool ExplorerPlacement::PlacesAbove(float height) const {
    const auto spaceBeyond = [this](float y, float inset) {
        return areaSize.y / 2 - std::abs(y) - inset - VERTICAL_MARGIN;
    };
    const float spaceAbove = spaceBeyond(selection.Max().y, topInset);
    return spaceAbove >= height + VERTICAL_OFFSET || spaceAbove > spaceBeyond(selection.min.y, bottomInset);
}

// Only the horizontal limit depends on the card's size: in an area 400 wide, a card 200 wide gets
// (400 - 200) / 2 - 20 = 80, so a selection centred at 150 puts it at 80.
Vec2 ExplorerPlacement::Position(bool above, float width) const {
    const float y = above ? selection.Max().y + VERTICAL_OFFSET : selection.min.y - VERTICAL_OFFSET;
    return {WithinLimit(selection.Center().x, (areaSize.x - width) / 2 - HORIZONTAL_MARGIN),
            WithinLimit(y, areaSize.y / 2 - VERTICAL_MARGIN)};
}

}  // namespace Velquor
