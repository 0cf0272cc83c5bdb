// Takes a picture of a scene's cameras, without the app's game flow. For whoever builds models, levels and skies.

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/render/SceneRenderer.h"

using namespace Velquor;

namespace {

// Simulated time per step. The default 0.5 seconds takes 15 steps, or 16 if the rounded sum ends
// just below 0.5.
constexpr double FRAME_SECONDS = 1.0 / 30;

// Empty from or at, and a fieldOfView of 0, mean that the scene's own camera values stay.
struct Options {
    std::string scene;
    std::string file;
    std::vector<std::string> assetFolders;
    std::array<int, 2> size{540, 960};
    std::vector<float> from;
    std::vector<float> at;
    float fieldOfView = 0;
    double seconds = 0.5;
};

// Indexing relies on main's expected(3) for both vectors. The position is set first, so that
// LookAt works from the new place.
void Aim(Camera& camera, const Options& options) {
    if (!options.from.empty()) camera.Self()->SetPosition({options.from[0], options.from[1], options.from[2]});
    if (!options.at.empty()) camera.Self()->LookAt({options.at[0], options.at[1], options.at[2]});
    if (options.fieldOfView > 0) camera.fieldOfView = options.fieldOfView;
}

void TakePicture(const Options& options) {
    const auto [width, height] = options.size;
    for (const std::string& folder : options.assetFolders) AssetFiles::AddFolder(folder);
    Device::SetScreenSize({width, height});
    // Time now moves only through Advance below, so a slow machine doesn't change how far the
    // scene has run.
    Clock::UseManualSource();
    FrameLoop::Start();
    Scenes::LoadNow(options.scene);
    if (!Camera::Main()) Object::Create("Camera")->Add<Camera>();

    for (double time = 0; time < options.seconds; time += FRAME_SECONDS) {
        // Repeated before each step, because the scene may move its cameras while it runs.
        for (const Ref<Camera>& camera : Camera::InDrawOrder()) Aim(*camera, options);
        Clock::Advance(FRAME_SECONDS);
        FrameLoop::Step();
    }
    // Undoes camera moves from the last step, and is the only aiming when seconds is 0 and the
    // loop is skipped.
    for (const Ref<Camera>& camera : Camera::InDrawOrder()) Aim(*camera, options);
    Files::WriteAtomically(std::filesystem::absolute(options.file), SceneRenderer::Capture(width, height).EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Takes a picture of a Velquor scene.");
    command.add_option("scene", options.scene, "The scene's name, below scenes/")->required();
    command.add_option("file", options.file, "The PNG file to write")->required();
    command.add_option("--assets", options.assetFolders, "More folders to look for assets in");
    command.add_option("--size", options.size, "Width and height in pixels")->check(CLI::Range(1, Bitmap::MAX_SIDE));
    command.add_option("--from", options.from, "Where the cameras stand")->expected(3);
    command.add_option("--at", options.at, "What the cameras look at")->expected(3);
    // Starting at 1 keeps 0 free to mean that no angle was given.
    command.add_option("--fov", options.fieldOfView, "The vertical field of view in degrees")
        ->check(CLI::Range(1, 170));
    command.add_option("--seconds", options.seconds, "How long the scene runs first");
    // Returns from main on bad arguments or --help, before the engine starts.
    CLI11_PARSE(command, argc, argv);

    const bool succeeded = Guarded([&] { TakePicture(options); });
    // Runs whether or not the picture succeeded; the result is kept for the exit code.
    FrameLoop::Shutdown();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
