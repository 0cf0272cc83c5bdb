#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class Slider;

/// A switch and a volume slider for one kind of sound. While it is off the slider shows 0 and the volume is kept;
/// dragging to 0 switches it off, and dragging away from 0 switches it on.
class SettingAudioUI : public Component {
public:
    /// The managers' operations for one kind of sound.
    struct Channel;

protected:
    explicit SettingAudioUI(const Channel& channel) : _channel(channel) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateOffIndicator(); }

    bool IsOn() const;
    void SetOn(bool on);
    float GetVolume() const;
    void SetVolume(float volume);

    void HandleSliderValueChanged(float volume);
    void UpdateOffIndicator();

    Ref<Object> offIndicator;
    Ref<ButtonUI> button;
    Ref<Slider> slider;

    const Channel& _channel;
};

class SettingAudioMusicUI : public SettingAudioUI {
public:
    SettingAudioMusicUI();
};

class SettingAudioSfxUI : public SettingAudioUI {
public:
    SettingAudioSfxUI();
};

class SettingAudioAmbienceUI : public SettingAudioUI {
public:
    SettingAudioAmbienceUI();
};

}  // namespace Velquor
