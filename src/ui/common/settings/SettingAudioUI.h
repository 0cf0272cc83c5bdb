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

    /// Read from and written to the audio manager, so a change made elsewhere shows after `UpdateOffIndicator`.
    bool IsOn() const;
    void SetOn(bool on);
    float GetVolume() const;
    void SetVolume(float volume);

    /// Shows the switch and the slider as the audio manager has them. It reports nothing.
    void UpdateOffIndicator();
    /// Moves the slider to the stored volume, as a drag there would.
    void UpdateSliderValue();

    bool RunAction(std::string_view action, std::string_view value) override;

protected:
    explicit SettingAudioUI(const Channel& channel) : _channel(channel) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { UpdateOffIndicator(); }

    void HandleSliderValueChanged(float volume);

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
