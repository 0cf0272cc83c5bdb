/*
 * Looks up a tutorial by key, starts its first step on a screen that is created on first use, and
 * ties the game's speed to that screen. Time slows once a step has started and recovers when the
 * screen reports that it is hidden.
 */
#include "onboarding/tutorial/TutorialOverlaysManager.h"

#include "onboarding/tutorial/overlay/TutorialOverlayUI2D.h"

namespace Velquor {

namespace {

constexpr float SLOW_TIME_SCALE = 0.1f;
constexpr float TIME_SCALE_CHANGE_SECONDS = 0.6f;

}  // namespace

VQ_REGISTER(TutorialOverlaysManager);

void TutorialOverlaysManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, tutorial2DUITemplate);
    VQ_FIELDS(fields, tutorials);
}

void TutorialOverlaysManager::TriggerTutorial(const std::string& tutorialKey) {
    const auto tutorial = std::ranges::find(tutorials, tutorialKey, &Tutorial::tutorialKey);
    if (tutorial == tutorials.end()) return Log::Warning("Tutorial with key {} not found.", tutorialKey);
    if (tutorial->tutorialSteps.empty()) return Log::Warning("Tutorial with key {} has no steps.", tutorialKey);

    if (!_tutorialUI) CreateScreen();
    // `emplace` destroys the previous step before the new one starts. If `Start` returns false,
    // the speed stays as it was.
    if (_currentStep.emplace(tutorial->tutorialSteps.front()).Start(*_tutorialUI)) ToggleSlowMotion(true);
}

void TutorialOverlaysManager::CreateScreen() {
    const Ref<TutorialOverlayUI2D> screen = Instantiate(tutorial2DUITemplate)->FindInChildren<TutorialOverlayUI2D>();
    if (!screen)
        throw std::runtime_error(
            "TutorialOverlayManager could not find TutorialOverlayUI2D component on tutorial2DUITemplate");
    Listen(screen->OnHidden, [this] { ToggleSlowMotion(false); });
    // Stored only after the check, so a failed attempt is not mistaken for a ready screen.
    _tutorialUI = screen;
}

void TutorialOverlaysManager::ToggleSlowMotion(bool slow) {
    // Otherwise an unfinished change would go on writing the time scale against the new one.
    _timeScaleTween.Kill();
    _timeScaleTween = AnimateTimeScale(slow ? SLOW_TIME_SCALE : 1, TIME_SCALE_CHANGE_SECONDS)
                          .SetEase(slow ? Ease::OutCubic : Ease::InCubic);
}

}  // namespace Velquor
