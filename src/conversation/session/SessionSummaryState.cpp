/*
 * Brings a finished session to its summary and from there to the city home, a new session or the
 * next part of the introduction. `Initialize` has to come before the switch to this state, because
 * entering without a session throws. `LoadSummary` reports the end while the player is moved and
 * the view uncovered, then shows the results or leaves if the report failed. Every exit passes
 * through `BeginEnding`, where `_hasEnded` admits just the first and the loading is stopped.
 * Ratings and comments run beside this and change nothing in that order.
 */
#include "conversation/session/SessionSummaryState.h"

#include "app/StateSwitchHelper.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/VrManager.h"
#include "app/util/UnsentTexts.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/ConversationManager.h"
#include "conversation/SuspensionNotice.h"
#include "conversation/session/SessionState.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/ViewController.h"
#include "services/audio/AudioManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr float COVERED_SECONDS = 0.4f;
constexpr float UNCOVERING_SECONDS = 0.4f;
constexpr float LEAVING_SECONDS = 0.8f;
constexpr float MIN_RESTART_SECONDS = 3;

}  // namespace

void SessionSummaryState::Initialize(SessionGameDto session, CityGameDto city, int sessionDurationSeconds) {
    _session = std::move(session);
    _city = std::move(city);
    _sessionDurationSeconds = sessionDurationSeconds;
}

void SessionSummaryState::OnEnterState() {
    if (!_session) throw std::logic_error("SessionSummaryState must be initialized before you can switch to it");
    // The state can be entered again, so the flag left by the previous exit has to be lowered, or
    // no way out would work.
    _hasEnded = false;
    OnSessionSummaryStarted.Raise();
    _loading = LoadSummary();
}

void SessionSummaryState::OnLeaveState() {
    // Raised while the session is still held, so listeners can read its uuid. The flows are
    // stopped before the reset because they dereference `_session`.
    OnSessionSummaryLeaveState.Raise();
    StopFlows();
    if (_sessionSummaryUI) _sessionSummaryUI->Destroy();
    _session.reset();
    _activeView = {};
    _sessionDurationSeconds = 0;
    _sessionRating.reset();
}

Task<> SessionSummaryState::LoadSummary() {
    // Started first, so that the request uses the 0.8 seconds of covering and uncovering. A reply
    // after 0.5 seconds never shows the loading sign; one after 2 seconds shows it from 0.8 to 2.
    const auto finish = _context->NetworkManager->FinishSession({_session->Uuid, _sessionDurationSeconds}).Start();
    _sessionSummaryUI = Instantiate(_context->ConversationManager->SessionSummaryTemplate);
    MovePlayerToSummaryView();

    co_await Seconds(COVERED_SECONDS);
    _context->PlayerController->GetTeleportEffectController()->PlayTeleportInEffect();
    co_await Seconds(UNCOVERING_SECONDS);
    if (!finish.IsDone()) OnSessionSummaryLoadingChanged.Raise(true);
    const auto response = co_await finish;
    OnSessionSummaryLoadingChanged.Raise(false);

    if (response.IsSuccess()) {
        _context->AudioManager->PlaySessionSummaryMusic();
        OnShowSessionSummary.Raise(*_session, response.Body);
    } else if (!AuthHelper::HasLoginTakenOver(response)) {
        // The introduction's city is no home until the introduction is over: the globe takes it up again.
        const bool isIntro = _session->SpecialSessionKey == SessionState::SPECIAL_SESSION_KEY_INTRO;
        Leave(isIntro ? Ref<BaseGameState>(_context->SelectCityState) : _context->CityHomeState);
    }
}

// Without a controller or a fitting view the player stays in place, `_activeView` stays empty and
// the summary goes on. A view without a camera target raises only the first event.
void SessionSummaryState::MovePlayerToSummaryView() {
    const auto views = Scenes::Find<ViewController>();
    const Ref<View> view = views ? views->GetRandomView(View::ViewType::SessionEnd) : Ref<View>();
    if (!view) return;
    _context->PlayerController->SetPlayerPosition(view->Self()->Position(), view->Self()->Rotation());
    _activeView = view;
    OnViewChoosen.Raise(view);
    if (!view->HasCameraTarget()) return;
    // Aligned before the event, so that listeners receive a target that already matches the
    // current view.
    view->MoveCameraTargetToMatchCurrentView();
    OnSessionSummaryCameraTargetSet.Raise(view->CameraTarget);
}

