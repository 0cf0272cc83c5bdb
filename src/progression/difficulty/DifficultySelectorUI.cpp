/*
 * Sets up the tab bar from the first settings reply, then follows two events of the settings
 * popup. One names the displayed level and moves the marker there, even if that level is locked.
 * The other names a newly chosen level and shrinks the rest. Looking at a locked level therefore
 * moves the marker but leaves the chosen level's icon enlarged.
 */
#include "progression/difficulty/DifficultySelectorUI.h"

#include "progression/difficulty/DifficultySelectorButtonUI.h"
#include "progression/difficulty/DifficultySettingsUI.h"

namespace Velquor {
namespace {

constexpr float TAB_ANIMATION_DURATION = 0.2f;

}  // namespace

VQ_REGISTER(DifficultySelectorUI);

void DifficultySelectorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttons, selectedTab, selectedTabMask);
}

void DifficultySelectorUI::Created() {
    Listen(DifficultySettingsUI::OnDifficultySettingsLoaded, &DifficultySelectorUI::UpdateVisualSelectionFromSettings);
    Listen(DifficultySettingsUI::OnDifficultySettingsTabSelected,
           [this](int level) { SetVisibleSelection(level, true); });
    Listen(DifficultySettingsUI::OnDifficultyChangedLocally, &DifficultySelectorUI::VisuallyDeselectButtons);
}

// The reply is taken by value because it is read again after the frame's wait.
Task<> DifficultySelectorUI::UpdateVisualSelectionFromSettings(DifficultyLevelResponseDto settings) {
    if (std::exchange(_hasInitialized, true)) co_return;
    for (int level = 0; level < std::ssize(buttons); ++level) {
        DifficultySelectorButtonUI& button = *buttons[level];
        button.Initialize(level);
        button.SetLocked(level > settings.HighestUnlockedDifficulty);
        // Only the first locked level shows stars. If the highest unlocked level is 2, levels 0 to
        // 2 are open, 3 shows its progress and those above are just locked.
        if (level == settings.HighestUnlockedDifficulty + 1) {
            button.ShowUnlockProgress(settings.StarsEarnedTowardsNextUnlock, settings.StarsRequiredForNextUnlock);
        } else {
            button.HideUnlockProgress();
        }
    }
    // The buttons' positions are read below, so the layout gets a frame to place them first.
    co_await NextFrame();
    SetVisibleSelection(settings.DifficultyLevel, false);
}

void DifficultySelectorUI::SetVisibleSelection(int level, bool animate) {
    if (level < 0 || level >= std::ssize(buttons)) return;
    buttons[level]->SetSelected(true, animate);
    const float x = buttons[level]->Self()->LocalX();
    // Without this, an earlier move still under way would pull the marker towards its old target.
    _markerMove.Kill();
    if (!animate) {
        selectedTab->SetLocalX(x);
        selectedTabMask->SetLocalX(x);
        return;
    }
    _markerMove = NewSequence()
                      .Join(Animate(selectedTab, Prop::LocalX, x, TAB_ANIMATION_DURATION))
                      .Join(Animate(selectedTabMask, Prop::LocalX, x, TAB_ANIMATION_DURATION));
}

void DifficultySelectorUI::VisuallyDeselectButtons(int exceptLevel) {
    for (int level = 0; level < std::ssize(buttons); ++level) {
        if (level != exceptLevel) buttons[level]->SetSelected(false, true);
    }
}

}  // namespace Velquor
