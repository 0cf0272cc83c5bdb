/*
 * Prepares the options in the constructor, lets a test change them, and applies them when the app
 * or its managers start. A local server must therefore be set up before `Launch` or
 * `StartManagers`. From then on the waits run frames until a condition holds or time runs out.
 */
#include "support/app/AppTest.h"

#include "app/App.h"
#include "app/BaseGameState.h"
#include "app/auth/AuthHelper.h"
#include "app/managers/ErrorManager.h"
#include "engine/ui/Canvas.h"
#include "support/Fixture.h"
#include "support/app/IdleGameManager.h"

namespace Velquor {
namespace {

// A loopback port on which nothing listens.
constexpr const char* NO_SERVER = "http://127.0.0.1:1";

}  // namespace

AppTest::AppTest() {
    options.dataDir = folder / "app";
    options.server = NO_SERVER;
    options.language = "en";
    Listen(ErrorManager::OnNewError, [this](const auto& error) { shownErrors.push_back(error.Message); });
}

void AppTest::UseLocalServer(std::string_view fixture) {
    // The fixture fills both the app's and the server's folder, before the server starts on its
    // own.
    if (!fixture.empty()) InstallFixture(fixture, options.dataDir, folder / "server");
    options.server = server.emplace(LocalServer::Options{.dataDir = folder / "server"}).Address();
}

void AppTest::Launch() {
    options.Apply();
    StartApp();
}

void AppTest::StartManagers() {
    options.Apply();
    StartIdleGameManager(*this);
}

void AppTest::SignIn() {
    if (!Await(AuthHelper::HandleAuth(GameManager::Instance))) throw std::runtime_error("Signing in failed");
}

Ref<Object> AppTest::Show(std::string_view templateName) {
    // Made once, so templates shown later share the canvas.
    if (!_screen) _screen = Object::Create("Screen")->Add<Canvas>()->Self();
    const Ref<Object> copy = Instantiate(templateName, _screen);
    RunFrames(1);
    return copy;
}

void AppTest::WaitForState(std::string_view name, double timeoutSeconds) {
    if (RunUntil([&] { return StateName() == name; }, timeoutSeconds)) return;
    throw std::runtime_error(fmt::format("Expected {}, but the state is \"{}\"", name, StateName()));
}

std::string AppTest::StateName() {
    // Empty before there is a manager or a state, so a wait can begin early.
    return GameManager::Instance && Game().CurrentState ? Game().CurrentState->Name() : "";
}

}  // namespace Velquor
