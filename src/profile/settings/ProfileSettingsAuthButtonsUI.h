#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// Sign-in for a guest, sign-out for a signed-in account: exactly one of the two shows.
class ProfileSettingsAuthButtonsUI : public Component {
public:
    static inline Event<> OnLoginButtonClicked;
    static inline Event<> OnLogoutButtonClicked;

    void UpdateAuthButtonsBasedOnState();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateAuthButtonsBasedOnState(); }

    Ref<ButtonUI> loginButton;
    Ref<ButtonUI> logoutButton;
};

}  // namespace Velquor
