// The learner's controls besides speaking, and the two ways in which a conversation ends.

#include "app/auth/AuthHelper.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationController.h"
#include "conversation/session/SessionState.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {
namespace {

constexpr float PAUSE_AFTER_RETRY_SECONDS = 0.3f;
constexpr float INTERRUPTION_STEP_SECONDS = 0.25f;
constexpr float MIN_RELATIONSHIP_CHANGE_SECONDS = 0.6f;
constexpr float PAUSE_BEFORE_WAVE_SECONDS = 0.2f;
constexpr float WAVE_SECONDS = 1.3f;
constexpr float MICROPHONE_STOP_DELAY = 0.2f;

}  // namespace

// The answer clock stands still while the backend is asked. On failure `HandleTurnFailure`
// restarts it and ends the loading.
Task<> ConversationController::WaitForNextCharacterResponse() {
    RequireStarted("wait in conversation");
    _fluencyMeasurement.PauseWaitingForResponse();
    OnSpeakInConversationLoadingChanged.Raise(true);
    OnWaitForNextCharacterResponse.Raise();

    const auto response =
        co_await GameManager::Instance->NetworkManager->WaitInConversation({*_conversationUuid}).Start();
    if (AuthHelper::HasLoginTakenOver(response)) co_return;
    if (response.HasError()) co_return HandleTurnFailure();

    const WaitInConversationResponseDto& reply = response.Body;
    ApplyMissionAndContext(reply.Mission, reply.Context);
    CharacterSpeakText(LineOf(reply.Text, reply.TextWithTokenInfo, reply.MessageId, reply.MessageUuid));
    OnSpeakInConversationLoadingChanged.Raise(false);
}

// An id that is missing, such as that of a message not yet accepted, is sent as an empty string.
// Whether or not the request succeeds, the clock restarts and the loading ends, including loading
// left on by a discarded reply.
Task<> ConversationController::RetryResponse() {
    if (CharacterController->IsSpeaking()) CharacterController->StopSpeaking();
    const auto call = GameManager::Instance->NetworkManager->RetryInConversation(
        {_conversationUuid.value_or(""), _latestPlayerMessageUuid.value_or("")});
    const auto request = call.Start();
    OnSpeakInConversationLoadingChanged.Raise(true);

    if (const auto response = co_await request; response.IsSuccess()) {
        const RetryInConversationResponseDto& reply = response.Body;
        ApplyMissionAndContext(reply.Mission, reply.Context);
        const auto line = LineOf(reply.LastCharacterMessageText, reply.LastCharacterMessageWithTokenInfo,
                                 reply.LastCharacterMessageId, reply.LastCharacterMessageUuid);
        // A reply without text keeps the earlier line here, while listeners are told that there is
        // none.
        if (line) _latestCharacterResponse = line;
        OnRetryResponse.Raise({line, reply.GotCoachInputFeedbackOnLastMessage});
    }
    co_await Seconds(PAUSE_AFTER_RETRY_SECONDS);
    _fluencyMeasurement.StartWaitingForResponse();
    OnSpeakInConversationLoadingChanged.Raise(false);
}

Task<> ConversationController::RequestGoodbyeFromCharacter() {
    RequireStarted("request goodbye in conversation");
    _fluencyMeasurement.PauseWaitingForResponse();
    OnSpeakInConversationLoadingChanged.Raise(true);
    OnRequestGoodbyeFromCharacter.Raise();
    // Must precede `IndicateFinish`, or `FinishAfterLastLine` could start the finish once the
    // current line ends, before the goodbye has arrived.
    _isRequestingGoodbye = true;
    IndicateFinish();

    const auto response =
        co_await GameManager::Instance->NetworkManager->RequestGoodbyeInConversation({*_conversationUuid}).Start();
    if (AuthHelper::HasLoginTakenOver(response)) co_return;
    if (response.IsSuccess()) {
        const RequestGoodbyeInConversationResponseDto& reply = response.Body;
        ApplyMissionAndContext(reply.Mission, reply.Context);
        co_await CutCharacterShort();
        CharacterSpeakText(LineOf(reply.Text, reply.TextWithTokenInfoDto, reply.MessageId, reply.MessageUuid));
    }
    // Cleared after a failure too, so that the call below can finish the conversation without a
    // goodbye.
    _isRequestingGoodbye = false;
    OnSpeakInConversationLoadingChanged.Raise(false);
    FinishAfterLastLine();
}

