#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class Graphic;
class Icon;
class Image;

/// The small button at the recognised speech. It spins during the analysis. When there is feedback it lights up, and
/// counts down the time in which that can be opened.
class SpeechAnalysisIndicatorUI : public Component {
public:
    void Show();
    void IndicateNoFeedback();
    /// Takes a real time.
    void IndicateFeedback(double animateButtonUntil);
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetColors(bool highlighted);
    void RevealIcon(const std::string& glyph, float spinnerSeconds, float iconSeconds);
    void Expire();
    void Swing();

    Ref<CanvasGroup> canvasGroupContainer;
    Ref<CanvasGroup> canvasGroupFeedbackButton;
    Ref<Object> containerButton;
    Ref<Image> buttonProgressBar;
    Ref<Graphic> buttonBackground;
    Ref<Graphic> buttonText;
    Ref<Icon> buttonIcon;
    Ref<Graphic> buttonLoadingSpinner;
    Ref<CanvasGroup> buttonLoadingCanvasGroup;
    Ref<CanvasGroup> buttonIconCanvasGroup;
    std::string iconNoFeedback;
    std::string iconFeedback;
    Color buttonColorDefault, buttonColorHighlighted;
    Color buttonColorTextDefault, buttonColorTextHighlighted;
    Color iconColorDefault, iconColorHighlighted;

    Tween _fade;
    Sequence _transition;
    Sequence _swing;
    Tween _countdown;
};

}  // namespace Velquor
