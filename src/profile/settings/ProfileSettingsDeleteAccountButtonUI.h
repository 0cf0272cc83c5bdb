#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// Asks for the dialog that deletes the account.
class ProfileSettingsDeleteAccountButtonUI : public Component {
public:
    static inline Event<> OnDeleteAccountButtonClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> button;
};

}  // namespace Velquor
