#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class LoadingContentUI;
class TextLocalizationFixer;

/// The panel with the coach's comment on what the learner said. It starts hidden.
class CoachFeedbackUI : public Component {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetText(std::string text);
    void SetLoading(bool isLoading);
    void PlayCoachHintAudio();
    Ref<Object> GetContainerRectTransform() const { return containerRectTransform; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Object> containerRectTransform;
    Ref<TextLocalizationFixer> coachText;
    Ref<LoadingContentUI> loadingContentUI;

    Tween _fade;
    bool _isShown = false;
};

}  // namespace Velquor
