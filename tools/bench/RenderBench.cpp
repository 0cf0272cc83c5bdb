/*
 * Measures one busy street at three depths: running the engine's frame, also preparing the shadow
 * and draw lists, and drawing the frame to its end. BusyStreet owns the engine and fills the
 * scene, and its Step runs one frame. The benchmarks step before they gather or draw, so that each
 * iteration works on newly moved people.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/face/Blinker.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/LipSync.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/mesh/MeshMerging.h"
#include "engine/render/pipeline/DrawList.h"
#include "support/ManualEngine.h"

namespace Velquor {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int PROP_ROWS = 50;
constexpr int PROP_COLUMNS = 20;
constexpr int PROP_MATERIALS = 4;
constexpr int CHARACTERS = 6;
constexpr std::array CLIPS = {"models/people/female#IdleRelaxed", "models/people/female#TalkBothHands",
                              "models/people/female#GestureYou"};

/// The test street with 1,000 static props in view, and six people who talk and gesture on three layers of clips.
class BusyStreet {
public:
    // The props are added before the street is batched, so that batching finds them; the extra
    // people come after it. The loop starts at 1 because the scene brings one person itself. The
    // copies stand in a diagonal row, from x -3.9, z 5 to x -1.5, z 9.
    explicit BusyStreet(const char* scene) {
        Scenes::LoadNow(scene);
        const Ref<Object> street = Scenes::FindObject("Street");
        AddProps(street);
        BatchStaticMeshes(street);
        for (int i = 1; i < CHARACTERS; ++i)
            Instantiate("render/Person", street, Pose{{-4.5f + i * 0.6f, 0, 4.0f + i}});
        for (const Ref<Object>& child : street->Children()) {
            // Finds the scene's own person and the copies alike by the start of their names, so a
            // person under another name would stand without clips, speech or gaze.
            if (child->Name().starts_with("Person")) BringToLife(child);
        }
    }

    void Step() { _engine.RunFrames(); }

private:
    static void AddProps(Ref<Object> street) {
        std::array<MaterialPtr, PROP_MATERIALS> materials;
        // Separate copies, so that the props are spread over four materials, 250 to each.
        for (MaterialPtr& material : materials) material = Material::Default()->Copy();
        for (int i = 0; i < PROP_ROWS * PROP_COLUMNS; ++i) {
            const Ref<Object> prop = Object::Create("Prop", street);
            // The remainder gives the column and the whole-number quotient the row: prop 45 is in
            // column 5 of row 2, at x -3.5, z 8.8.
            prop->SetLocalPosition({-5 + i % PROP_COLUMNS * 0.3f, 0.1f, 8 + i / PROP_COLUMNS * 0.4f});
            prop->SetLocalScale(0.2f);
            const auto renderer = prop->Add<MeshRenderer>();
            renderer->mesh = Mesh::LoadAsset("Cube");
            renderer->SetMaterial(materials[i % PROP_MATERIALS]);
        }
    }

    static void BringToLife(Ref<Object> person) {
        // The scene's own person already idles and blinks.
        Ref<ClipPlayer> player = person->Find<ClipPlayer>();
        if (!player) player = person->Add<ClipPlayer>();
        for (int index = 0; index < std::ssize(CLIPS); ++index) {
            ClipLayer& layer = player->Layer(index);
            // The first layer has full weight, and the two gestures 0.7 each. Random starting
            // times keep the people from moving in step.
            layer.SetWeight(index == 0 ? 1 : 0.7f);
            layer.Play(AnimationClip::LoadAsset(CLIPS[index]))->SetNormalizedTime(Random::Value());
        }
        // The amplitude swings between 0 and 0.6 with the engine's clock, so the mouth keeps
        // moving without any sound.
        person->Add<LipSync>()->SetAmplitudeSource(*person, [] { return 0.3f + 0.3f * std::sin(Clock::Time() * 8); });
        if (!person->Find<Blinker>()) person->Add<Blinker>();
        person->Add<EyeGaze>()->target = Camera::Main()->Self();
    }

    // As a member it is built before the constructor's body, which loads the scene and needs an
    // engine.
    ManualEngine _engine;
};

/// A frame without drawing: clips, faces and gaze.
void RenderAnimation(benchmark::State& state) {
    BusyStreet street("render/Day");
    for (auto _ : state) street.Step();
}
BENCHMARK(RenderAnimation)->Unit(benchmark::kMillisecond);

/// A frame up to the calls into the driver: posing, blend shapes, culling, sorting and batching.
void RenderPreparation(benchmark::State& state) {
    BusyStreet street("render/Day");
    ShadowCasters casters;
    for (auto _ : state) {
        street.Step();
        // Gathered once a frame and shared by the shadow casters and by every camera's draw list.
        const FrameGeometry geometry = FrameGeometry::Gather(~0u);
        benchmark::DoNotOptimize(casters.List(geometry, Camera::Main()->ViewFrustum(), 0));
        for (const Ref<Camera>& camera : Camera::InDrawOrder()) {
            // Lighting and the view's matrices belong to one camera, so they are made anew for
            // each.
            ViewLighting lighting = ViewLighting::OfScene(camera->Self()->Position(), camera->ViewFrustum());
            lighting.uniforms.viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
            benchmark::DoNotOptimize(DrawList::For(geometry, camera->DrawnLayers().bits, lighting));
        }
    }
}
BENCHMARK(RenderPreparation)->Unit(benchmark::kMillisecond);

/// A whole frame, until the last pixel is drawn.
void RenderFrame(benchmark::State& state, const char* scene) {
    BusyStreet street(scene);
    const RenderTarget target(WIDTH, HEIGHT);
    const auto frame = [&] {
        street.Step();
        SceneRenderer::Draw(target);
        glFinish();
    };
    // One frame goes before the count and the clock, so that work done for the first picture alone
    // distorts neither.
    frame();
    const int64_t drawCallsBefore = Gl::DrawCallCount();
    for (auto _ : state) frame();
    // The library divides the total by the iterations: 1,200 calls in 10 frames show as 120.
    state.counters["draw calls"] =
        benchmark::Counter(Gl::DrawCallCount() - drawCallsBefore, benchmark::Counter::kAvgIterations);
}
// Wall time, because a wait for the graphics processor in glFinish may use little processor time.
BENCHMARK_CAPTURE(RenderFrame, Day, "render/Day")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RenderFrame, Night, "render/Night")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Velquor
