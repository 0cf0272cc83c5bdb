/*
 * Times the generation of a dressed body and reports the most visible material slots that any
 * person of the cast has. Every person is generated once before the clock starts, which also gives
 * that count; the timed loop then goes round the cast in turn.
 */
#include <benchmark/benchmark.h>

#include "engine/render/MeshRenderer.h"
#include "support/ManualEngine.h"
#include "support/app/ServerCast.h"

namespace Velquor {
namespace {

size_t VisibleSlots(const Object& body) {
    size_t slots = 0;
    for (const auto& renderer : body.FindAllInChildren<MeshRenderer>()) {
        for (size_t slot = 0; slot < renderer->SlotCount(); ++slot) slots += renderer->ViewOfSlot(slot).IsVisible();
    }
    return slots;
}

/// Copying and dressing one of the local server's people, once the models are loaded.
void GeneratePerson(benchmark::State& state) {
    ManualEngine engine;
    const auto cast = ServerCast();
    size_t mostDraws = 0;
    for (const auto& person : cast) mostDraws = std::max(mostDraws, VisibleSlots(*GenerateBody(person)));
    engine.RunFrames(3);

    size_t next = 0;
    for (auto _ : state) {
        const Ref<Object> body = GenerateBody(cast[next++ % cast.size()]);
        state.PauseTiming();
        // Destroys the body's parent, so that whatever holds the body goes with it and bodies do
        // not pile up between iterations.
        body->Parent()->Destroy();
        engine.RunFrames();
        state.ResumeTiming();
    }
    state.counters["most draws"] = static_cast<double>(mostDraws);
}
BENCHMARK(GeneratePerson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
