#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// Asks for the profile update popup when the button on its object is clicked. There may be any number of them.
class OpenProfileUpdateButtonUI : public Component {
public:
    static inline Event<> OnOpenProfileUpdateClicked;

private:
    void Created() override;

    Ref<ButtonUI> _buttonUI;
};

}  // namespace Velquor
