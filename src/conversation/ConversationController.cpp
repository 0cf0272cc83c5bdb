// Setting a conversation up, starting it, and the character's lines.

#include "conversation/ConversationController.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/CameraManager.h"
#include "backend/NetworkManager.h"
#include "conversation/character/CharacterPortrait.h"
#include "conversation/session/SessionState.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "onboarding/tutorial/controllers/LongResponseTimeHintTutorialController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"

namespace Velquor {
namespace {

constexpr float MIN_REACTION_SECONDS = 1;
/// How long after the end of a line a reaction to it still looks natural.
constexpr float MAX_REACTION_LATENESS = 3;
constexpr float MAX_SECONDS_BEFORE_THINKING = 0.8f;

}  // namespace

VQ_REGISTER(ConversationController);

void ConversationController::Created() {
    // `Velquor::` is needed here and for the voice controller, because those members have the same
    // names as their types.
    CharacterController = FindInChildren<Velquor::CharacterController>();
    SpeechDetectionController = FindInChildren<SpeechDetectionControllerV2>();
    AssistantVoiceController = FindInChildren<Velquor::AssistantVoiceController>();
    // Later methods use these three without a check, so a missing child has to stop the setup
    // here.
    if (!CharacterController || !SpeechDetectionController || !AssistantVoiceController) {
        throw std::runtime_error("ConversationController could not find required components");
    }
    using Hint = LongResponseTimeHintTutorialController;
    Listen(Hint::OnLongResponseTimeHintShown, &ConversationController::HandleLongResponseTimeHintShown);
    Listen(Hint::OnLongResponseTimeHintHidden, &ConversationController::HandleLongResponseTimeHintHidden);
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged,
           &ConversationController::HandleFocusRecognizedSpeechChanged);
}

void ConversationController::Destroyed() {
    // The microphone must not outlive the controller. This does nothing if it is already off.
    StopMicrophone();
}

// Belongs after `Created`, which finds the children, and before a start, which throws without it.
// Each call adds the listeners below, so call it once per controller.
void ConversationController::Initialize(LanguageGameDto targetLanguage, CharacterGameDto characterDto) {
    _targetLanguage = std::move(targetLanguage);
    _characterDto = std::move(characterDto);
    CharacterController->Initialize(_targetLanguage.ShortName, _characterDto);
    CharacterController->LookAtTransform(GameManager::Instance->CameraManager->GetActiveCameraMain()->Self());

    Listen(CharacterController->OnCharacterFinishSpeaking, &ConversationController::HandleCharacterFinishSpeakText);
    Listen(SpeechDetectionController->OnPushToTalkStarted, [this] { CharacterController->FocusOnTargetStart(); });
    Listen(SpeechDetectionController->OnPushToTalkStopped, [this] { CharacterController->FocusOnTargetEnd(); });
    Listen(SpeechDetectionController->OnSpeechDetected, &ConversationController::HandleSpeechDetected);
    Listen(SpeechDetectionController->OnSpeechNotRecognized, &ConversationController::HandleSpeechNotRecognized);

    // Set before the event, so that a listener can start the conversation at once.
    _isInitialized = true;
    OnConversationInitialized.Raise();
}

void ConversationController::StartMicrophone() {
    // Once the conversation has ended, a late request can't turn the microphone on again.
    if (_hasEnded) return;
    _isMicrophoneOn = true;
    SpeechDetectionController->StartMicrophone();
}

void ConversationController::StopMicrophone() {
    // Clears the flag and stops the detection only if it was on, so repeated calls are harmless.
    if (std::exchange(_isMicrophoneOn, false)) SpeechDetectionController->StopMicrophone();
}

// The parameters are taken by value because the coroutine still needs them after its caller has
// moved on.
Task<> ConversationController::StartConversation(std::string sessionUuid, int roleId, int missionId,
                                                 std::string spotUuid) {
    BeginStarting(sessionUuid);
    CharacterController->Smile();
    const auto call = GameManager::Instance->NetworkManager->StartConversation(
        {sessionUuid, _characterDto.Uuid, roleId, missionId, spotUuid});
    // A quick reply is held back until `START_CONVERSATION_DELAY` has passed, so the loading state
    // doesn't just flicker.
    const auto response = co_await WithMinimumDelay(call.Start(), START_CONVERSATION_DELAY);
    if (response.HasError()) co_return HandleStartFailure(response, false);

    ProcessStartResponse(response.Body);
    OnStartConversationLoadingChanged.Raise(false);
}

