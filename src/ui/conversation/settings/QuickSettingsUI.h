#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Button;
class ButtonUI;
class InputActions;
class PopupUI;

/// The popup with the sound settings and the way out of a conversation or of the intro. The menu key toggles it.
/// Template: conversation/hud/QuickSettings.
class QuickSettingsUI : public Component {
public:
    Event<> OnShowQuickSettings;
    Event<> OnHideQuickSettings;

    void ShowMenu();
    void HideMenu();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Destroyed() override { EndOverlayMix(); }

    /// While the learner sets a volume, they should hear it as it will be.
    void EndOverlayMix();
    void Exit();
    void RecalibrateHeight();

    Ref<Button> recalibrateHeightButton;
    Ref<Button> exitButton;
    Ref<ButtonUI> closeButton;
    Ref<InputActions> playerControls;

    Ref<PopupUI> _popupUI;
    bool _isShown = false;
};

}  // namespace Velquor
