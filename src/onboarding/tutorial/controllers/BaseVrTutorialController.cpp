/*
 * Shows hand-specific drawings only for the dominant hand and swaps them when that hand changes.
 * Visuals of other kinds are shown regardless of the hand.
 */
#include "onboarding/tutorial/controllers/BaseVrTutorialController.h"

#include "app/GameManager.h"
#include "onboarding/tutorial/hints/TutorialVrControlsHintUI.h"

namespace Velquor {

void BaseVrTutorialController::OnAwake() {
    Listen(VrManager::OnDominantHandChanged, &BaseVrTutorialController::HandleDominantHandChanged);
}

void BaseVrTutorialController::Show(bool playSound) {
    VrManager& vr = *GameManager::Instance->VrManager;
    const std::vector<Ref<TutorialHintUI>> visuals = GetTutorialUIs();
    for (const Ref<TutorialHintUI>& visual : visuals) {
        const auto drawing = visual.As<TutorialVrControlsHintUI>();
        if (!drawing || drawing->GetHand() == vr.DominantHand) visual->Show(playSound);
    }
    // One pulse for the whole call, and none if nothing is registered.
    if (!visuals.empty()) vr.TriggerHapticsVrControlsTutorial();
    isShown = true;
}

void BaseVrTutorialController::HandleDominantHandChanged(VrManager::Hand newDominantHand) {
    // A hidden hint needs no update, because `Show` reads the dominant hand itself.
    if (!isShown) return;
    for (const Ref<TutorialHintUI>& visual : GetTutorialUIs()) {
        const auto drawing = visual.As<TutorialVrControlsHintUI>();
        // Other visuals stay as they are, since they do not depend on the hand.
        if (drawing) drawing->GetHand() == newDominantHand ? drawing->Show(true) : drawing->Hide();
    }
}

}  // namespace Velquor
