#pragma once

#include "records/speech/SpeechToText.h"

namespace Velquor {

struct SpeechToTextResult {
    SpeechToTextType Type{};
    SpeechToTextResponseDto Result;
    /// Seconds from the start of the recording to the arrival of the reply.
    float SpeechDetectionSessionTime = 0;
};

}  // namespace Velquor
