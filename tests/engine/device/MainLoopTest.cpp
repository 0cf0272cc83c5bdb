/*
 * Runs the main loop in a real window on a private X server, with xdotool in the user's place.
 * RunInAWindow starts the display, loads a scene and starts a coroutine that clicks and types
 * while the loop runs; the coroutine reports through a flag that it got to its end. Mouse and
 * window commands find the window by its title, but keys go to whatever has the focus, so a play
 * focuses the window before it types. The last tests check the message and exit code when no
 * window can be opened.
 */
#include "engine/device/MainLoop.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/render/gl/Gl.h"
#include "engine/text/TextField.h"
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
    // The shell prints its process id and then becomes Xvfb by exec, so the id stays valid for the
    // server. With -displayfd 1, Xvfb picks a free display and writes its number to the same pipe
    // once it is ready.
    VirtualDisplay() : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp", "r")) {
        int number = 0;
        // Blocks until both numbers have come, so no client connects too early. If Xvfb exits
        // first, the pipe ends, fewer than two numbers are read and the constructor throws.
        if (fscanf(_output, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    }

    ~VirtualDisplay() {
        // The signal has to come first: pclose waits for the process to exit, and the server would
        // not end by itself.
        kill(_process, SIGTERM);
        pclose(_output);
    }

private:
    FILE* _output;
    pid_t _process = 0;
};

void Xdotool(std::vector<std::string> arguments) {
    // The search leaves its matches for the command chained after it, which addresses the first as
    // %1. A failed search or command fails the test but does not stop it.
    arguments.insert(arguments.begin(), {"xdotool", "search", "--name", TITLE});
    EXPECT_EQ(Device::RunProcess(arguments).exitCode, 0);
}

/// Pixels from the bottom left, as the engine counts them.
void MoveTo(glm::ivec2 point) {
    // X counts from the top, so y is flipped: in a window 700 high, a point 100 above the bottom
    // is sent as 600.
    Xdotool({"mousemove", "--window", "%1", std::to_string(point.x),
             std::to_string(Device::GetScreenSize().height - point.y)});
}

// Clicks the centre of the named object's rectangle on the screen. Buttons are numbered as in X,
// where 1 is the left button and 5 is one step of the wheel downwards.
void Click(std::string_view name, const char* button = "1") {
    MoveTo(UiSpace::ScreenRect(*Scenes::FindObject(name)).Center());
    Xdotool({"click", "--window", "%1", button});
}

Task<> Eventually(const char* what, std::function<bool()> condition) {
    // Real time, so the limit holds whatever the time scale is. When it runs out, the wait ends
    // and the expectation fails, but the play goes on and can still quit the loop.
    const double end = Clock::RealTime() + PATIENCE_SECONDS;
    co_await Until([&] { return condition() || Clock::RealTime() > end; });
    EXPECT_TRUE(condition()) << what;
}

Task<> WorkTheControls(bool* finished) {
    co_await Frames(2);
    // The virtual screen is 800 high, and the window has to open smaller than that while it keeps
    // the shape of 9 to 16.
    EXPECT_LT(Device::GetScreenSize().height, 800);
    EXPECT_NEAR(UiSpace::Screen().size.x / UiSpace::Screen().size.y, 9.0 / 16, 0.01);

    Xdotool({"windowfocus", "windowsize", "360", "700"});
    co_await Eventually("resized", [] { return Device::GetScreenSize() == ScreenSize{360, 700}; });
    // Click positions come from the layout, so a frame passes between the resize and the first
    // click.
    co_await NextFrame();

    Click("Off");
    co_await Eventually("switched", [] { return Scenes::FindObject("Off")->Find<Toggle>()->IsOn(); });
    Click("List", "5");
    co_await Eventually("scrolled",
                        [] { return Scenes::FindObject("List")->Find<ScrollView>()->NormalizedY() < 0.9f; });

    const Ref<InputField> field = Scenes::Find<InputField>();
    Click("Search");
    co_await Eventually("focused", [&] { return field->HasFocus(); });
    // BackSpace takes the x away again: "Hox" becomes "Ho", and "la" completes "Hola".
    Device::RunProcess({"xdotool", "key", "H", "o", "x", "BackSpace", "l", "a"});
    co_await Eventually("typed", [&] { return field->Text() == "Hola"; });

    *finished = true;
    FrameLoop::RequestQuit();
}

/// The pointer of the window finds a word in the middle of every script, and the keyboard types.
Task<> PointAtWordsAndType(bool* finished) {
    co_await Frames(2);
    Xdotool({"windowfocus", "windowsize", "450", "800"});
    co_await Eventually("resized", [] { return Device::GetScreenSize() == ScreenSize{450, 800}; });
    co_await Frames(2);

    for (const Ref<TextField>& field : Scenes::FindObject("Scripts")->FindAllInChildren<TextField>()) {
        const std::vector<WordInfo> words = field->Info().Words();
        // Without this check, the middle index below would reach into an empty list.
        if (words.empty()) {
            ADD_FAILURE() << "no words in " << field->Text();
            continue;
        }
        // Half the count, rounded down: of seven words, the one at index 3.
        const int middle = static_cast<int>(words.size() / 2);
        const CharacterInfo first = field->Info().Characters()[words[middle].firstCharacterIndex];
        // Aims at the centre of the word's first character, taken from the field's own space to
        // whole pixels.
        const glm::ivec2 point = UiSpace::LocalToScreen(*field->Self(), (first.BottomLeft() + first.TopRight()) / 2.f);
        MoveTo(point);
        // The pointer reaches the engine through the X server some frames later, so the word is
        // looked up only once it has arrived. The tolerance absorbs the rounding to pixels.
        co_await Eventually("pointed", [&] { return glm::distance(Input::MousePosition(), Vec2(point)) < 1.5f; });
        EXPECT_EQ(field->WordAt(Input::MousePosition()), middle) << field->Text();
    }

    const Ref<InputField> field = Scenes::Find<InputField>();
    Click("Name");
    co_await Eventually("focused", [&] { return field->HasFocus(); });
    Device::RunProcess({"xdotool", "key", "A", "n", "n", "a"});
    co_await Eventually("typed", [&] { return field->Text() == "Anna"; });

    *finished = true;
    FrameLoop::RequestQuit();
}

