/*
 * Starts a widget with its canvas off, then fades it at each change of the bottom bar, in the
 * direction that `IsShownIn` gives.
 */
#include "cityhome/widgets/CityHomeWidgetUI.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

void CityHomeWidgetUI::Created() {
    const Ref<FadeUI> fadeUI = Require<FadeUI>();
    Require<Canvas>()->SetEnabled(false);
    Listen(CityHomeBottomMenuUI::OnBottomBarStateChanged, [this, fadeUI](CityHomeBottomMenuUI::State state) {
        IsShownIn(state) ? fadeUI->AnimateIn() : fadeUI->AnimateOut();
    });
}

}  // namespace Velquor
