#pragma once

#include <string>

#include "engine/flow/Event.h"

namespace Velquor {

/// The way to the iOS audio session. Callers check the platform first; anywhere else each call only logs an error.
class AudioFixerIOS {
public:
    /// Carries a description of the new route.
    static inline Event<std::string> OnAudioRouteChanged;

    static void ConfigureAudio();
    static void RegisterForAudioRouteChangedCallbacks();
    static void UnregisterForAudioRouteChangedCallbacks();
};

}  // namespace Velquor
