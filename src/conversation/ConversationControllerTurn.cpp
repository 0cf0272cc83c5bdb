// The learner's turn: their speech is analysed and answered side by side, and the answer waits until they have had
// time to read any feedback.

#include "app/auth/AuthHelper.h"
#include "app/managers/InfoManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationController.h"
#include "conversation/SuspensionNotice.h"
#include "services/HapticsManager.h"
#include "services/localization/Localizor.h"
#include "speech/recognition/SpeechToTextResult.h"

namespace Velquor {
namespace {

constexpr float MIN_SPEAK_SECONDS = 1;
constexpr float MIN_ANALYSIS_SECONDS = 0.75f;
constexpr float MIN_NOT_RECOGNIZED_SECONDS = 1;
constexpr float ANALYSIS_POLL_SECONDS = 0.1f;
constexpr float FEEDBACK_READING_SECONDS = 3;
constexpr float PAUSE_AFTER_FOCUS_SECONDS = 0.5f;
// 1.75 s times 1000 gives 1750 ms, the unit that `CharacterSpeakText` takes.
constexpr int FAMILIARITY_DELAY_MS = ConversationController::DELAY_SPEAKING_FOR_FAMILIARITY_UPDATES * 1000;

}  // namespace

// Runs one turn: measure, start the analysis without awaiting it, send the text, wait for the
// feedback to be read, then answer. The reply can end up discarded, held back or processed at
// once.
Task<> ConversationController::HandleSpeechDetected(SpeechToTextResult result) {
    RequireStarted("speak in conversation");
    if (result.Type != SpeechToTextType::SpeakInConversation) co_return;
    // Words made out after the learner asked for the goodbye, or after the reply that ended the conversation, would
    // reach a conversation that the server has closed.
    if (_isFinishing) {
        Log::Info("The conversation is finishing, and '{}' is not sent", result.Result.Text);
        co_return;
    }

    // Empties the answer clock, so it may run once per turn and only after the checks above. A
    // turn that they reject leaves the clock as it was.
    const SpeakInConversationV2Dto turn = MeasureTurn(result);
    OnSpeakInConversationLoadingChanged.Raise(true);
    _unprocessedSpeakInConversationResponse.reset();
    // A discard meant for an earlier turn must not swallow this turn's reply.
    _shouldDiscardNextSpeakInConversationResponse = false;
    _latestPlayerMessageUuid.reset();
    RequestSpeechAnalysis(result.Result.SpeechTranscriptUuid);
    // A first estimate, which `WaitForFeedback` may move. With the clock at 100 it gives 100 + 1 +
    // 3 = 104: the reply is taken up at 101 at the earliest, and three seconds of reading follow.
    _delayForSpeechAnalysisUntil = Clock::RealTime() + MIN_SPEAK_SECONDS + FEEDBACK_READING_SECONDS;

    const auto call = GameManager::Instance->NetworkManager->SpeakInConversation(turn);
    const auto response = co_await WithMinimumDelay(call.Start(), MIN_SPEAK_SECONDS);
    // Comes before the general error check, so that a suspension ends in an exit and not in
    // another try.
    if (SuspensionNotice::IsDue(response)) co_return co_await HandleSuspension();
    if (response.HasError()) co_return HandleTurnFailure();

    // Stored before the wait, so that the learner can already withdraw this message while reading
    // the feedback.
    _latestPlayerMessageUuid = response.Body.PlayerMessageUuid;
    co_await WaitForFeedback();
    // Checked after the wait, so a discard made during the reading still counts. The exchange uses
    // the flag up. The loading stays on until `RetryResponse` ends it.
    if (std::exchange(_shouldDiscardNextSpeakInConversationResponse, false)) co_return;
    if (_isSpeechRecognizedFocussed) {
        // `HandleFocusRecognizedSpeechChanged` processes it once the focus is gone.
        _unprocessedSpeakInConversationResponse = response.Body;
    } else {
        ProcessSpeakInConversationResponse(response.Body);
    }
}

SpeakInConversationV2Dto ConversationController::MeasureTurn(const SpeechToTextResult& result) {
    const SpeechToTextResponseDto& speech = result.Result;
    // Takes the recording session off the measured wait, then adds the silence before the first
    // word. A wait of 8 s with a session of 5 s and a silence of 1 s gives 8 - 5 + 1 = 4 s. A wait
    // of 2 s would give -2, which becomes 0.
    const float untilRecording = _fluencyMeasurement.FinishWaitingForResponse() - result.SpeechDetectionSessionTime;
    const float delay = std::max(0.f, untilRecording + speech.GetInitialSilenceSeconds());
    Log::Info("Detected Speech: '{}'", speech.Text);
    Log::Info("Speech fluency info. Delay: {}s (; Duration: {}s", delay, speech.GetDurationSeconds());
    return {*_conversationUuid, speech.Text, speech.GetDurationSeconds(), delay};
}

// Without a transcript uuid it returns before touching any flag or raising any event, and the turn
// goes on without an analysis.
Task<> ConversationController::RequestSpeechAnalysis(std::optional<std::string> speechTranscriptUuid) {
    if (!speechTranscriptUuid) {
        Log::Warning("Speech transcript uuid is null, cannot request speech analysis");
        co_return;
    }
    _interruptedWaitForGetFeedback = false;
    // Set before the first wait, so that `WaitForFeedback` sees the analysis as pending however
    // soon the reply arrives.
    _isWaitingForSpeechAnalysis = true;
    OnStartLoadingSpeechAnalysis.Raise();

    const auto call = GameManager::Instance->NetworkManager->GetSpeechAnalysis({*speechTranscriptUuid});
    const auto response = co_await WithMinimumDelay(call.Start(), MIN_ANALYSIS_SECONDS);
    if (response.IsSuccess()) {
        Log::Info("Speech analysis result: Correctness{}", response.Body.GrammaticalCorrectness);
        _speechAnalysisHasFeedback = response.Body.HasFeedback();
        OnFinishSpeechAnalysis.Raise(response.Body, _delayForSpeechAnalysisUntil);
    } else {
        Log::Warning("Failed to get speech analysis: {}", *response.ErrorMessage);
        OnFinishSpeechAnalysis.Raise(std::nullopt, 0);
    }
    // Cleared after the listeners have run, so a skip requested from within the event above is
    // still refused.
    _isWaitingForSpeechAnalysis = false;
}

Task<> ConversationController::WaitForFeedback() {
    while (_isWaitingForSpeechAnalysis && !_interruptedWaitForGetFeedback) {
        // Moves the deadline along with each poll. At 100 it becomes 103.1: if the analysis is
        // there at the next look at 100.1, the three seconds of reading end just then.
        _delayForSpeechAnalysisUntil = Clock::RealTime() + ANALYSIS_POLL_SECONDS + FEEDBACK_READING_SECONDS;
        co_await Seconds(ANALYSIS_POLL_SECONDS);
    }
    if (_interruptedWaitForGetFeedback) {
        Log::Info("Interrupted waiting for get feedback delay");
    } else if (_speechAnalysisHasFeedback) {
        // Removes the source however the wait ends, so `TrySkipGetFeedbackDelay` finds one only
        // while there is a wait to cancel.
        const ScopeGuard forget([this] { _getFeedbackCancellation.reset(); });
        try {
            // A full wait returns here and leaves the deadline as it stands. A skipped or needless
            // one goes on to the last line, which sets it to now.
            co_return co_await Seconds(FEEDBACK_READING_SECONDS, _getFeedbackCancellation.emplace().Token());
        } catch (const Cancelled&) {
            Log::Info("Get feedback delay was cancelled");
        }
    }
    _delayForSpeechAnalysisUntil = Clock::RealTime();
}

bool ConversationController::TrySkipGetFeedbackDelay() {
    if (_isWaitingForSpeechAnalysis || _interruptedWaitForGetFeedback) return false;
    // Also works before the reply is there: with no source to cancel, the flag makes
    // `WaitForFeedback` pass over the reading time later.
    _interruptedWaitForGetFeedback = true;
    if (_getFeedbackCancellation) {
        Log::Info("Skipping get feedback delay");
        _getFeedbackCancellation->Cancel();
    }
    return true;
}

void ConversationController::DiscardUnprocessedSpeakInConversationResponse() {
    if (_unprocessedSpeakInConversationResponse) {
        _unprocessedSpeakInConversationResponse.reset();
    } else {
        _shouldDiscardNextSpeakInConversationResponse = true;
    }
}

Task<> ConversationController::HandleFocusRecognizedSpeechChanged(bool focus) {
    _isSpeechRecognizedFocussed = focus;
    if (focus || !_unprocessedSpeakInConversationResponse) co_return;
    // Taken out before the pause, so that another change of focus within that half second cannot
    // process the same reply twice.
    const auto held = std::exchange(_unprocessedSpeakInConversationResponse, std::nullopt);
    co_await Seconds(PAUSE_AFTER_FOCUS_SECONDS);
    ProcessSpeakInConversationResponse(*held);
}

void ConversationController::ProcessSpeakInConversationResponse(const SpeakInConversationResponseV2Dto& response) {
    // Ends the loading last, after the line has been handed over and the events raised.
    const ScopeGuard endLoading([this] { OnSpeakInConversationLoadingChanged.Raise(false); });
    ApplyMissionAndContext(response.Mission, response.Context);
    OnPointsEarned.Raise(response.PointsEarnedEvent);
    GameManager::Instance->HapticsManager->TriggerVornPointsEarned();
    if (response.HasViolatedPolicy) {
        GameManager::Instance->InfoManager->ShowNewInfo(Localizor::Text("Session", "policy_violation.warning"));
        CharacterController->RaiseEyebrows();
    }

    const bool hasFamiliarityUpdates = !response.FamiliarityUpdates.empty();
    CharacterSpeakText(
        LineOf(response.Text, response.TextWithTokenInfo, response.MessageId, response.CharacterMessageUuid),
        hasFamiliarityUpdates ? std::optional(FAMILIARITY_DELAY_MS) : std::nullopt);
    if (response.Text) GetEmotionalReactionOnLatestResponse();
    // Must follow `CharacterSpeakText`, because the finish waits for the latest utterance, which
    // should be this reply's line.
    if (response.ConversationFinished) IndicateFinish();
    if (hasFamiliarityUpdates) OnFamiliarityUpdates.Raise(response.FamiliarityUpdates);
}

Task<> ConversationController::HandleSuspension() {
    // The notice is started first and awaited below, so the character reacts while it is being
    // read.
    const Task<> reading = SuspensionNotice::Show("User temporarily suspended", "Session");
    CharacterController->RaiseEyebrows();
    co_await reading;
    ExitConversation();
}

Task<> ConversationController::HandleSpeechNotRecognized(SpeechToTextType type) {
    RequireStarted("handle speech not recognized");
    if (type != SpeechToTextType::SpeakInConversation) co_return;
    // Pauses and does not finish, so the time counts towards the next answer: 4 s before this
    // attempt and 3 s after the clock restarts make 7 s.
    _fluencyMeasurement.PauseWaitingForResponse();
    OnSpeakInConversationLoadingChanged.Raise(true);

    std::set<int>& used = _alreadyUsedSpeechNotRecognizedExpressionIds;
    const auto call = GameManager::Instance->NetworkManager->ReactToSpeechNotRecognized(
        {*_conversationUuid, std::vector(used.begin(), used.end())});
    const auto answer = WithMinimumDelay(call.Start(), MIN_NOT_RECOGNIZED_SECONDS);
    CharacterController->RaiseEyebrows();
    const auto response = co_await answer;
    if (AuthHelper::HasLoginTakenOver(response)) co_return;
    if (response.HasError()) co_return HandleTurnFailure();

    // The backend repeats itself only once it has run out of expressions.
    if (used.contains(response.Body.ExpressionId)) used.clear();
    // With 1, 2 and 3 used, a reply of 2 empties the set and leaves just 2, so 1 and 3 count as
    // unused again.
    used.insert(response.Body.ExpressionId);
    CharacterSpeakText(LineOf(response.Body.Text, response.Body.TextWithTokenInfo));
    OnSpeakInConversationLoadingChanged.Raise(false);
}

// Restarts the clock so that the learner can try again. After a sent turn it counts from zero,
// since `MeasureTurn` emptied it; after a mere pause it goes on from the earlier total.
void ConversationController::HandleTurnFailure() {
    OnSpeakInConversationLoadingFailed.Raise();
    _fluencyMeasurement.StartWaitingForResponse();
    OnSpeakInConversationLoadingChanged.Raise(false);
}

}  // namespace Velquor
