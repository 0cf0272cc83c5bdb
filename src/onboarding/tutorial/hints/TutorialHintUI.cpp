/*
 * Groups several cues into one visual that is shown and hidden as a whole. It registers itself
 * with the hints manager under its type and unregisters when destroyed.
 */
#include "onboarding/tutorial/hints/TutorialHintUI.h"

#include "app/GameManager.h"
#include "onboarding/tutorial/BaseTutorialHint.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(TutorialHintUI);

void TutorialHintUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, hintComponents);
    VQ_FIELDS(fields, tutorialType);
    fields.SetMissingText("TutorialHintUI is needs at least one hint component to work");
}

void TutorialHintUI::FirstFrame() {
    // The game manager can be absent, and then the visual stays unregistered.
    if (GameManager::Instance) GameManager::Instance->TutorialHintsManager->RegisterTutorialUI(tutorialType, this);
}

void TutorialHintUI::Destroyed() {
    if (GameManager::Instance) GameManager::Instance->TutorialHintsManager->UnregisterTutorialUI(tutorialType, this);
}

void TutorialHintUI::Show(bool playSound) {
    // A second Show returns here, so neither the cues nor the sound start again.
    if (std::exchange(isShown, true)) return;
    for (const Ref<BaseTutorialHint>& cue : hintComponents) cue->Show();
    if (playSound) GameManager::Instance->AudioManager->PlayHint();
}

void TutorialHintUI::Hide() {
    if (!std::exchange(isShown, false)) return;
    for (const Ref<BaseTutorialHint>& cue : hintComponents) cue->Hide();
}

}  // namespace Velquor
