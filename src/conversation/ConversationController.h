#pragma once

// One spoken conversation between the learner and a character, held through the backend. It is the root of the template
// conversation/Conversation, which `SessionState` creates, starts and destroys. Main thread.
//
//   Listen(ConversationManager::OnActiveConversationChanged, [this](Ref<ConversationController> conversation) {
//       Listen(conversation->OnPointsEarned, &PointsUI::Show);
//   });
//
// The learner's turns arrive from the recorder by themselves. The interface below the conversation follows the events
// and calls the controls; nobody needs to await a task. Waits are game time, and points in time are `Clock::RealTime`.
//
// The code is in three files: the start and the character's lines, the learner's turn, and the controls and the ending.

#include <set>

#include "conversation/FluencyMeasurementUtility.h"
#include "conversation/character/CharacterController.h"
#include "records/conversation/Coaching.h"
#include "records/conversation/Conversation.h"
#include "records/session/SessionResults.h"
#include "records/speech/SpeechToText.h"

namespace Velquor {

class AssistantVoiceController;
class SpeechDetectionControllerV2;
struct ResponseStatus;
struct SpeechToTextResult;

class ConversationController : public Component {
public:
    /// A line of the character. One that answers unrecognised speech has neither id.
    struct CharacterResponse {
        std::string Text;
        TextWithTokenInfoGameDto TextWithTokenInfo;
        std::optional<int> MessageId;
        std::optional<std::string> MessageUuid;
    };

    struct OnRetryResponseEventArgs {
        /// The line that now stands last. It is not spoken again.
        std::optional<CharacterResponse> LastCharacterResponse;
        bool GotCoachInputFeedbackOnLastMessage = false;
    };

    static constexpr float START_CONVERSATION_DELAY = 1.5f;
    static constexpr float DELAY_SPEAKING_FOR_FAMILIARITY_UPDATES = 1.75f;

    Event<> OnConversationInitialized;
    /// The request goes out. This and the first loading change come before the conversation is announced as active.
    Event<> OnConversationStart;
    Event<bool> OnStartConversationLoadingChanged;
    Event<int> OnBookmarksTotalCountInitialized;
    /// The conversation has its uuid, and the first line has been handed to the character.
    Event<> OnConversationStarted;

    /// True while the character's answer is awaited, after a turn or a control.
    Event<bool> OnSpeakInConversationLoadingChanged;
    Event<> OnSpeakInConversationLoadingFailed;
    Event<> OnStartLoadingSpeechAnalysis;
    /// The analysis and `GetDelayForSpeechAnalysisUntil`, or none and 0 after a failure.
    Event<std::optional<GetSpeechAnalysisResponseDto>, double> OnFinishSpeechAnalysis;
    Event<ConversationMissionGameInfoDto> OnMissionUpdated;
    /// All that are known so far.
    Event<std::set<std::string>> OnContextEntitiesChanged;
    Event<PointsEarnedEventDto> OnPointsEarned;
    Event<std::vector<FamiliarityUpdateDto>> OnFamiliarityUpdates;
    Event<ReactToSpeakResponseDto> OnReactToSpeak;

    Event<> OnWaitForNextCharacterResponse;
    Event<OnRetryResponseEventArgs> OnRetryResponse;
    Event<> OnRequestGoodbyeFromCharacter;

    // The ending, in order. An exit raises only the last.
    Event<> OnConversationResponseIndicatesFinish;
    /// The last line has been spoken.
    Event<> OnConversationWillPrepareFinish;
    Event<GetSessionRelationshipChangeResponseDto> OnRelationshipChangeInfo;
    /// The learner may now call `FinishConversation`.
    Event<> OnConversationPrepareFinish;
    Event<> OnConversationEnded;

    /// Found among the children, before any of those is created.
    Ref<Velquor::CharacterController> CharacterController;
    Ref<SpeechDetectionControllerV2> SpeechDetectionController;
    Ref<Velquor::AssistantVoiceController> AssistantVoiceController;

    void Initialize(LanguageGameDto targetLanguage, CharacterGameDto characterDto);
    /// When either of these two fails, the conversation is exited.
    Task<> StartConversation(std::string sessionUuid, int roleId, int missionId, std::string spotUuid);
    Task<> ContinueConversation(std::string sessionUuid, std::string conversationUuid);
    void StartMicrophone();

    /// Ends the time that the learner gets to read feedback. False while the analysis loads, and from the second call
    /// in a turn.
    bool TrySkipGetFeedbackDelay();
    /// Drops the reply that is held back, or else the one on its way. `RetryResponse` must follow, to end the loading.
    void DiscardUnprocessedSpeakInConversationResponse();
    /// Lets the character speak on.
    Task<> WaitForNextCharacterResponse();
    /// Withdraws the learner's latest message.
    Task<> RetryResponse();
    Task<> RequestGoodbyeFromCharacter();
    /// To the summary. Of this and `ExitConversation`, only the first call counts.
    Task<> FinishConversation();
    /// Gives the session up.
    void ExitConversation();

