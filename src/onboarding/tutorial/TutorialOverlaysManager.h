#pragma once

#include "onboarding/tutorial/overlay/TutorialOverlayStep.h"

namespace Velquor {

/// Points the learner at one element of the screen, and slows the game down until they have read why.
class TutorialOverlaysManager : public Component {
public:
    struct Tutorial {
        std::string tutorialKey;
        /// Only the first is shown.
        std::vector<Ref<TutorialOverlayData>> tutorialSteps;

        void Describe(Fields& fields) { VQ_FIELDS(fields, tutorialKey, tutorialSteps); }
    };

    void TriggerTutorial(const std::string& tutorialKey);

private:
    void Describe(Fields& fields) override;

    void CreateScreen();
    void ToggleSlowMotion(bool slow);

    std::vector<Tutorial> tutorials;
    Ref<Object> tutorial2DUITemplate;

    std::optional<TutorialOverlayStep> _currentStep;
    Ref<ITutorialOverlayUI> _tutorialUI;
    Tween _timeScaleTween;
};

}  // namespace Velquor
