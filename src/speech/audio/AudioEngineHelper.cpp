/*
 * Fills a MiddlewareInfo from the AudioFormat constants and reports the same figures as two text
 * lines.
 */
#include "speech/audio/AudioEngineHelper.h"

#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"
#include "platform/ErrorReporting.h"

namespace Velquor::AudioEngineHelper {

MiddlewareInfo GetMiddlewareInfo() {
    using namespace AudioFormat;
    // The values are positional and must keep the order of the struct's fields. The speaker mode
    // is a fixed text, not derived from CHANNELS.
    const MiddlewareInfo info{SAMPLE_RATE, "STEREO", CHANNELS, BLOCK_FRAMES, DEVICE_BLOCKS};
    for (const std::string& line :
         {fmt::format("Middleware software format: {}Hz, {}, {} speakers", SAMPLE_RATE, info.SpeakerMode, CHANNELS),
          fmt::format("Middleware DSP buffer size: {} samples, {} buffers", BLOCK_FRAMES, DEVICE_BLOCKS)}) {
        Log::Info("{}", line);
        ErrorReporting::AddBreadcrumb(line, "");
    }
    return info;
}

}  // namespace Velquor::AudioEngineHelper
