/*
 * Asks the overlays manager for the trigger's tutorial, after an optional wait.
 */
#include "onboarding/tutorial/overlay/BaseTutorialTrigger.h"

#include "app/GameManager.h"
#include "onboarding/tutorial/TutorialOverlaysManager.h"

namespace Velquor {

Task<> BaseTutorialTrigger::TriggerTutorial(float delay) {
    // Zero or a negative delay skips the wait.
    if (delay > 0) co_await Seconds(delay);
    GameManager::Instance->TutorialOverlaysManager->TriggerTutorial(GetTutorialKey());
}

}  // namespace Velquor
