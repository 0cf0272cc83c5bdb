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

namespace Velquor {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int BATCHING_FRAMES = 15;
constexpr std::array PLACES = {"Apartement_1", "Level_Neighbourhood_1", "Level_Cafe", "Level_Park"};

/// The app's managers, with no state entered.
class IdleApp : public ManualEngine {
public:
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

    void Measure(const RenderTarget& target) {
        const int64_t callsBefore = Gl::DrawCallCount();
        SceneRenderer::Draw(target);
        drawCalls = std::max(drawCalls, Gl::DrawCallCount() - callsBefore);
        triangles = std::max(triangles, TrianglesInView());

        const Ref<Object> people = Scenes::FindObject("People");
        people->SetActive(false);
        sceneryTriangles = std::max(sceneryTriangles, TrianglesInView());
        people->SetActive(true);
    }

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

/// From the files to the end of the first frame, without drawing.
void PlaceLoad(benchmark::State& state) {
    const char* scene = PLACES[state.range()];
    state.SetLabel(scene);
    IdleApp app;
    for (auto _ : state) {
        Scenes::LoadNow(scene);
        app.RunFrames();
    }
}
BENCHMARK(PlaceLoad)->DenseRange(0, PLACES.size() - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Visits every spot and view with people in it. The time is that of a whole frame at the last one.
void PlaceFrame(benchmark::State& state) {
    const char* scene = PLACES[state.range()];
    state.SetLabel(scene);
    IdleApp app;
    const Ref<LevelTour> tour = Object::Create("Tour")->Add<LevelTour>();
    tour->LoadLevel(scene);
    app.RunFrames(BATCHING_FRAMES);

    const RenderTarget target(WIDTH, HEIGHT);
    Peak peak;
    const auto visit = [&](const auto& registry, auto show) {
        if (!registry) return;
        for (const auto& place : registry->All()) {
            std::invoke(show, *tour, place->Self()->Name());
            app.RunFrames(2);
            peak.Measure(target);
        }
    };
    visit(Scenes::Find<ViewController>(), &LevelTour::ShowView);
    visit(Scenes::Find<SpotController>(), &LevelTour::ShowSpot);

    for (auto _ : state) {
        app.RunFrames();
        SceneRenderer::Draw(target);
        glFinish();
    }
    state.counters["draw calls"] = static_cast<double>(peak.drawCalls);
    state.counters["triangles"] = static_cast<double>(peak.triangles);
    state.counters["of scenery"] = static_cast<double>(peak.sceneryTriangles);
}
BENCHMARK(PlaceFrame)->DenseRange(0, PLACES.size() - 1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Velquor
