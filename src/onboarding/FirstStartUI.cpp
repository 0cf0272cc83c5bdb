/*
 * Fades the logo, the buttons and the loading panel in and out in answer to static events,
 * starting from a disabled canvas. The button panel also closes the circle: its clicks call into
 * `FirstStartState`, whose events then move the panels. The loading panel has to bridge the change
 * to city selection, so it listens to the events of both states.
 */
#include "onboarding/FirstStartUI.h"

#include "cityhome/globe/SelectCityState.h"
#include "engine/ui/Canvas.h"
#include "onboarding/FirstStartState.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float LOADING_GRACE_SECONDS = 0.25f;

/// The screens start hidden; their fades show them.
Ref<FadeUI> HideScreen(const Component& screen) {
    screen.Require<Canvas>()->SetEnabled(false);
    return screen.Require<FadeUI>();
}

}  // namespace

VQ_REGISTER(FirstStartLogoUI);
VQ_REGISTER(FirstStartButtonsUI);
VQ_REGISTER(FirstStartLoadingUI);

void FirstStartLogoUI::Created() {
    const Ref<FadeUI> fade = HideScreen(*this);
    Listen(FirstStartState::OnStateStarted, [fade] { fade->AnimateIn(); });
    Listen(FirstStartState::OnStateEnded, [fade] { fade->AnimateOut(); });
}

void FirstStartButtonsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, buttonGetStarted, buttonLogin);
    fields.SetMissingText("FirstStartButtonsUI is missing required components");
}

void FirstStartButtonsUI::Created() {
    const Ref<FadeUI> fade = HideScreen(*this);
    Listen(FirstStartState::OnStateStarted, [fade] { fade->AnimateIn(); });
    // Success brings no fade-in here: `OnAuthComplete` is followed by a change of state, and only
    // a failure gives the buttons back.
    Listen(FirstStartState::OnAuthStart, [fade] { fade->AnimateOut(); });
    Listen(FirstStartState::OnAuthFailed, [fade] { fade->AnimateIn(); });
    Listen(FirstStartState::OnStateEnded, [fade] { fade->AnimateOut(); });
    Listen(buttonGetStarted->OnButtonClicked,
           [] { GameManager::Instance->FirstStartState->HandleGetStartedClicked(); });
    Listen(buttonLogin->OnButtonClicked, [] { GameManager::Instance->FirstStartState->HandleLoginClicked(); });
}

void FirstStartLoadingUI::Created() {
    _fadeUI = HideScreen(*this);
    Listen(FirstStartState::OnStateStarted, &FirstStartLoadingUI::Hide);
    Listen(FirstStartState::OnAuthStart, &FirstStartLoadingUI::Show);
    Listen(FirstStartState::OnAuthComplete, &FirstStartLoadingUI::HideSoon);
    Listen(FirstStartState::OnAuthFailed, &FirstStartLoadingUI::HideSoon);
    Listen(SelectCityState::OnLoadCitiesStarted, &FirstStartLoadingUI::Show);
    Listen(SelectCityState::OnLoadCitiesComplete, &FirstStartLoadingUI::Hide);
}

void FirstStartLoadingUI::Show() {
    // A fade-out still pending from `HideSoon` would otherwise take the panel away again shortly
    // after this.
    _fadeOutSequence.Kill();
    _fadeUI->AnimateIn();
}

void FirstStartLoadingUI::Hide() {
    _fadeOutSequence.Kill();
    _fadeUI->AnimateOut();
}

// Puts the fade-out off so that a load that follows can cancel it. If `OnLoadCitiesStarted` comes
// 0.1 s after `OnAuthComplete`, `Show` kills the waiting tween and the panel stays up; if nothing
// comes, it fades after 0.25 s.
void FirstStartLoadingUI::HideSoon() {
    _fadeOutSequence.Kill();
    _fadeOutSequence = After(LOADING_GRACE_SECONDS, [this] { _fadeUI->AnimateOut(); });
}

}  // namespace Velquor
