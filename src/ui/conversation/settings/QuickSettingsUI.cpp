/*
 * Runs the quick settings popup: opening and closing it, leaving the intro or conversation, and
 * recalibrating height in VR. The menu action, the background, the close button and `Exit` all
 * lead to `ShowMenu` or `HideMenu`, which use `_isShown` to ignore repeated calls. That keeps the
 * show and hide events, the analytics and the audio overlay in matching pairs. The overlay alone
 * can end sooner, when an audio setting is changed.
 */
#include "ui/conversation/settings/QuickSettingsUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/VrManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/input/InputActions.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr const char* MISSING_TEXT = "MenuUI could not find required components";

}  // namespace

VQ_REGISTER(QuickSettingsUI);

void QuickSettingsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, exitButton, closeButton, playerControls);
    VQ_FIELDS(fields, recalibrateHeightButton);
    fields.SetMissingText(MISSING_TEXT);
}

void QuickSettingsUI::Created() {
    _popupUI = Find<PopupUI>();
    // The popup is searched for rather than declared in `Describe`, so its absence has to be
    // caught here.
    if (!_popupUI) throw std::runtime_error(MISSING_TEXT);
    const Ref<InputAction> openMenu = playerControls->FindAction("Default", "Open Menu");
    if (!openMenu) throw std::runtime_error("MenuUI could not find action 'Open Menu' in action map");

    openMenu->SetEnabled(true);
    // The same action opens and closes the menu, depending on `_isShown`.
    Listen(openMenu->OnPerformed, [this] { _isShown ? HideMenu() : ShowMenu(); });
    Listen(_popupUI->OnBackgroundClicked, &QuickSettingsUI::HideMenu);
    Listen(closeButton->OnButtonClicked, &QuickSettingsUI::HideMenu);
    Listen(exitButton->OnClick, &QuickSettingsUI::Exit);
    if (recalibrateHeightButton) Listen(recalibrateHeightButton->OnClick, &QuickSettingsUI::RecalibrateHeight);
    // Changing an audio setting with the menu open ends the overlay mix early, and it stays off
    // until the menu is next opened.
    Listen(AudioManager::OnSettingEnabledChanged, &QuickSettingsUI::EndOverlayMix);
    Listen(AudioManager::OnSettingVolumeChanged, &QuickSettingsUI::EndOverlayMix);
}

void QuickSettingsUI::ShowMenu() {
    if (_isShown) return;
    // Raised before the popup is shown, so `IntroQuickSettingsButtonUI` is already blocking clicks
    // when it appears.
    OnShowQuickSettings.Raise();
    _popupUI->Show();
    _isShown = true;
    GameManager::Instance->AnalyticsManager->TriggerVornQuickSettingsOpened();
    GameManager::Instance->AudioManager->SetSessionHasOverlay(true);
}

void QuickSettingsUI::HideMenu() {
    if (!_isShown) return;
    OnHideQuickSettings.Raise();
    _popupUI->Hide();
    GameManager::Instance->AnalyticsManager->TriggerVornQuickSettingsClosed();
    // Has to run before `_isShown` is cleared, because `EndOverlayMix` does nothing once the menu
    // counts as closed; the session would then keep its overlay.
    EndOverlayMix();
    _isShown = false;
}

void QuickSettingsUI::EndOverlayMix() {
    const Ref<GameManager> game = GameManager::Instance;
    // The audio events also arrive while the menu is closed, when there is no overlay of this menu
    // to end. Ending it twice during one opening just sets false again.
    if (_isShown && game && game->AudioManager) game->AudioManager->SetSessionHasOverlay(false);
}

void QuickSettingsUI::Exit() {
    // Closed first, so the hide event, analytics and overlay are settled before the state or
    // conversation is left.
    HideMenu();
    const GameManager& game = *GameManager::Instance;
    // The intro states come first, and a conversation is considered only when neither is current.
    // With no active conversation either, just the menu closes.
    if (const Ref<IntroStateOne> first = game.CurrentState.As<IntroStateOne>()) {
        first->HandleExitButtonClicked();
    } else if (const Ref<IntroStateTwo> second = game.CurrentState.As<IntroStateTwo>()) {
        second->HandleExitButtonClicked();
    } else if (const Ref<ConversationController> conversation = game.ConversationManager->ActiveConversation) {
        conversation->ExitConversation();
    }
}

void QuickSettingsUI::RecalibrateHeight() {
    // The button is optional and may be present outside VR, where a press does nothing.
    if (!MultiplatformManager::IsVR()) return;
    GameManager::Instance->VrManager->MeasurePlayerHeight();
    GameManager::Instance->VrManager->AdjustOffsetToReachTargetPlayerHeight();
}

}  // namespace Velquor
