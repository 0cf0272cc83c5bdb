/*
 * Marks the layout element as ignored at creation and lifts that when the FadeUI raises OnShow,
 * after which nothing here sets it back.
 */
#include "progression/summary/JoinLayoutOnShow.h"

#include "engine/ui/layout/LayoutElement.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

VQ_REGISTER(JoinLayoutOnShow);

void JoinLayoutOnShow::Created() {
    const Ref<LayoutElement> element = Require<LayoutElement>();
    element->SetIgnored(true);
    Listen(Require<FadeUI>()->OnShow, [element] { element->SetIgnored(false); });
}

}  // namespace Velquor
