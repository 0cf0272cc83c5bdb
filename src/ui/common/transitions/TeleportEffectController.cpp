/*
 * Sequences a teleport as events for the fade and loading screens, together with the sound mix and
 * the camera effect. Going out asks for the cover at once and for the loading screen after a
 * delay; coming in hides the loading screen first and uncovers the view after a delay. Both delays
 * share _pendingStep, so starting one direction cancels what the other still had waiting.
 */
#include "ui/common/transitions/TeleportEffectController.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "services/audio/AudioManager.h"
#include "world/camera/CameraMobilePostProcessingController.h"

namespace Velquor {
namespace {

constexpr float LOADING_SCREEN_DELAY = 0.15f;
constexpr float LOADING_SCREEN_DELAY_VR = 0.75f;
constexpr float FADE_OUT_DELAY = 0.13f;
constexpr float BLINK_OUT_SECONDS = 0.12f;
constexpr float BLINK_IN_SECONDS = 0.8f;

AudioManager& Mix() {
    return *GameManager::Instance->AudioManager;
}

}  // namespace

VQ_REGISTER(TeleportEffectController);

void TeleportEffectController::FirstFrame() {
    // Every scene starts covered, and whatever brought it uncovers it. Without a game there is no mix to switch.
    if (GameManager::Instance) ShowFadeScreenInstant();
}

void TeleportEffectController::PlayTeleportOutEffect(bool playSound, LoadingUIType loadingUIType) {
    // A teleport in may still be waiting to uncover the view, which would then happen in the
    // middle of this one.
    _pendingStep.Kill();
    _isActive = true;
    OnShowFadeScreen.Raise();
    Mix().SetPlayerTeleporting(true);
    if (playSound) Mix().PlayTeleportOut();
    if (const auto camera = CameraMobilePostProcessingController::Current)
        camera->PlayTeleportOutEffect(BLINK_OUT_SECONDS);
    if (loadingUIType == LoadingUIType::Hidden) return;

    // With 0.15 seconds to wait, a teleport in that starts after 0.1 kills this step and the
    // loading screen does not appear.
    const float delay = MultiplatformManager::IsVR() ? LOADING_SCREEN_DELAY_VR : LOADING_SCREEN_DELAY;
    _pendingStep = After(delay, [this, loadingUIType] { OnShowLoadingScreenUI.Raise(loadingUIType); });
}

void TeleportEffectController::PlayTeleportInEffect(bool playSound, LoadingUIType loadingUIType) {
    _pendingStep.Kill();
    _isActive = false;
    if (loadingUIType != LoadingUIType::Hidden) OnHideLoadingScreenUI.Raise();
    // The sound starts before the mix leaves its teleporting state, just as the one for going out
    // starts after entering it.
    if (playSound) Mix().PlayTeleportIn();
    Mix().SetPlayerTeleporting(false);

    _pendingStep = After(FADE_OUT_DELAY, [this] {
        OnHideFadeScreen.Raise();
        if (const auto camera = CameraMobilePostProcessingController::Current)
            camera->PlayTeleportInEffect(BLINK_IN_SECONDS);
    });
}

void TeleportEffectController::ShowFadeScreenInstant() {
    OnShowFaceScreenInstant.Raise();
    _isActive = true;
    Mix().SetPlayerTeleporting(true);
}

void TeleportEffectController::HideFadeScreenInstant() {
    OnHideFadeScreenInstant.Raise();
    _isActive = false;
    Mix().SetPlayerTeleporting(false);
}

void TeleportEffectController::ShowLoadingScreenUIInstant(LoadingUIType loadingUIType) {
    OnShowLoadingScreenUIInstant.Raise(loadingUIType);
    _isActive = true;
}

void TeleportEffectController::HideLoadingScreenUIInstant() {
    OnHideLoadingScreenUIInstant.Raise();
    _isActive = false;
}

}  // namespace Velquor
