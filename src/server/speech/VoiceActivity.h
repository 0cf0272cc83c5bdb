#pragma once

#include <optional>

#include "server/speech/Audio.h"

namespace Velquor::Server {

/// Where in a recording someone speaks.
struct VoiceActivity {
    int startMs;
    int endMs;

    /// None for silence, noise and steady tones: speech both has a pitch and swells and fades.
    static std::optional<VoiceActivity> Find(const Audio& audio);
};

}  // namespace Velquor::Server
