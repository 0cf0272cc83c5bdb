/*
 * Gives developers a set of console commands and a key that shows or hides the console. Both
 * groups of commands are registered once, in Created, while Update polls the key every frame. The
 * app commands flip the public flags, change a preference or act on the conversation found through
 * the GameManager singleton. The outside commands pass the typed text on to the platform layer, in
 * place of a tap, a link or a picker.
 */
#include "app/debug/DebugConsoleManager.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "conversation/ConversationManager.h"
#include "engine/core/NumberFormat.h"
#include "engine/device/AppOptions.h"
#include "engine/device/Console.h"
#include "engine/ui/controls/InputField.h"
#include "platform/Attribution.h"
#include "platform/PhotoPicker.h"
#include "platform/ProviderSignIn.h"
#include "platform/Push.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {
namespace {

// Changes the caller's own variable through the reference, then logs the new state and not the old
// one.
void Flip(std::string_view name, bool& flag) {
    flag = !flag;
    Log::Info("{}: {}", name, NumberFormat::Bool(flag));
}

Ref<ConversationController> ActiveConversation() {
    return GameManager::Instance->ConversationManager->ActiveConversation;
}

// Not a toggle: running it again forces the shifter on again. Without a conversation, or without a
// speech controller below it, nothing happens.
void ForceDspOn() {
    if (!ActiveConversation()) return;
    const auto speech = ActiveConversation()->FindInChildren<SpeechSynthesisController>();
    if (speech) speech->ForceEnablePitchShifter();
}

void EndCurrentConversation() {
    if (!ActiveConversation()) return Log::Info("No active conversation");
    ActiveConversation()->RequestGoodbyeFromCharacter();
}

/// A relative path lies in the data folder, where a test's fixture puts its files.
void PickPhoto(const std::string& path) {
    const std::filesystem::path file(path);
    // An empty path is passed on as it is, since joined to the data folder it would name the
    // folder and no longer mean a cancelled picker. An absolute path also stays unchanged, while
    // "photos/a.png" becomes that file below the data folder.
    PhotoPicker::Preselect(file.empty() || file.is_absolute() ? file : AppOptions::Current().DataFolder() / file);
}

void OpenNotification(const std::string& payload) {
    const std::optional<Json> data = Json::Parse(payload);
    // Text that does not parse ends here with a warning, so a click is only raised with parsed
    // data.
    if (!data) return Log::Warning("The payload must be JSON");
    Push::Click({.additionalData = *data});
}

}  // namespace

VQ_REGISTER(DebugConsoleManager);

void DebugConsoleManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, consoleTemplate, keyboardWarmupTemplate, toggleKey);
}

void DebugConsoleManager::Created() {
    RegisterAppCommands();
    RegisterOutsideCommands();
}

void DebugConsoleManager::Update() {
    if (Input::WasPressed(toggleKey)) ToggleConsole();
}

void DebugConsoleManager::ToggleConsole() {
    // A fresh copy is flipped by the next line too, so it has to come out of Instantiate inactive
    // for the first call to show it.
    if (!_console) _console = Instantiate(consoleTemplate, Self());
    _console->SetActive(!_console->IsActiveSelf());
}

void DebugConsoleManager::RegisterAppCommands() {
    // These commands take no argument. The actions that capture this use members of the component,
    // while the others are free functions.
    const auto add = [this](const char* name, const char* description, std::function<void()> action) {
        Console::Register(*this, name, description, std::move(action));
    };
    add("AlwaysRender", "Prevents DynamicLODAdjuster and CullingGroupController from disabling renderers",
        [this] { Flip("WillAlwaysRender", WillAlwaysRender); });
    add("AlwaysNight", "Forces the environment time to be 23:00", [this] { Flip("IsAlwaysNight", IsAlwaysNight); });
    add("Stream11LabsVoices", "Use streaming endpoint for 11Labs voices", [this] { ToggleStream11LabsVoices(); });
    add("DSP", "Force the pitch shifter DSP on", ForceDspOn);
    add("EndConversation", "Immediately end the current conversation", EndCurrentConversation);
    add("WarmupTestV1", "Mayby this will fix the issue", [this] { WarmUpKeyboard(true); });
    add("WarmupTestV2", "Mayby this will fix the issue", [this] { WarmUpKeyboard(false); });
}

void DebugConsoleManager::RegisterOutsideCommands() {
    // Unlike the app commands, these receive the text typed after the command name.
    const auto add = [this](const char* name, const char* description, std::function<void(const std::string&)> action) {
        Console::Register(*this, name, description, std::move(action));
    };
    add("Push", R"(Opens a notification with a payload such as {"adminMessageUuid": "..."})", OpenNotification);
    add("DeepLink", "Opens the app through a link", [](const std::string& link) { Attribution::OpenLink(link); });
    add("PickPhoto", "Answers the next photo picker with a path, or cancels it", PickPhoto);
    add("SignInAs", "Chooses the e-mail address for signing in, or cancels the next sign-in",
        ProviderSignIn::ChooseAccount);
}

void DebugConsoleManager::ToggleStream11LabsVoices() {
    const Ref<PreferencesManager> preferences = Require<PreferencesManager>();
    // The preference is reached through a getter and a setter, so Flip works on a local copy that
    // must be written back. A stored false becomes true, is logged as such and is then saved.
    bool streams = preferences->GetStreamNewVoices();
    Flip("Stream11LabsVoices", streams);
    preferences->SetStreamNewVoices(streams);
}

// Focuses a throwaway input field for one frame, so that the work of a first activation is done
// early. Each NextFrame lets the engine act on the step before it, and the order of the steps
// matters. With withTouchScreenCall, as in WarmupTestV1, text input is also switched on directly
// for one more frame.
Task<> DebugConsoleManager::WarmUpKeyboard(bool withTouchScreenCall) {
    const Ref<Object> canvas = Instantiate(keyboardWarmupTemplate, Self());
    const Ref<InputField> field = canvas->FindInChildren<InputField>();
    co_await NextFrame();
    // The console's own field has the focus again by now, and gets it back afterwards.
    const Ref<InputField> typedInto = InputField::Focused();
    field->Activate();
    co_await NextFrame();
    field->Deactivate();
    if (withTouchScreenCall) {
        Input::SetTextInput(true);
        co_await NextFrame();
        Input::SetTextInput(false);
    }
    canvas->Destroy();
    // Nothing may have had the focus when it was noted, and then there is nothing to give it back
    // to.
    if (typedInto) typedInto->Activate();
}

}  // namespace Velquor
