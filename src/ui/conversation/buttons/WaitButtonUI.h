#pragma once

#include "ui/conversation/buttons/HudButton.h"

namespace Velquor {

/// Lets the character speak on. It is offered after a line that asks nothing.
class WaitButtonUI : public HudButton {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleClick() override;
    void HandleIdle() override;

    std::string _lastTextSpoken;
};

}  // namespace Velquor
