#pragma once

#include "engine/Engine.h"
#include "ui/conversation/indicators/LoudnessWindow.h"

namespace Velquor {

class CanvasGroup;

/// Sends rings out of the talk button, wider and more often the louder the learner speaks.
class AudioVisualizationCircleUI : public Component {
public:
    /// The loudness from 0 to 1, and the seconds until the next report.
    Event<float, float> OnLoudnessFractionChanged;

    void Show();
    void Hide();
    /// Ignored while hidden.
    void HandleLoudnessAnalyzed(float loudness, float averageLoudness);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void FadeTo(float alpha);
    void SendRing(float fraction);

    Ref<Object> audioVisualizationRingTemplate;
    Ref<CanvasGroup> audioVisualizationCanvasGroup;
    float audioVisualizationFadeDuration = 0.8f;
    float audioVisualizationMinScale = 1;
    float audioVisualizationMaxScale = 1.5f;
    float audioVisualizationSampleTime = 0.4f;
    float audioVisualizationRingCloseToAverageInterval = 0.8f;

    LoudnessWindow _window;
    double _nextQuietRingAt = 0;
    Tween _fade;
    bool _isShown = false;
};

}  // namespace Velquor
