#pragma once

#include "speech/recognition/AudioAnalyzer.h"
#include "speech/recognition/CloudRecognizer.h"

namespace Velquor {

/// Recognises speech through the cloud speech service, outside any conversation. It owns the microphone for that, and
/// its controller steps it. Every session ends in one outcome.
class SpeechDetector : public Owner {
public:
    /// A phrase counts as recognised only above the first. They are also the lower ends of qualities 1, 2 and 3.
    static constexpr float CONFIDENCE_THRESHOLD_NO_RESULT = 0.6f;
    static constexpr float CONFIDENCE_THRESHOLD_LOW_QUALITY_RESULT = 0.8f;
    static constexpr float CONFIDENCE_THRESHOLD_MEDIUM_QUALITY_RESULT = 0.9f;

    struct RecognizedResult {
        RecognizedResult(std::string text, float confidence, float duration, float offset);

        int quality;
        std::string text;
        float confidence;
        float duration;
        /// Seconds from the start of the recogniser's stream.
        float offset;
    };

    struct DetectionResult {
        std::string text;
        /// A whole percentage.
        float confidence = 0;
        float durationSpeech = 0;
        float durationInitialSilence = 0;
        float durationRecognitionSessionTotal = 0;
    };

    /// With all of the session's phrases, the doubtful ones too, in order.
    Event<DetectionResult, std::vector<RecognizedResult>> OnSpeechDetected;
    Event<std::string> OnPreliminarySpeechRecognizing;
    Event<std::string> OnPreliminarySpeechRecognized;
    Event<> OnSpeechNotRecognized;
    Event<> OnSpeechNoResult;
    /// After `OnSpeechNoResult`.
    Event<> OnSpeechCancelled;

    Velquor::AudioAnalyzer AudioAnalyzer;

    explicit SpeechDetector(std::string language);

    void CreateNewSpeechRecognizer();
    void DisposeCurrentSpeechRecognizer();
    bool HasSpeechRecognizer() const { return recognizer != nullptr; }
    void ConfigurePhraseList(std::vector<std::string> newPhrases);

    void StartMicrophone();
    void StopMicrophone() { _clip.reset(); }
    Task<> StartListening();
    Task<> StopListening(bool cancel);
    bool IsRunning() const { return running; }
    /// Analyses what the microphone has heard since the previous step and, in a session, passes it on.
    void FixedStep();

private:
    void HandleRecognized(const CloudRecognizer::Phrase& phrase);
    void HandleCanceled(const std::string& details);
    void Evaluate();
    void ReportDetection();

    std::string language;
    std::vector<std::string> phrases;
    std::unique_ptr<CloudRecognizer> recognizer;
    std::optional<MicrophoneRing> _clip;
    std::vector<RecognizedResult> recognizedResults;
    std::vector<RecognizedResult> recognizedResultsLowConfidence;
    bool running = false;
    bool cancelled = false;
    double startedAt = 0;
    int lastSample = 0;
};

}  // namespace Velquor
