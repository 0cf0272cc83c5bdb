/*
 * Times two loads on the engine: a frame with 5,000 idle components, a tenth of which also hold an
 * endless tween and a suspended coroutine, and the copying of a tree of 200 objects. Each
 * benchmark makes its own engine before it creates objects, and builds its scene outside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "support/ManualEngine.h"

namespace Velquor {
namespace {

// In seconds, about 115 days, so the coroutines stay suspended.
constexpr float LONGER_THAN_ANY_RUN = 1e7f;

class Bystander : public Component {
public:
    Task<> Wait() { co_await Seconds(LONGER_THAN_ANY_RUN); }

    Ref<Object> neighbour;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, neighbour, label, tint, speed); }

    std::string label = "bystander";
    Color tint;
    float speed = 1;
};

void FrameOfIdleComponentsTweensAndFlows(benchmark::State& state) {
    ManualEngine engine;
    for (int index = 0; index < 5000; ++index) {
        const Ref<Bystander> component = Object::Create("Idle")->Add<Bystander>();
        if (index < 500) {
            component->Animate(component->Self(), Prop::LocalX, 1, 2).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
            component->Wait();
        }
    }
    for (auto _ : state) engine.RunFrames(1);
    state.SetLabel("budget 500 us");
}
BENCHMARK(FrameOfIdleComponentsTweensAndFlows)->Unit(benchmark::kMicrosecond);

void InstantiateTemplateOf200Objects(benchmark::State& state) {
    ManualEngine engine;
    const std::unique_ptr<Object> original = Object::CreateDetached("Template");
    std::vector<Ref<Object>> objects{original.get()};
    while (objects.size() < 200) {
        // The parent's index is the object's own divided by five: parts 1 to 4 hang from the root,
        // 5 to 9 from part 1, and part 199 from part 39.
        const Ref<Object> object = Object::Create("Part", objects[objects.size() / 5]);
        object->Add<Bystander>()->neighbour = objects.back();
        objects.push_back(object);
    }
    for (auto _ : state) {
        // The clock covers the copy and the call to Destroy, but not the frame that follows.
        Instantiate(Ref(original.get()))->Destroy();
        state.PauseTiming();
        engine.RunFrames(1);
        state.ResumeTiming();
    }
    state.SetLabel("budget 1000 us");
}
BENCHMARK(InstantiateTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velquor