    /// None until the start has succeeded.
    const std::optional<std::string>& GetCurrentConversationUuid() const { return _conversationUuid; }
    const std::string& GetCurrentSessionUuid() const { return _sessionUuid; }
    const CharacterGameDto& GetCharacterDto() const { return _characterDto; }
    bool IsConversationFinishing() const { return _isFinishing; }
    const std::optional<ConversationContextGameInfoDto>& GetLatestContext() const { return _latestContext; }
    /// Set before the character is told to speak it.
    const std::optional<CharacterResponse>& GetLatestCharacterResponse() const { return _latestCharacterResponse; }
    /// None from the start of a turn until the backend has accepted it.
    const std::optional<std::string>& GetLatestPlayerMessageUuid() const { return _latestPlayerMessageUuid; }
    /// Until when the learner's recognised speech must stay on the screen.
    double GetDelayForSpeechAnalysisUntil() const { return _delayForSpeechAnalysisUntil; }

private:
    /// None for a reply without text.
    static std::optional<CharacterResponse> LineOf(const std::optional<std::string>& text,
                                                   const std::optional<TextWithTokenInfoGameDto>& tokens,
                                                   std::optional<int> messageId = {},
                                                   std::optional<std::string> messageUuid = {});

    void Created() override;
    void Destroyed() override;

    void BeginStarting(std::string sessionUuid);
    template <class Reply>
    void ProcessStartResponse(const Reply& reply);
    /// A conversation that fails to start is given up; one that fails to continue is kept for another try.
    void HandleStartFailure(const ResponseStatus& response, bool isContinuing);
    void RequireStarted(std::string_view action) const;
    void ApplyMissionAndContext(const ConversationMissionGameInfoDto& mission,
                                const ConversationContextGameInfoDto& context);
    void AddContextEntities(const std::vector<std::string>& entities);
    /// Without a line it is the learner's turn at once.
    void CharacterSpeakText(std::optional<CharacterResponse> line, std::optional<int> initialPlaybackDelayMs = {});
    void HandleCharacterFinishSpeakText(const Velquor::CharacterController::CharacterSpeechInfo& info);
    Task<> GetEmotionalReactionOnLatestResponse();
    Task<> HandleLongResponseTimeHintShown();
    void HandleLongResponseTimeHintHidden();

    Task<> HandleSpeechDetected(SpeechToTextResult result);
    SpeakInConversationV2Dto MeasureTurn(const SpeechToTextResult& result);
    Task<> RequestSpeechAnalysis(std::optional<std::string> speechTranscriptUuid);
    Task<> WaitForFeedback();
    Task<> HandleFocusRecognizedSpeechChanged(bool focus);
    void ProcessSpeakInConversationResponse(const SpeakInConversationResponseV2Dto& response);
    Task<> HandleSuspension();
    Task<> HandleSpeechNotRecognized(SpeechToTextType type);
    void HandleTurnFailure();

    Task<> CutCharacterShort();
    void IndicateFinish();
    Task<> FinishAfterLastLine();
    Task<> FinishConversationDelayed();
    Task<> StopMicrophoneDelayed();
    void StopMicrophone();

    LanguageGameDto _targetLanguage;
    CharacterGameDto _characterDto;
    std::string _sessionUuid;
    std::optional<std::string> _conversationUuid;
    std::set<std::string> _currentContextEntities;
    std::optional<ConversationContextGameInfoDto> _latestContext;

    bool _isInitialized = false;
    bool _isStarted = false;
    bool _isMicrophoneOn = false;
    bool _isFinishing = false;
    /// While the goodbye is awaited, the end of another line does not lead to the finish.
    bool _isRequestingGoodbye = false;
    bool _hasStartedDelayedFinish = false;
    bool _hasEnded = false;

    std::optional<CharacterResponse> _latestCharacterResponse;
    UtteranceId _latestUtterance{};
    /// None while the line is being spoken.
    std::optional<double> _latestCharacterResponseFinishedSpeakingAt;
    std::set<int> _alreadyUsedSpeechNotRecognizedExpressionIds;
    bool _longResponseTimeHintShown = false;

    FluencyMeasurementUtility _fluencyMeasurement;
    std::optional<std::string> _latestPlayerMessageUuid;
    /// While the learner studies their recognised speech, the reply is held back.
    bool _isSpeechRecognizedFocussed = false;
    std::optional<SpeakInConversationResponseV2Dto> _unprocessedSpeakInConversationResponse;
    bool _shouldDiscardNextSpeakInConversationResponse = false;

    bool _isWaitingForSpeechAnalysis = false;
    /// Of the latest analysis that succeeded, which may be an earlier turn's.
    bool _speechAnalysisHasFeedback = false;
    double _delayForSpeechAnalysisUntil = 0;
    /// Exists while the learner is given time to read feedback.
    std::optional<CancellationSource> _getFeedbackCancellation;
    bool _interruptedWaitForGetFeedback = false;
};

}  // namespace Velquor
