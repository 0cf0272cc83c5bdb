#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Where the explorer's card stands beside a selection. Lengths are in the units of the area in which it is placed,
/// from that area's centre.
struct ExplorerPlacement {
    Vec2 areaSize;
    Rect selection;
    /// What a notch and a home indicator cover.
    float topInset = 0;
    float bottomInset = 0;

    /// Above, unless the card does not fit there and there is no less room below.
    bool PlacesAbove(float height) const;
    /// The middle of the card's edge that faces the selection.
    Vec2 Position(bool above, float width) const;
};

}  // namespace Velquor
