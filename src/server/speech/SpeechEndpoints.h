#pragma once

// The backend's voices, and the stand-in for the cloud speech service. docs/server.md describes the latter's calls.

#include "records/speech/CloudSpeech.h"
#include "records/speech/TextToSpeech.h"
#include "server/http/Router.h"
#include "server/speech/Recognizer.h"

namespace Velquor::Server {

class SpeechEndpoints {
public:
    /// With a `cloudKey`, the cloud calls must carry it. Recognitions wait for the recogniser in `recognitions`, and
    /// every synthesis in `syntheses`.
    SpeechEndpoints(Router& router, const Synthesizer& synthesizer, Recognizer& recognizer, WaitingLine& recognitions,
                    WaitingLine& syntheses, std::string cloudKey);

private:
    TextToSpeechResponse Speak(const Request& request, const TextToSpeechDto& body);
    Response SpeakStreamed(const Request& request, const TextToSpeechDto& body);
    Response Connect(const Request& request);
    CloudSynthesisResponseDto Synthesize(const Request& request);
    CloudRecognitionResponseDto Recognize(const Request& request, const CloudRecognitionDto& body);

    std::vector<TextToSpeechResponse> Packets(const TextToSpeechDto& body) const;
    Utterance Say(const std::string& text, const Voice& voice, const Pauses& pauses) const;

    const Synthesizer& _synthesizer;
    Recognizer& _recognizer;
    std::string _cloudKey;
};

}  // namespace Velquor::Server