// Takes the same path as `StartConversation`, but names an existing conversation, and a failure
// leaves the session for later.
Task<> ConversationController::ContinueConversation(std::string sessionUuid, std::string conversationUuid) {
    BeginStarting(sessionUuid);
    const auto call = GameManager::Instance->NetworkManager->ContinueConversation({conversationUuid});
    const auto response = co_await WithMinimumDelay(call.Start(), START_CONVERSATION_DELAY);
    if (response.HasError()) co_return HandleStartFailure(response, true);

    ProcessStartResponse(response.Body);
    // A resumed conversation may already be finished. This is signalled after
    // `ProcessStartResponse`, when the conversation counts as started.
    if (response.Body.ConversationFinished) IndicateFinish();
    OnStartConversationLoadingChanged.Raise(false);
}

// The common opening of both starts. The session's id is stored before the events, so that
// listeners find the new one.
void ConversationController::BeginStarting(std::string sessionUuid) {
    if (!_isInitialized) throw std::logic_error("Conversation Controller must be initialized first");
    _sessionUuid = std::move(sessionUuid);
    OnConversationStart.Raise();
    OnStartConversationLoadingChanged.Raise(true);
}

// Serves the replies of both starts, which need only share the fields read here. It prepares the
// voice, the speech detection and the context before the first line is spoken, and announces the
// start last.
template <class Reply>
void ConversationController::ProcessStartResponse(const Reply& reply) {
    _conversationUuid = reply.ConversationUuid;
    AssistantVoiceController->Initialize(reply.TargetLanguage.ShortName, reply.AssistantVoiceV2);
    SpeechDetectionController->Initialize(reply.ConversationUuid);

    // Entities of an earlier conversation must not mix with those of this one.
    _currentContextEntities.clear();
    if (reply.Context) _latestContext = reply.Context;
    if (reply.Context && !reply.Context->StableEntities.empty()) {
        AddContextEntities(reply.Context->StableEntities);
        Log::Info("ConversationController: Initial context entities: {}",
                  Strings::Join(reply.Context->StableEntities, ", "));
    }
    if (reply.IsCharacterMissingProfilePicture) {
        CharacterPortrait::CaptureAndUpload(CharacterController->GetSceneObject(), _characterDto);
    }

    // Without a first message this passes nullopt, and the wait for the learner begins at once.
    CharacterSpeakText(
        LineOf(reply.FirstMessage, reply.FirstMessageWithTokenInfo, reply.FirstMessageId, reply.FirstMessageUuid));
    if (reply.FirstMessage) CharacterController->WaveWithNextSpeak();

    // Set before the events, so that a listener may call methods that go through `RequireStarted`.
    _isStarted = true;
    OnBookmarksTotalCountInitialized.Raise(reply.BookmarksTotalCount);
    OnConversationStarted.Raise();
    OnMissionUpdated.Raise(reply.Mission);
}

// A failed resumption ends the conversation here but keeps the session, while a failed new start
// leaves through `ExitConversation`. Both then turn the loading state off.
void ConversationController::HandleStartFailure(const ResponseStatus& response, bool isContinuing) {
    // If the login has taken over, it deals with the failure, so nothing is ended or raised here.
    if (AuthHelper::HasLoginTakenOver(response)) return;
    if (isContinuing) {
        // What the learner said so far stays on the backend, so that the home can offer the session again.
        if (std::exchange(_hasEnded, true)) return;
        // `_hasEnded` is already set, so `StartMicrophone` has no effect from here on.
        StopMicrophoneDelayed();
        OnConversationEnded.Raise();
        GameManager::Instance->SessionState->LeaveForLater();
    } else {
        ExitConversation();
    }
    OnStartConversationLoadingChanged.Raise(false);
}

// Guards methods that need a running conversation. The action completes the message: "send" gives
// "Cannot send before conversation is initialized & started".
void ConversationController::RequireStarted(std::string_view action) const {
    if (_isStarted) return;
    throw std::logic_error(fmt::format("Cannot {} before conversation is initialized & started", action));
}

void ConversationController::ApplyMissionAndContext(const ConversationMissionGameInfoDto& mission,
                                                    const ConversationContextGameInfoDto& context) {
    OnMissionUpdated.Raise(mission);
    // Replaced after the mission event, so listeners to that event still find the previous
    // context.
    _latestContext = context;
    if (!context.NewlyRecognizedEntities.empty()) AddContextEntities(context.NewlyRecognizedEntities);
}