bool SessionSummaryState::EndSummary() {
    if (!BeginEnding()) return false;
    StopMusicAndCover();
    return true;
}

bool SessionSummaryState::BeginEnding() {
    // `exchange` hands back the old value: the first call gets false and goes on, the second gets
    // true and is refused. Without a session the flag is not touched.
    if (!_session || std::exchange(_hasEnded, true)) return false;
    // Otherwise a late reply could still show the summary, or start its own way out, after the
    // learner has left.
    _loading.Stop();
    OnSessionSummaryEnded.Raise();
    return true;
}

void SessionSummaryState::StopMusicAndCover() {
    _context->AudioManager->StopMusic();
    _context->PlayerController->GetTeleportEffectController()->PlayTeleportOutEffect();
}

Task<> SessionSummaryState::SwitchToCityHome() {
    return Leave(_context->CityHomeState);
}

Task<> SessionSummaryState::Leave(Ref<BaseGameState> next) {
    if (!EndSummary()) co_return;
    // Gives the view time to be covered before the scene changes.
    co_await Seconds(LEAVING_SECONDS);
    _context->SwitchToState(next);
}

// Uses `BeginEnding` and not `EndSummary`, so that the request is on its way before the covering
// begins.
Task<> SessionSummaryState::RestartLevel() {
    if (!BeginEnding()) co_return;
    const auto call = _context->NetworkManager->StartSession({.LevelId = _session->Level.Id});
    auto started = call.Start();
    StopMusicAndCover();
    // A reply after 1 second is held until 3, one after 5 is used at once.
    const auto response = co_await WithMinimumDelay(std::move(started), MIN_RESTART_SECONDS);
    if (response.IsSuccess()) {
        _context->VrManager->MeasurePlayerHeight();
        _context->SessionState->Initialize(response.Body);
        co_return _context->SwitchToState(_context->SessionState);
    }
    // Checked first: when the login has taken over, switching to the city home would interfere
    // with it. Any other failure ends there, after the notice if one is due.
    if (AuthHelper::HasLoginTakenOver(response)) co_return;
    if (SuspensionNotice::IsDue(response)) co_await SuspensionNotice::Show("User temporarily suspended", "session");
    _context->SwitchToState(_context->CityHomeState);
}

Task<> SessionSummaryState::ContinueIntro() {
    if (!EndSummary()) co_return;
    const auto result = co_await StateSwitchHelper::StartIntro(_context, IntroType::Part2, _city.Id, LEAVING_SECONDS);
    // Only the failure is handled here, by falling back to the globe.
    if (!result.Success) _context->SwitchToState(_context->SelectCityState);
}

Task<> SessionSummaryState::SendSessionFeedbackRating(int rating) {
    // Stored before the request, so a comment can follow without waiting for the reply, and even
    // if the rating fails to arrive.
    _sessionRating = rating;
    const auto call = _context->NetworkManager->SendSessionFeedback({GetSessionUuid(), rating}, "Error sending rating");
    const auto response = co_await call.Start();
    if (response.IsSuccess()) OnFeedbackCountReceived.Raise(response.Body.FeedbackCount);
}

Task<> SessionSummaryState::SendSessionFeedbackComment(std::string comment) {
    if (!_sessionRating) throw std::logic_error("You must send a rating before you can send a comment");
    co_await UnsentTexts::SendSessionComment({GetSessionUuid(), *_sessionRating, std::move(comment)});
}

// Without a rating this does nothing, whereas sending a comment throws.
void SessionSummaryState::KeepSessionFeedbackComment(const std::string& comment) {
    if (_sessionRating) UnsentTexts::KeepSessionComment({GetSessionUuid(), *_sessionRating, comment});
}

}  // namespace Velquor
