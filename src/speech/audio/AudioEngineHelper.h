#pragma once

namespace Velquor::AudioEngineHelper {

struct MiddlewareInfo {
    int SampleRate = 0;
    const char* SpeakerMode = "";
    int NumRawSpeakers = 0;
    /// Frames in a block, and blocks that the device asks for at once.
    int DSPBufferLength = 0;
    int DSPNumBuffers = 0;
};

/// The mixer's output format, which this also writes to the log and the error report's breadcrumbs.
MiddlewareInfo GetMiddlewareInfo();

}  // namespace Velquor::AudioEngineHelper
