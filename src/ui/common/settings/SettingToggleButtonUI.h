#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Makes the `ButtonUI` on its object switch a setting on and off.
class SettingToggleButtonUI : public Component {
private:
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateIndicator(); }

    void HandleButtonClicked();
    void UpdateIndicator() { offIndicator->SetActive(!IsOn()); }

    Ref<Object> offIndicator;
};

class HapticsSettingToggleButtonUI : public SettingToggleButtonUI {
private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

class MusicSettingToggleButtonUI : public SettingToggleButtonUI {
private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

class SoundSettingToggleButtonUI : public SettingToggleButtonUI {
private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

}  // namespace Velquor
