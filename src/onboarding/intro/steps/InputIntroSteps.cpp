/*
 * Passes an answer to the controller, or for notifications to the permission request, and then
 * ends the step. The skill and motivation steps also let a few frames go by before they end.
 */
#include "onboarding/intro/steps/InputIntroSteps.h"

#include "app/GameManager.h"
#include "onboarding/intro/IntroController.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"

namespace Velquor {
namespace {

/// Long enough for the confirming tap, which is also a click anywhere, to pass before the next line begins.
constexpr int TAP_PASSING_FRAMES = 6;

}  // namespace

Task<> InputNameIntroStep::Accept(std::string name) {
    _controller->SetPlayerName(name);
    EndStep();
    // Nothing is awaited here, so the co_return is what makes this function a coroutine.
    co_return;
}

Task<> InputLanguageSkillIntroStep::Accept(SkillSelfAssessment skill) {
    // The skill is stored after the wait, unlike the motivation, which is stored before it.
    co_await Frames(TAP_PASSING_FRAMES);
    _controller->SetInitialLanguageSkill(skill);
    EndStep();
}

Task<> InputInterestsIntroStep::Accept(Interests interests) {
    _controller->SetInterests(interests);
    EndStep();
    co_return;
}

Task<> InputLanguageMotivationIntroStep::Accept(LearningMotivation motivation) {
    _controller->SetLanguageMotivation(motivation);
    co_await Frames(TAP_PASSING_FRAMES);
    EndStep();
}

Task<> InputLanguageAmbitionIntroStep::Accept(LearningAmbition ambition) {
    _controller->SetLanguageAmbition(ambition);
    EndStep();
    co_return;
}

Task<> AskForNotificationPermissionStep::Accept(bool requested) {
    const Ref<GameManager> game = GameManager::Instance;
    if (requested) {
        game->AnalyticsManager->TriggerNotificationsAllowed();
        // The next step waits until the request has finished, whereas declining goes on at once.
        co_await game->NotificationManager->RequestNotificationPermission();
    } else {
        game->AnalyticsManager->TriggerNotificationsMaybeLater();
    }
    EndStep();
}

}  // namespace Velquor