// Adds to the entities known so far. The event carries the whole collection, so listeners can
// replace theirs instead of merging.
void ConversationController::AddContextEntities(const std::vector<std::string>& entities) {
    _currentContextEntities.insert(entities.begin(), entities.end());
    OnContextEntitiesChanged.Raise(_currentContextEntities);
}

// Gathers the loose fields of a reply into one line, or gives nullopt if there is no text,
// whatever the other fields hold.
std::optional<ConversationController::CharacterResponse> ConversationController::LineOf(
    const std::optional<std::string>& text, const std::optional<TextWithTokenInfoGameDto>& tokens,
    std::optional<int> messageId, std::optional<std::string> messageUuid) {
    if (!text) return std::nullopt;
    // Stands in for missing token info. The text "Hola" alone becomes token info with that text
    // and the other fields at their defaults, so the speaking code has one form to handle.
    const TextWithTokenInfoGameDto plain{.Text = *text};
    return CharacterResponse{*text, tokens.value_or(plain), messageId, std::move(messageUuid)};
}

void ConversationController::CharacterSpeakText(std::optional<CharacterResponse> line,
                                                std::optional<int> initialPlaybackDelayMs) {
    // With nothing to say, it is the learner's turn already. Otherwise the measurement waits for
    // `HandleCharacterFinishSpeakText`, so that the character's speaking time doesn't count.
    if (!line) return _fluencyMeasurement.StartWaitingForResponse();
    _latestCharacterResponse = line;
    // The finish time belongs to the line before. Kept, it would make a reaction to the new line
    // look late.
    _latestCharacterResponseFinishedSpeakingAt.reset();
    Log::Info("Character speak: {}", line->TextWithTokenInfo.Text);
    _latestUtterance = CharacterController->SpeakText(line->TextWithTokenInfo, false, 1, {}, initialPlaybackDelayMs);
}

void ConversationController::HandleCharacterFinishSpeakText(
    const Velquor::CharacterController::CharacterSpeechInfo& info) {
    // A repeated line keeps its first finish time and doesn't restart the measurement.
    if (info.IsRepeating) return;
    _latestCharacterResponseFinishedSpeakingAt = Clock::RealTime();
    // No answer is expected once the conversation is finishing.
    if (!_isFinishing) _fluencyMeasurement.StartWaitingForResponse();
}

// Needs a latest line and a conversation id, as both are read without a check. A failed request
// just means no reaction.
Task<> ConversationController::GetEmotionalReactionOnLatestResponse() {
    // The backend finds the line by its message id, so a line without one can't get a reaction.
    if (!_latestCharacterResponse->MessageId) co_return;
    const auto call =
        GameManager::Instance->NetworkManager->ReactToSpeak({*_conversationUuid, *_latestCharacterResponse->MessageId});
    const auto response = co_await WithMinimumDelay(call.Start(), MIN_REACTION_SECONDS);
    if (response.HasError()) co_return;

    const ReactToSpeakResponseDto& reaction = response.Body;
    const double now = Clock::RealTime();
    // A line still being spoken has no finish time, and `value_or(now)` makes its lateness 0. If
    // it ended at 10, a reaction at 12 is 2 seconds late and passes, while one at 14 is dropped.
    const bool isLate = now - _latestCharacterResponseFinishedSpeakingAt.value_or(now) > MAX_REACTION_LATENESS;
    // The character may have begun another line during the wait, so the ids are compared again
    // with the line that is the latest now.
    if (isLate || reaction.LatestCharacterMessageId != _latestCharacterResponse->MessageId) {
        Log::Warning("Response to reaction came too late. Ignoring.");
        co_return;
    }
    OnReactToSpeak.Raise(reaction);
    CharacterController->ReactToSpeak(reaction);
    Log::Info("Affection score: {}", reaction.AffectionScore);
}

Task<> ConversationController::HandleLongResponseTimeHintShown() {
    _longResponseTimeHintShown = true;
    if (!_isInitialized) co_return;
    CharacterController->RaiseEyebrows();
    co_await Seconds(Random::Range(0.f, MAX_SECONDS_BEFORE_THINKING));
    // The hint may have been hidden during the pause. Without this check the character would start
    // thinking after `HandleLongResponseTimeHintHidden` had already stopped it.
    if (_longResponseTimeHintShown) CharacterController->SetThinking(true);
}

void ConversationController::HandleLongResponseTimeHintHidden() {
    // Cleared even before initialization, since a pause in `HandleLongResponseTimeHintShown`
    // depends on it.
    _longResponseTimeHintShown = false;
    if (_isInitialized) CharacterController->SetThinking(false);
}

}  // namespace Velquor
