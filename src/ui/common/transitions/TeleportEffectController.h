#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Orders a change of scene or place. It draws nothing: the fade screens and the loading screen follow its events.
/// Every scene has one, from the template ui/TeleportEffect, and starts covered.
///
///   PlayTeleportOutEffect();          before leaving
///   ShowLoadingScreenUIInstant();     on the next scene's controller, once that has loaded
///   PlayTeleportInEffect();           when its content is ready
class TeleportEffectController : public Component {
public:
    /// `Minimal` is the spinner alone.
    VQ_MEMBER_ENUM(LoadingUIType, Hidden, Minimal, Full);

    Event<> OnShowFadeScreen;
    Event<> OnShowFaceScreenInstant;
    Event<> OnHideFadeScreen;
    Event<> OnHideFadeScreenInstant;
    Event<LoadingUIType> OnShowLoadingScreenUI;
    Event<LoadingUIType> OnShowLoadingScreenUIInstant;
    Event<> OnHideLoadingScreenUI;
    Event<> OnHideLoadingScreenUIInstant;

    /// Whether the last call covered the view.
    bool IsActive() const { return _isActive; }

    /// Each of these two cancels what the one before it has yet to do.
    void PlayTeleportOutEffect(bool playSound = true, LoadingUIType loadingUIType = LoadingUIType::Full);
    void PlayTeleportInEffect(bool playSound = true, LoadingUIType loadingUIType = LoadingUIType::Full);

    void ShowFadeScreenInstant();
    void HideFadeScreenInstant();
    void ShowLoadingScreenUIInstant(LoadingUIType loadingUIType = LoadingUIType::Full);
    void HideLoadingScreenUIInstant();

private:
    void FirstFrame() override;

    Tween _pendingStep;
    bool _isActive = false;
};

}  // namespace Velquor
