#include "app/App.h"
#include "engine/audio/Audio.h"
#include "engine/device/AppOptions.h"
#include "engine/device/MainLoop.h"
#include "services/audio/AudioEngineCallbackHandler.h"
#include "speech/audio/AudioEngineHelper.h"

int main(int argc, char** argv) {
    using namespace Velquor;

    AppOptions options;
    if (const auto exitCode = options.Parse(argc, argv)) return *exitCode;
    options.Apply();
    return RunMainLoop("Velquor", [] {
        StartApp();
        AudioEngineCallbackHandler::PreInitialize();
        Audio::UseDevices();
        // For the log and for error reports, which say little about sound without it.
        AudioEngineHelper::GetMiddlewareInfo();
    });
}
