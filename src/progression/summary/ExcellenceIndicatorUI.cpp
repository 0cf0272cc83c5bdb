#include "progression/summary/ExcellenceIndicatorUI.h"

namespace Velquor {
namespace {

constexpr float SCALE_INITIAL = 0.2f;
constexpr float SCALE_TARGET = 1;
constexpr float SCALE_DURATION = 0.8f;

}  // namespace

VQ_REGISTER(ExcellenceIndicatorUI);

void ExcellenceIndicatorUI::AnimateIn() {
    _bounce.Kill();
    iconWrapper->SetLocalScale(SCALE_INITIAL);
    _bounce = Animate(iconWrapper, Prop::Scale, Vec3(SCALE_TARGET), SCALE_DURATION).SetEase(Ease::OutBounce);
}

}  // namespace Velquor
