#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;

/// Asks for the streak page.
class OpenStreakPageButtonUI : public Component {
public:
    static inline Event<> OnOpenStreakPageClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> buttonUI;
};

}  // namespace Velquor