/// What the search field showed last, whichever frame that was in.
std::string searchText;

/// Types into the search field, all at once, far more than a frame applies.
Task<> TypeFast() {
    // Two tests share this variable, so text from an earlier one must not pass for this one's.
    searchText.clear();
    co_await Frames(2);
    Xdotool({"windowfocus"});
    const Ref<InputField> field = Scenes::Find<InputField>();
    // Static, because the keys may reach the field after this coroutine has returned; a local
    // owner would end the subscription before the text is complete.
    static Lifetime listener;
    field->OnValueChanged.Subscribe(listener, [](const std::string& text) { searchText = text; });
    Click("Search");
    co_await Eventually("focused", [&] { return field->HasFocus(); });
    // No pause between the keys, so they pile up faster than the frames take them in.
    std::vector<std::string> keys{"xdotool", "key", "--delay", "0"};
    for (const char key : std::string_view("holaquetalestashoy")) keys.emplace_back(1, key);
    Device::RunProcess(keys);
}

/// Keys typed just before a signal ends the app, as a desktop session ends it at logout, still reach their field.
Task<> TypeAndEndBySignal(bool* finished) {
    co_await TypeFast();
    *finished = true;
    // No frame is awaited between the typing and the signal, so keys can still be queued when it
    // arrives.
    std::raise(SIGTERM);
}

// Starts at -1, which no count of draw calls equals, so the comparison fails if the play never
// gets as far as setting it.
int64_t drawCallsAfterTheClose = -1;

/// The same when a window manager closes the window; nothing is drawn from then on.
Task<> TypeAndCloseTheWindow(bool* finished) {
    co_await TypeFast();
    Window::Current()->PostClose();
    // The close comes among the events of the next frame, before its update.
    co_await NextFrame();
    drawCallsAfterTheClose = Gl::DrawCallCount();
    *finished = true;
}

void RunInAWindow(const char* scene, Task<> (*play)(bool*)) {
    // Declared first, so that the X server outlives the main loop and its window.
    const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", true);
    AssetFiles::AddFolder(ManualEngine::TestsFolder() / "assets");
    bool finished = false;
    const int exitCode = RunMainLoop(TITLE, [&] {
        Scenes::LoadNow(scene);
        // Starts the play and drops its task; the coroutine goes on with the frames. The flag it
        // writes to lives here, in the function that waits for the loop to return.
        play(&finished);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(finished);
}

TEST(MainLoop, RunsInARealWindowWithMouseAndKeyboard) {
    RunInAWindow("Controls", WorkTheControls);
}

TEST(MainLoop, APointerInARealWindowFindsWordsInEveryScript) {
    RunInAWindow("TextSampler", PointAtWordsAndType);
}

TEST(MainLoop, EndsAtASignalOnceTheKeysTypedBeforeItAreApplied) {
    RunInAWindow("Controls", TypeAndEndBySignal);
    EXPECT_EQ(searchText, "holaquetalestashoy");
}

TEST(MainLoop, EndsAtItsWindowsCloseOnceTheKeysTypedBeforeItAreAppliedAndDrawsNoMore) {
    RunInAWindow("Controls", TypeAndCloseTheWindow);
    EXPECT_EQ(searchText, "holaquetalestashoy");
    EXPECT_EQ(Gl::DrawCallCount(), drawCallsAfterTheClose) << "the frames after the close drew";
}

TEST(MainLoop, FailsInOneLineWithoutADisplay) {
    // All four go, so that neither an X nor a Wayland session of the machine can be found.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(variable);
    testing::internal::CaptureStderr();
    // Should a window open after all, the start function asks to quit at once, and the test fails
    // instead of hanging.
    const int exitCode = RunMainLoop(TITLE, FrameLoop::RequestQuit);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open a window: no display is available.\n");
    EXPECT_EQ(exitCode, 1);
}

TEST(MainLoop, FailsInOneLineWithoutOpenGlEs3) {
    const VirtualDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", true);
    // Makes Mesa offer OpenGL ES 2.0 only. It is unset again after the run, because later windows
    // in this process need version 3.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", true);
    testing::internal::CaptureStderr();
    const int exitCode = RunMainLoop(TITLE, FrameLoop::RequestQuit);
    unsetenv("MESA_GLES_VERSION_OVERRIDE");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("Cannot open a window: OpenGL ES 3 is not available"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
}  // namespace Velquor
