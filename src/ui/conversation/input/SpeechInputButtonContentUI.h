#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioVisualizationCircleUI;
class CanvasGroup;
class Image;
class TextField;

/// One face of the talk button: an icon that fills with the voice's loudness, and perhaps the time recorded.
class SpeechInputButtonContentUI : public Component {
public:
    void Show();
    void Hide();
    void ShowInstant() { SetShownInstant(true); }
    void HideInstant() { SetShownInstant(false); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void SetShownInstant(bool shown);
    void EmptyIcon();
    void HandleLoudnessFractionChanged(float fraction, float sampleTime);

    Ref<AudioVisualizationCircleUI> audioVisualizationCircleUI;
    Ref<Image> fillIcon;
    Ref<CanvasGroup> alphaGroup;
    Ref<TextField> timeText;

    double _inputStartedAt = 0;
    Tween _fade;
    Tween _fill;
    bool _isShown = false;
};

}  // namespace Velquor
