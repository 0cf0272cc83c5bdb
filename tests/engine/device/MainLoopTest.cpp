#include "engine/device/MainLoop.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "support/ManualEngine.h"

namespace Velquor {
namespace {

constexpr const char* TITLE = "MainLoopTest";
constexpr double PATIENCE_SECONDS = 30;

/// An X server of this test's own, which `DISPLAY` names.
class VirtualDisplay {
public:
    VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp", "r")) {
        int number = 0;
        if (fscanf(_output, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }

    ~VirtualDisplay() {
        kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    FILE* _output;
    pid_t _process = 0;
};

void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"xdotool", "search", "--name", TITLE});
    EXPECT_EQ(Device::RunProcess(arguments).exitCode, 0);
}

void Click(std::string_view name, const char* button = "1") {
    const glm::ivec2 point = UiSpace::ScreenRect(*Scenes::FindObject(name)).Center();
    Xdotool({"mousemove", "--window", "%1", std::to_string(point.x),
             std::to_string(Device::GetScreenSize().height - point.y), "click", button});
}

Task<> Eventually(const char* what, std::function<bool()> condition) {
    const double end = Clock::RealTime() + PATIENCE_SECONDS;
    co_await Until([&] { return condition() || Clock::RealTime() > end; });
    EXPECT_TRUE(condition()) << what;
}

Task<> WorkTheControls(bool* finished) {
    co_await Frames(2);
    EXPECT_LT(Device::GetScreenSize().height, 800);
    EXPECT_NEAR(UiSpace::Screen().size.x / UiSpace::Screen().size.y, 9.0 / 16, 0.01);

    Xdotool({"windowfocus", "windowsize", "360", "700"});
    co_await Eventually("resized", [] { return Device::GetScreenSize() == ScreenSize{360, 700}; });
    co_await NextFrame();

    Click("Off");
    co_await Eventually("switched", [] { return Scenes::FindObject("Off")->Find<Toggle>()->IsOn(); });
    Click("List", "5");
    co_await Eventually("scrolled",
                        [] { return Scenes::FindObject("List")->Find<ScrollView>()->NormalizedY() < 0.9f; });

    const Ref<InputField> field = Scenes::Find<InputField>();
    Click("Search");
    co_await Eventually("focused", [&] { return field->HasFocus(); });
    Device::RunProcess({"xdotool", "key", "H", "o", "x", "BackSpace", "l", "a"});
    co_await Eventually("typed", [&] { return field->Text() == "Hola"; });

    *finished = true;
    FrameLoop::RequestQuit();
}

TEST(MainLoop, RunsInARealWindowWithMouseAndKeyboard) {
    const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", true);
    AssetFiles::AddFolder(ManualEngine::TestsFolder() / "assets");
    bool finished = false;
    const int exitCode = RunMainLoop(TITLE, [&] {
        Scenes::LoadNow("Controls");
        WorkTheControls(&finished);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(finished);
}

TEST(MainLoop, FailsInOneLineWithoutADisplay) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    testing::internal::CaptureStderr();
    const int exitCode = RunMainLoop(TITLE, FrameLoop::RequestQuit);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open a window: no display is available.\n");
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
}  // namespace Velquor
