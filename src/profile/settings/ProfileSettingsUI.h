#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class LoadingContentUI;
class PopupUI;
class TextField;

/// The city home's settings popup: a scrolling frame for the setting widgets, opened by any
/// `OpenProfileSettingsButtonUI`.
class ProfileSettingsUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void OnLogoutButtonClicked();

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> scrollContent;

    Ref<PopupUI> _popupUI;
    bool _isShown = false;
};

/// Opens the settings popup.
class OpenProfileSettingsButtonUI : public Component {
public:
    static inline Event<> OnOpenProfileSettingsClicked;

private:
    void Created() override;
};

/// Shows "Profile ID" and the learner's public id, from each city-home overview.
class ProfileSettingsDisplayIdLabel : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<TextField> text;
};

}  // namespace Velquor
