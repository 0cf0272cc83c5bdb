/*
 * Opens the quick settings on a click and tracks their show and hide events, to block clicks
 * elsewhere while they are open and for ten frames after they close.
 */
#include "ui/conversation/settings/IntroQuickSettingsButtonUI.h"

#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/settings/QuickSettingsUI.h"

namespace Velquor {
namespace {

constexpr int BLOCKED_FRAMES = 10;

}  // namespace

VQ_REGISTER(IntroQuickSettingsButtonUI);

void IntroQuickSettingsButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, quickSettingsUI, button);
    fields.SetMissingText("QuickSettingsButtonUI is missing required components");
}

void IntroQuickSettingsButtonUI::Created() {
    button->SetInteractable(true);
    Listen(button->OnButtonClicked, [this] { quickSettingsUI->ShowMenu(); });
    Listen(quickSettingsUI->OnShowQuickSettings, [this] {
        _blockAnywhereClicks = _quickSettingsAreVisible = true;
        ++_openings;
    });
    Listen(quickSettingsUI->OnHideQuickSettings, &IntroQuickSettingsButtonUI::HandleQuickSettingsHidden);
}

Task<> IntroQuickSettingsButtonUI::HandleQuickSettingsHidden() {
    _quickSettingsAreVisible = false;
    const int openings = _openings;
    co_await Frames(BLOCKED_FRAMES);
    // A reopening during the wait must keep the block. If the first closing noted 1 and the
    // settings opened again, `_openings` is 2, so this wait changes nothing and the next closing's
    // wait lifts the block.
    if (_openings == openings) _blockAnywhereClicks = false;
}

}  // namespace Velquor
