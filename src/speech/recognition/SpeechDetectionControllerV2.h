#pragma once

#include "speech/recognition/AudioAnalyzerV2.h"
#include "speech/recognition/PushToTalkController.h"
#include "speech/recognition/SpeechToTextResult.h"

namespace Velquor {

class SpeechDetectorV2;

/// Records the learner's presses during a conversation and has the backend recognise them. It never refuses a press.
/// Each subscriber acts on the type that it handles. Template: speech/ConversationListener.
class SpeechDetectionControllerV2 : public PushToTalkController {
public:
    static constexpr float PUSH_TO_TALK_MAX_DURATION_WARNING = 200;

    Event<SpeechToTextResult> OnSpeechDetected;
    Event<SpeechToTextType> OnSpeechNotRecognized;
    /// Any other failure of the upload, and every cancelled or failed recording.
    Event<SpeechToTextType> OnSpeechNoResult;
    /// After `OnSpeechNoResult` and `OnSpeechDetectionStopped`, when nothing was uploaded.
    Event<SpeechToTextType> OnSpeechCancelled;
    Event<SpeechToTextType> OnSpeechTypeChanged;

    void Initialize(std::string conversationUuid);
    /// The purpose of the next recordings.
    void SetType(SpeechToTextType type);
    void StartMicrophone();
    void StopMicrophone();
    AudioAnalyzerV2& GetAudioAnalyzer() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void PauseChanged(bool isPaused) override;
    void Destroyed() override;

    bool AllowsChange(PushToTalkChange change, Hand hand) override;
    void StartRecording() override;
    void StopRecording(bool cancel) override;

    void RelayOutcome(Event<>& outcome, Event<SpeechToTextType>& relayed);

    Ref<SpeechDetectorV2> speechDetector;

    SpeechToTextType _currentType = SpeechToTextType::SpeakInConversation;
    bool _durationWarningShown = false;
};

}  // namespace Velquor
