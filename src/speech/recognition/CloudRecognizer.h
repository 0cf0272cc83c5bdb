#pragma once

#include <span>

#include "engine/Engine.h"
#include "records/speech/CloudSpeech.h"

namespace Velquor {

/// Continuous recognition from a pushed stream, on top of the cloud speech service's single calls. The events are
/// raised on the main thread, and every session ends with `OnSessionStopped`.
class CloudRecognizer : public Owner {
public:
    struct Phrase {
        /// Its offset counts from the first sample that this recogniser was given.
        CloudRecognitionResponseDto details;
        int latencyMilliseconds = 0;
    };

    Event<> OnSessionStarted;
    /// The text so far.
    Event<std::string> OnRecognizing;
    Event<Phrase> OnRecognized;
    /// The error's details.
    Event<std::string> OnCanceled;
    Event<> OnSessionStopped;

    /// Texts that the learner is likely to say.
    std::vector<std::string> phrases;

    explicit CloudRecognizer(std::string locale) : _locale(std::move(locale)) {}
    ~CloudRecognizer() override { EndLifetime(); }

    void Start();
    /// Mono, at `CloudSpeech::RECOGNITION_SAMPLE_RATE`. What comes outside a session is dropped.
    void Push(std::span<const float> samples);
    /// With `discard`, nothing more is sent or recognised.
    Task<> Stop(bool discard);
    /// All that its sessions have taken in.
    float PushedSeconds() const;

private:
    struct Reply {
        std::optional<CloudRecognitionResponseDto> details;
        std::string error;
    };

    Task<Reply> Send(std::vector<float> samples);
    Task<> ReportInterimText();
    Task<> FinishPhrase(Task<> earlierPhrase);

    std::string _locale;
    bool _isInSession = false;
    int64_t _pushedSamples = 0;
    /// The sound of the phrase that is still open.
    std::vector<float> _samples;
    size_t _samplesAtLastInterim = 0;
    Task<> _interim;
    Task<> _lastPhrase;
};

}  // namespace Velquor
