#pragma once

#include "speech/recognition/PushToTalkController.h"
#include "speech/recognition/SpeechDetector.h"

namespace Velquor {

class AzureLanguageMapContainer;

/// Push-to-talk through the cloud recogniser, for spoken feedback. It refuses presses while a conversation is busy, and
/// steers recognition towards what that conversation is about. Template: speech/FeedbackListener.
class SpeechDetectionController : public PushToTalkController {
public:
    static constexpr int RELEVANT_CHARACTER_RESPONSES_MAX_WORDS = 16;

    Event<SpeechDetector::DetectionResult, std::vector<SpeechDetector::RecognizedResult>> OnSpeechDetected;
    Event<std::string> OnPreliminarySpeechRecognizing;
    Event<std::string> OnPreliminarySpeechRecognized;
    Event<> OnSpeechNotRecognized;
    Event<> OnSpeechNoResult;
    /// After `OnSpeechNoResult` and `OnSpeechDetectionStopped`.
    Event<> OnSpeechCancelled;

    /// Empty until `Initialize`.
    Ref<Velquor::AudioAnalyzer> AudioAnalyzer;

    /// Takes a language's short name. Throws when the service does not know that language.
    void Initialize(const std::string& language);
    void StartMicrophone();
    void StopMicrophone();
    void UpdatePhraseListOnCharacterSpeakText(std::vector<std::string> texts);
    void UpdatePhraseListOnSuggestionsShown(std::vector<std::string> texts);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FixedStep() override;
    void PauseChanged(bool isPaused) override;
    void Destroyed() override;

    bool AllowsChange(PushToTalkChange change, Hand hand) override;
    void StartRecording() override;
    void StopRecording(bool cancel) override;

    SpeechDetector& Detector() const;
    template <class... Args>
    void Relay(Event<Args...>& from, Event<Args...>& to, bool endsAttempt);
    void HandleCharacterSpeakText(const std::string& text);
    void UpdatePhraseList(std::vector<std::string>& part, std::vector<std::string> texts);

    Ref<AzureLanguageMapContainer> azureLanguageMap;

    std::unique_ptr<SpeechDetector> _speechDetector;
    std::vector<std::string> _characterResponseHistory;
    std::vector<std::string> _expressionsPhraseList;
    std::vector<std::string> _contextEntitiesPhraseList;
    std::vector<std::string> _suggestionsPhraseList;
    std::vector<std::string> _characterResponsesPhraseList;
};

}  // namespace Velquor
