#pragma once

#include "onboarding/intro/screens/IntroPanelUI.h"

namespace Velquor {

/// Shows while the robot waits for a click.
class ClickToContinueHint2D : public IntroPanelUI {
private:
    void Created() override;
};

}  // namespace Velquor
