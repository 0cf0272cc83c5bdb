#pragma once

#include "onboarding/intro/IntroConfiguration.h"

namespace Velquor {

class CanvasGroup;
class ImageFromUrlEnv;
class TextField;
class TextLocalizationFixer;

/// The learner's plan in the intro's second half: their motivation and ambition, and then a graph of where that leads.
class IntroFloatingDisplayUI : public Component {
public:
    /// Fills in earlier answers. The panel comes up with the first new answer, or with the graph.
    void Initialize(const StartIntroResponseDto& startIntroDto, const std::string& targetLngTranslated);

private:
    struct Choice {
        Ref<CanvasGroup> alphaGroup;
        Ref<TextLocalizationFixer> text;
        Ref<ImageFromUrlEnv> emojiImage;

        void Describe(Fields& fields);
        explicit operator bool() const { return alphaGroup && text && emojiImage; }
        void Show(std::string name, const std::string& emojiKey) const;
    };

    void Describe(Fields& fields) override;
    void Created() override;

    /// Both are false for an answer that has no option.
    bool ApplyMotivation(LearningMotivation value);
    bool ApplyAmbition(LearningAmbition value);
    void HandleMotivationConfirmed(LearningMotivation value);
    void HandleAmbitionConfirmed(LearningAmbition value);
    Task<> HandleGraphRequested();

    void CrossFade(Ref<CanvasGroup> from, Ref<CanvasGroup> to, float fadeInSeconds);
    void Show();
    void Hide();

    Ref<IntroConfiguration> introConfiguration;
    Ref<TextLocalizationFixer> titleText;
    Ref<CanvasGroup> overallAlphaGroup;
    Ref<CanvasGroup> loadingSpinnerAlphaGroup;
    Ref<CanvasGroup> containerAlphaGroup;
    Choice motivation;
    Choice ambition;
    Ref<CanvasGroup> ambitionEmptyIndicatorAlphaGroup;
    Ref<CanvasGroup> graphAlphaGroup;
    Ref<ImageFromUrlEnv> graphImage;
    Ref<TextField> formulaText;

    std::optional<IntroConfiguration::AmbitionOption> _ambitionOption;
    bool _isShown = false;
};

}  // namespace Velquor
