#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// How a star of a rating row answers the pointer: its sizes and how long it takes to reach them.
struct RatingStarLook {
    float fadeSeconds;
    float scaleSeconds;
    float chosenScale;
    float hoveredScale;
    float restingScale;
};

/// Grows a star and fades its coloured picture in while it is hovered or chosen, or shrinks it back and fades the
/// colour out. The tweens belong to `owner`.
Sequence AnimateRatingStar(Owner& owner, const Ref<Object>& star, const Ref<CanvasGroup>& colour, bool highlighted,
                           bool chosen, const RatingStarLook& look);

}  // namespace Velquor
