#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Registers the developer commands, and opens and closes the console with a key.
class DebugConsoleManager : public Component {
public:
    bool WillAlwaysRender = false;
    bool IsAlwaysNight = false;

    void ToggleConsole();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void RegisterAppCommands();
    /// What the outside world would do on a phone: a tapped notification, an opened link, a chosen photo or account.
    void RegisterOutsideCommands();
    void ToggleStream11LabsVoices();
    Task<> WarmUpKeyboard(bool withTouchScreenCall);

    Ref<Object> consoleTemplate;
    Ref<Object> keyboardWarmupTemplate;
    std::string toggleKey;

    /// Made when it is first opened.
    Ref<Object> _console;
};

}  // namespace Velquor
