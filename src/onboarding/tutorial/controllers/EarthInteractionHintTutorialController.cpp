#include "onboarding/tutorial/controllers/EarthInteractionHintTutorialController.h"

#include "cityhome/globe/EarthController.h"
#include "cityhome/globe/SelectCityState.h"

namespace Velquor {

void EarthInteractionHintTutorialController::OnAwake() {
    const auto stopWaiting = [this] {
        _waiting.Clear();
        if (isShown) Hide();
    };
    Listen(SelectCityState::OnLoadCitiesComplete, [this] { _waiting.Start(); });
    Listen(EarthController::OnPlayerInteraction, stopWaiting);
    // Otherwise the hint would come over the start screen, and count as shown at the next visit.
    Listen(SelectCityState::OnStateEnded, stopWaiting);
}

void EarthInteractionHintTutorialController::OnUpdate() {
    if (!isShown && _waiting.HasReached(SHOW_AFTER_NO_INTERACTION_FOR)) Show(true);
}

}  // namespace Velquor
