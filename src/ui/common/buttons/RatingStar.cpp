/*
 * Builds one sequence that scales a star and fades its colour at the same time, each with its own
 * duration.
 */
#include "ui/common/buttons/RatingStar.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float HOVERED_COLOUR_ALPHA = 0.8f;

}  // namespace

Sequence AnimateRatingStar(Owner& owner, const Ref<Object>& star, const Ref<CanvasGroup>& colour, bool highlighted,
                           bool chosen, const RatingStarLook& look) {
    float scale = look.restingScale;
    float alpha = 0;
    // `chosen` counts only together with `highlighted`: otherwise the star goes to its resting
    // scale and alpha 0.
    if (highlighted) {
        scale = chosen ? look.chosenScale : look.hoveredScale;
        alpha = chosen ? 1 : HOVERED_COLOUR_ALPHA;
    }
    // The fade's easing follows its direction, not `highlighted`: a star going from chosen to
    // hovered falls from 1 to 0.8 and so gets `InCubic`, while its scale gets `OutCubic`.
    const bool colours = alpha > colour->Alpha();
    return owner.NewSequence()
        .Join(owner.Animate(star, Prop::Scale, Vec3(scale), look.scaleSeconds)
                  .SetEase(highlighted ? Ease::OutCubic : Ease::InCubic))
        .Join(owner.Animate(colour, Prop::Alpha, alpha, look.fadeSeconds)
                  .SetEase(colours ? Ease::OutCubic : Ease::InCubic));
}

}  // namespace Velquor
