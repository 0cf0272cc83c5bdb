#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class QuickSettingsUI;

/// Opens the quick settings during the intro. Template: conversation/hud/IntroQuickSettings.
class IntroQuickSettingsButtonUI : public Component {
public:
    /// While the settings are open and shortly after, so that the click that closes them does not move the intro on.
    bool IsBlockingAnywhereClicks() const { return _blockAnywhereClicks; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> HandleQuickSettingsHidden();

    Ref<QuickSettingsUI> quickSettingsUI;
    Ref<ButtonUI> button;

    bool _blockAnywhereClicks = false;
    bool _quickSettingsAreVisible = false;
    /// How often the settings have opened, so that a wait after closing knows whether they opened again meanwhile.
    int _openings = 0;
};

}  // namespace Velquor
