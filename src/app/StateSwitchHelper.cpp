/*
 * Fetches what a state needs from the backend and then enters that state. All three entry points
 * wait for the reply, check that it names a target language, set that language and hand the reply
 * to the state before switching. Failures come back as a result that tells the caller whether it
 * still has to find a way on.
 */
#include "app/StateSwitchHelper.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/VrManager.h"
#include "backend/NetworkManager.h"
#include "conversation/SuspensionNotice.h"
#include "conversation/session/SessionState.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "services/localization/LocalizationManager.h"

namespace Velquor::StateSwitchHelper {
namespace {

StateSwitchResult FailForMissingLanguage(std::string_view operation) {
    Log::Error("{}: the reply names no target language", operation);
    return StateSwitchResult::CreateFailure();
}

// Initialize has to come before the switch, because SwitchToState calls OnEnterState at once and
// the state needs the reply by then.
template <class State, class Reply>
StateSwitchResult Enter(Ref<GameManager> context, Ref<State> state, const Reply& reply) {
    state->Initialize(reply);
    context->SwitchToState(state);
    return StateSwitchResult::CreateSuccess();
}

// A login that has taken over counts as success, so that the caller leaves the screen alone. A
// suspended learner first sees the notice, and the caller gets the failure once that has finished.
// The parameters are values because they must outlive the wait.
Task<StateSwitchResult> HandleSessionFailure(ResponseStatus response, std::string operation) {
    if (AuthHelper::HasLoginTakenOver(response)) co_return StateSwitchResult::CreateSuccess();
    if (SuspensionNotice::IsDue(response)) {
        co_await SuspensionNotice::Show(operation + ": User temporarily suspended", "Session");
    }
    co_return StateSwitchResult::CreateFailure();
}

template <class Reply>
Task<StateSwitchResult> EnterSession(Ref<GameManager> context, NetworkCall<Reply> call, float delayBySeconds,
                                     std::string operation) {
    // The delay is a minimum and not an addition: with a delay of 1 second, a reply after 0.4
    // seconds is held until 1, and one after 3 seconds is not held back.
    const auto response = co_await WithMinimumDelay(call.Start(), delayBySeconds);
    if (response.HasError()) co_return co_await HandleSessionFailure(response, operation);

    // The reference stays valid over the wait below, as the response lives in this coroutine until
    // it ends.
    const std::string& language = response.Body.Session.Language.ShortName;
    if (language.empty()) co_return FailForMissingLanguage(operation);
    context->VrManager->MeasurePlayerHeight();
    // Awaited, so that the session state is entered with its target language in place.
    co_await context->LocalizationManager->SetTargetLanguage(language);
    co_return Enter(context, context->SessionState, response.Body);
}

}  // namespace

Task<StateSwitchResult> StartIntro(Ref<GameManager> context, IntroType type, int cityId, float delayBySeconds) {
    const auto call = context->NetworkManager->StartIntro({.IntroType = type, .CityId = cityId});
    const auto response = co_await WithMinimumDelay(call.Start(), delayBySeconds);
    // Unlike the session calls, this one shows no suspension notice. Success is true here just
    // when the login screen is taking over.
    if (response.HasError()) co_return {.Success = AuthHelper::HasLoginTakenOver(response)};

    const auto& language = response.Body.Profile.SelectedTargetLanguage;
    if (!language) co_return FailForMissingLanguage("StartIntro");
    co_await context->LocalizationManager->SetTargetLanguage(language->ShortName);
    // With the city cleared, InitState finds none selected at the next start and asks the backend
    // for an active intro instead of opening the city home.
    context->PreferencesManager->ClearSelectedCityId();
    context->PreferencesManager->ClearSelectedCityName();
    context->PreferencesManager->ClearSelectedCityKey();

    if (type == IntroType::Part1) co_return Enter(context, context->IntroStateOne, response.Body);
    if (type == IntroType::Part2) co_return Enter(context, context->IntroStateTwo, response.Body);
    // A type other than the two parts has no state to enter, so the caller has to recover.
    co_return StateSwitchResult::CreateFailure();
}

// This and ContinueSession differ in the backend call and in the operation name, which goes into
// the log and the suspension notice. The shared work is in EnterSession.
Task<StateSwitchResult> StartSession(Ref<GameManager> context, StartSessionV2Dto startSessionDto,
                                     float delayBySeconds) {
    return EnterSession(context, context->NetworkManager->StartSession(startSessionDto), delayBySeconds,
                        "StartSession");
}

Task<StateSwitchResult> ContinueSession(Ref<GameManager> context, ContinueSessionDto continueSessionDto,
                                        float delayBySeconds) {
    return EnterSession(context, context->NetworkManager->ContinueSession(continueSessionDto), delayBySeconds,
                        "ContinueSession");
}

}  // namespace Velquor::StateSwitchHelper
