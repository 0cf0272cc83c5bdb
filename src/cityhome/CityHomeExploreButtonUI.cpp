/*
 * Passes each tap on together with the tapped button, and shows the state by colour and opacity
 * alone, leaving the choice of the active button to its owner.
 */
#include "cityhome/CityHomeExploreButtonUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeExploreButtonUI);

void CityHomeExploreButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, icon, line);
    VQ_FIELDS(fields, activeColor, inactiveColorIcon, inactiveColorLine, inactiveAlpha);
}

void CityHomeExploreButtonUI::Created() {
    Listen(Require<ButtonUI>()->OnButtonClicked, [this](Ref<ButtonUI> button) { OnClicked.Raise(button); });
}

void CityHomeExploreButtonUI::SetActive(bool isActive) {
    // Inactive dims the group to inactiveAlpha, 0.8 unless the scene sets another value.
    alphaGroup->SetAlpha(isActive ? 1 : inactiveAlpha);
    icon->SetColor(isActive ? activeColor : inactiveColorIcon);
    line->SetColor(isActive ? activeColor : inactiveColorLine);
}

}  // namespace Velquor
