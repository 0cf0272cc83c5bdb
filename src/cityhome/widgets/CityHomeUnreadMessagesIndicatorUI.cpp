/*
 * Shows the unread count of an overview, and fades only when the count moves between none and
 * some.
 */
#include "cityhome/widgets/CityHomeUnreadMessagesIndicatorUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float FADE_SECONDS = 0.25f;

}  // namespace

VQ_REGISTER(CityHomeUnreadMessagesIndicatorUI);

void CityHomeUnreadMessagesIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, text);
}

void CityHomeUnreadMessagesIndicatorUI::Created() {
    // Agrees with `_isShown`, which starts as false.
    alphaGroup->SetAlpha(0);
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        if (overview.UnreadMessagesInfo) ShowCount(overview.UnreadMessagesInfo->UnreadMessagesAmount);
    });
}

void CityHomeUnreadMessagesIndicatorUI::ShowCount(int count) {
    const bool hasUnread = count > 0;
    // At zero the old number stays, so no "0" is seen during the fade out.
    if (hasUnread) text->SetText(std::to_string(count));
    // From 2 to 5 only the text changes, and a running fade goes on.
    if (std::exchange(_isShown, hasUnread) == hasUnread) return;
    // Otherwise the old fade and the new one would both drive the alpha.
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, hasUnread ? 1 : 0, FADE_SECONDS);
}

}  // namespace Velquor
