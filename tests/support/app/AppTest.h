#pragma once

#include "app/GameManager.h"
#include "engine/device/AppOptions.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "support/LocalServer.h"
#include "support/TemporaryFolder.h"

namespace Velquor {

/// The fixture for tests of the app: its real templates, a data folder of its own and, when asked, the real server.
///
///   UseLocalServer("home");           or `options.server = loopback.Url()`; with neither, every call fails to connect
///   Launch();                         the whole app, from the loader scene
///   WaitForState("CityHomeState");
///   hand.Tap(ScreenTarget::Text("Start"));
///
/// A test of one screen calls `StartManagers` instead of `Launch`, and then `Show`.
class AppTest : public EngineTest {
protected:
    AppTest();

    /// A fixture is a folder of tests/fixtures/.
    void UseLocalServer(std::string_view fixture = "");
    void Launch();
    /// The game manager with its managers started and no state current.
    void StartManagers();
    /// Registers an anonymous account unless one is stored.
    void SignIn();

    /// Copies a template onto a canvas that fills the screen, and runs its first frame.
    Ref<Object> Show(std::string_view templateName);
    /// Throws when the state is not reached in time.
    void WaitForState(std::string_view name, double timeoutSeconds = 30);

    static GameManager& Game() { return *GameManager::Instance; }
    static std::string StateName();

    TemporaryFolder folder;
    AppOptions options;
    std::optional<LocalServer> server;
    Hand hand{*this};
    /// The errors that the learner has been shown.
    std::vector<std::string> shownErrors;

private:
    Ref<Object> _screen;
};

}  // namespace Velquor