// Polls until the synthesis is over, so one that takes 0.3 s is noticed at 0.5 s. After the stop
// another 0.25 s passes before the caller can speak the next line.
Task<> ConversationController::CutCharacterShort() {
    // A line cannot be stopped before it is heard.
    while (CharacterController->GetSpeechSynthesisController()->IsSynthesizing()) {
        co_await Seconds(INTERRUPTION_STEP_SECONDS);
    }
    if (!CharacterController->IsSpeaking()) co_return;
    CharacterController->StopSpeaking();
    co_await Seconds(INTERRUPTION_STEP_SECONDS);
}

void ConversationController::IndicateFinish() {
    // Set before the event, so that listeners already see the conversation as finishing. From here
    // on `HandleSpeechDetected` sends no further turn.
    _isFinishing = true;
    OnConversationResponseIndicatesFinish.Raise();
    FinishAfterLastLine();
}

// Reads `_latestUtterance` afresh on every pass, so a line that replaces the awaited one is waited
// for as well.
Task<> ConversationController::FinishAfterLastLine() {
    const Ref<SpeechSynthesisController> speech = CharacterController->GetSpeechSynthesisController();
    while (speech->IsPending(_latestUtterance)) co_await speech->WhenFinished(_latestUtterance);
    // Several calls may arrive here, such as one from `IndicateFinish` and one after the goodbye.
    // The first finds the flag false and sets it, and later ones stop. While a goodbye is awaited,
    // `&&` skips the exchange and the flag stays unused.
    if (!_isRequestingGoodbye && !std::exchange(_hasStartedDelayedFinish, true)) FinishConversationDelayed();
}

Task<> ConversationController::FinishConversationDelayed() {
    OnConversationWillPrepareFinish.Raise();
    const auto call = GameManager::Instance->NetworkManager->GetSessionRelationshipChange({_sessionUuid});
    const auto response = co_await WithMinimumDelay(call.Start(), MIN_RELATIONSHIP_CHANGE_SECONDS);
    // The change is optional: after a failure the finish is still announced, so the learner is not
    // held up.
    if (response.IsSuccess()) OnRelationshipChangeInfo.Raise(response.Body);
    OnConversationPrepareFinish.Raise();
}

Task<> ConversationController::FinishConversation() {
    if (std::exchange(_hasEnded, true)) co_return;
    OnConversationEnded.Raise();
    co_await Seconds(PAUSE_BEFORE_WAVE_SECONDS);
    CharacterController->Wave();
    co_await Seconds(WAVE_SECONDS);
    StopMicrophoneDelayed();
    GameManager::Instance->SessionState->FinishConversation();
}

void ConversationController::ExitConversation() {
    if (std::exchange(_hasEnded, true)) return;
    const Ref<SessionState> session = GameManager::Instance->SessionState;
    // Reads the duration before the session is told of the exit. The uuid is none if the start
    // never succeeded.
    const ExitConversationDto exit{_conversationUuid, session->GetCurrentSessionDurationSeconds()};
    // Not awaited, so leaving does not depend on the backend's answer.
    GameManager::Instance->NetworkManager->ExitConversation(exit).Start();
    StopMicrophoneDelayed();
    OnConversationEnded.Raise();
    session->OnSessionExited();
}

Task<> ConversationController::StopMicrophoneDelayed() {
    co_await Seconds(MICROPHONE_STOP_DELAY);
    StopMicrophone();
}

}  // namespace Velquor
