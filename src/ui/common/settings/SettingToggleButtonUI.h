#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Makes the `ButtonUI` on its object switch a setting on and off.
class SettingToggleButtonUI : public Component {
public:
    /// Read from and written to the setting's manager, so a change made elsewhere shows after `UpdateIndicator`.
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;

    void UpdateIndicator() { offIndicator->SetActive(!IsOn()); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateIndicator(); }

    void HandleButtonClicked();

    Ref<Object> offIndicator;
};

class HapticsSettingToggleButtonUI : public SettingToggleButtonUI {
public:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

class MusicSettingToggleButtonUI : public SettingToggleButtonUI {
public:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

class SoundSettingToggleButtonUI : public SettingToggleButtonUI {
public:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

}  // namespace Velquor
