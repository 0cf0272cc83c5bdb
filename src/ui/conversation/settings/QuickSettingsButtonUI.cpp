/*
 * Forwards a HUD button's click to the quick settings menu; a click while the menu is already open
 * has no effect, because `ShowMenu` returns early.
 */
#include "ui/conversation/settings/QuickSettingsButtonUI.h"

#include "ui/conversation/settings/QuickSettingsUI.h"

namespace Velquor {

VQ_REGISTER(QuickSettingsButtonUI);

void QuickSettingsButtonUI::Describe(Fields& fields) {
    HudButton::Describe(fields);
    VQ_REQUIRED(fields, quickSettingsUI);
    fields.SetMissingText("QuickSettingsButtonUI is missing required components");
}

void QuickSettingsButtonUI::Created() {
    HudButton::Created();
    ShowBetweenRecordings();
}

void QuickSettingsButtonUI::HandleClick() {
    quickSettingsUI->ShowMenu();
}

}  // namespace Velquor
