/*
 * Measures what the app's levels cost to load and to draw. Visit loads and dresses a level in an
 * IdleApp; MeasureFrames then goes round its views and spots, keeps the highest counts in a Peak,
 * and afterwards times frames at the last place shown. The counts and the time therefore describe
 * different frames. Each benchmark makes its own IdleApp, which must exist before the level is
 * loaded.
 */
#include <benchmark/benchmark.h>

#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/device/AppOptions.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/pipeline/DrawList.h"
#include "support/TemporaryFolder.h"
#include "support/app/IdleGameManager.h"
#include "support/app/LevelTour.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/performance/DynamicLODAdjuster.h"

namespace Velquor {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
/// Until the streets carry their traffic and a critter may be about.
constexpr double BUSTLE_SECONDS = 20;
constexpr int BATCHING_FRAMES = 15;
constexpr std::array CITIES = {"madrid", "new-york", "cairo"};
constexpr std::array PLACES = {"Apartement_1",     "Level_Neighbourhood_1", "Level_Cafe",   "Level_Park",
                               "Level_Downtown",   "Level_Hospital",        "Level_Office", "Level_Gym",
                               "Level_Restaurant", "Level_GroceryStore"};

/// The app's managers, with no state entered.
class IdleApp : public ManualEngine {
public:
    // The options are applied before the manager starts, so that it starts with the temporary
    // folder and the loopback address.
    IdleApp() {
        Log::SetPrintThreshold(LogType::Error);
        AppOptions options;
        options.dataDir = _folder / "app";
        options.server = "http://127.0.0.1:1";
        options.Apply();
        StartIdleGameManager(*this);
    }

private:
    TemporaryFolder _folder;
};

/// The most that any view or spot of a level costs.
struct Peak {
    int64_t drawCalls = 0;
    int64_t triangles = 0;
    int64_t sceneryTriangles = 0;

    // Each maximum is kept by itself, so the three may come from different places. The scene needs
    // an object named "People": it is hidden while the scenery is counted and shown again before
    // the next frame runs.
    void Measure(const RenderTarget& target) {
        // The count runs on from draw to draw, so the cost of this one is a difference.
        const int64_t callsBefore = Gl::DrawCallCount();
        SceneRenderer::Draw(target);
        drawCalls = std::max(drawCalls, Gl::DrawCallCount() - callsBefore);
        triangles = std::max(triangles, TrianglesInView());

        const Ref<Object> people = Scenes::FindObject("People");
        people->SetActive(false);
        sceneryTriangles = std::max(sceneryTriangles, TrianglesInView());
        people->SetActive(true);
    }

    // Builds the draw list for the main camera without drawing it, and counts its opaque part
    // alone. Three indices make a triangle, so a range of 36 indices adds 12.
    static int64_t TrianglesInView() {
        const Camera& camera = *Camera::Main();
        ViewLighting lighting = ViewLighting::OfScene(camera.Self()->Position(), camera.ViewFrustum());
        lighting.uniforms.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
        const FrameGeometry geometry = FrameGeometry::Gather(~0u);
        int64_t indices = 0;
        for (const Draw& draw : DrawList::For(geometry, ~0u, lighting).opaque) {
            for (const SubMesh& range : draw.ranges) indices += range.indexCount;
        }
        return indices / 3;
    }
};

/// Loads a level and lets it dress itself for a city, in a breeze.
Ref<LevelTour> Visit(IdleApp& app, const char* scene, const std::string& city) {
    const Ref<LevelTour> tour = Object::Create("Tour")->Add<LevelTour>();
    tour->LoadLevel(scene);
    tour->SetCity(city + " Autumn");
    app.RunFrames();
    // A level without this controller is given no weather.
    if (Scenes::Find<DynamicEnvironmentController>()) tour->SetWeather("Clear 11");
    app.RunFrames(BATCHING_FRAMES);
    return tour;
}

/// From the files until the level is dressed and batched, without drawing.
void PlaceLoad(benchmark::State& state) {
    const char* scene = PLACES[state.range()];
    state.SetLabel(scene);
    IdleApp app;
    for (auto _ : state) Visit(app, scene, "new-york");
}
// DenseRange includes both ends, hence the last index and not the size. With one iteration, each
// level is loaded into a fresh app.
BENCHMARK(PlaceLoad)->DenseRange(0, PLACES.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Visits every spot and view with people in it. The time is that of a whole frame at the last one.
void MeasureFrames(benchmark::State& state, IdleApp& app, Ref<LevelTour> tour) {
    const RenderTarget target(WIDTH, HEIGHT);
    app.RunFor(BUSTLE_SECONDS);
    Peak peak;
    // A level may lack either controller, in which case its round is skipped. `show` is a pointer
    // to a member of LevelTour, called with the place's name.
    const auto visit = [&](const auto& registry, auto show) {
        if (!registry) return;
        for (const auto& place : registry->All()) {
            std::invoke(show, *tour, place->Self()->Name());
            // Gives the place two frames to take effect before it is measured.
            app.RunFrames(2);
            peak.Measure(target);
        }
    };
    visit(Scenes::Find<ViewController>(), &LevelTour::ShowView);
    visit(Scenes::Find<SpotController>(), &LevelTour::ShowSpot);

    for (auto _ : state) {
        app.RunFrames();
        SceneRenderer::Draw(target);
        // Waits until the graphics commands are complete; without it the time could end while
        // drawing is still under way.
        glFinish();
    }
    state.counters["draw calls"] = static_cast<double>(peak.drawCalls);
    state.counters["triangles"] = static_cast<double>(peak.triangles);
    state.counters["of scenery"] = static_cast<double>(peak.sceneryTriangles);
}

void PlaceFrame(benchmark::State& state) {
    const char* scene = PLACES[state.range()];
    state.SetLabel(scene);
    IdleApp app;
    MeasureFrames(state, app, Visit(app, scene, "new-york"));
}
BENCHMARK(PlaceFrame)->DenseRange(0, PLACES.size() - 1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The neighbourhood of each city, with its distance levels and culling and without them.
void CityFrame(benchmark::State& state) {
    const char* city = CITIES[state.range(0)];
    const bool hasLevels = state.range(1) != 0;
    state.SetLabel(fmt::format("{} {} distance levels", city, hasLevels ? "with" : "without"));
    IdleApp app;
    const Ref<LevelTour> tour = Visit(app, "Level_Neighbourhood_1", city);
    if (!hasLevels) {
        // Puts everything that an adjuster governs at its closest level, then removes the
        // adjuster, so that it cannot change the levels again while frames are measured.
        // Initialize comes before its adjustables are asked for.
        for (const Ref<DynamicLODAdjuster>& adjuster : Scenes::FindAll<DynamicLODAdjuster>()) {
            adjuster->Initialize();
            for (const auto& adjustable : adjuster->GetLODAdjustables())
                adjustable->OnLODChanged(true, DistanceLevel::Close);
            adjuster->RemoveNow();
        }
        // Visit set the weather and ran the batching frames with the distance levels still in
        // place, so both are repeated for the changed scene.
        tour->SetWeather("Clear 11");
        app.RunFrames(BATCHING_FRAMES);
    }
    MeasureFrames(state, app, tour);
}
// Six runs: the first argument picks the city, the second turns the levels on. {2, 0} is "cairo
// without distance levels".
BENCHMARK(CityFrame)->ArgsProduct({{0, 1, 2}, {0, 1}})->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Velquor
