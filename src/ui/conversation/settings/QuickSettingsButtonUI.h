#pragma once

#include "ui/conversation/buttons/HudButton.h"

namespace Velquor {

class QuickSettingsUI;

/// Opens the quick settings during a conversation.
class QuickSettingsButtonUI : public HudButton {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleClick() override;

    Ref<QuickSettingsUI> quickSettingsUI;
};

}  // namespace Velquor
