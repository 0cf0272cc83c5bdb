#pragma once

#include "speech/CloudSpeechService.h"
#include "speech/synthesis/SpeechRequest.h"

namespace Velquor {

/// Has the cloud speech service speak with one voice. Main thread; destroying it aborts a call under way.
class AzureVoiceSpeechSynthesizer : public Owner {
public:
    static constexpr int MAX_ATTEMPTS = 7;

    /// Rate and pitch are signed percentages. Asides and emoticons become pauses.
    static std::string GenerateSSML(std::string_view text, std::string_view language, std::string_view voiceName,
                                    int rate, int pitch, int extraPausesMs);

    /// A synthesis under way keeps the voice with which it began.
    void Initialize(std::string language, std::string voiceName);
    /// None when every attempt failed, of which the learner has then been told. Throws before `Initialize`.
    Task<std::optional<SynthesizedSpeech>> Synthesize(std::string text, int pitch, int rate, int extraPausesMs);

private:
    using SynthesisResult = CloudSpeechService::SynthesisResult;

    Task<std::optional<SynthesisResult>> GenerateAudioData(std::string text, std::string ssml);
    /// Returns how long to wait before the next attempt. Attempts count from 1.
    int ReportFailure(const SynthesisResult& result, std::string_view text, int attempt) const;
    std::string DescribeCall(std::string_view text) const;

    std::string _language;
    std::string _voiceName;
};

}  // namespace Velquor
