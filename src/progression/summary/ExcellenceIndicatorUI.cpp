/*
 * Restarts the badge's bounce from its small scale, and kills one still under way so that two
 * tweens do not drive the same scale.
 */
#include "progression/summary/ExcellenceIndicatorUI.h"

namespace Velquor {

VQ_REGISTER(ExcellenceIndicatorUI);

void ExcellenceIndicatorUI::AnimateIn() {
    _bounce.Kill();
    iconWrapper->SetLocalScale(SCALE_INITIAL);
    _bounce = Animate(iconWrapper, Prop::Scale, Vec3(SCALE_TARGET), SCALE_DURATION).SetEase(Ease::OutBounce);
}

}  // namespace Velquor
