#pragma once

namespace Velquor::AudioEngineCallbackHandler {

/// Prepares the platform's audio session. Call it before `Audio::UseDevices`.
void PreInitialize();

}  // namespace Velquor::AudioEngineCallbackHandler
