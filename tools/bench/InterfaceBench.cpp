/*
 * Measures the interface as pictures drawn, as frames in which nothing changes, and as frames in
 * which one label changes. Three of the benchmarks share a generated screen of 500 elements; the
 * fourth loads a scene. Each makes its engine first and does its one-off work before the timed
 * loop. The budgets are text beside the figures, so going over one fails nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/device/Device.h"
#include "engine/device/Presenter.h"
#include "engine/input/Input.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/ManualEngine.h"

namespace Velquor {
namespace {

/// 125 tiles of four elements each: a card, a picture, a badge and a label. Returns the last label.
Ref<TextField> BuildScreenOf500Elements() {
    const Ref<Object> screen = Object::Create("Screen");
    screen->Add<Canvas>();
    const Ref<GridLayout> grid = screen->Add<GridLayout>();
    grid->SetColumns(5);
    grid->SetSpacing(Vec2(6));

    Ref<TextField> label;
    for (int index = 0; index < 125; ++index) {
        const Ref<Object> tile = Object::Create("Tile", screen);
        tile->Add<HorizontalLayout>();
        tile->Add<Image>()->SetRadii(Vec4(12));
        // Two parts for each tile: one with a loaded picture, one with a default Sprite.
        for (const Sprite& sprite : {Sprite::Load("images/landscape"), Sprite()}) {
            const Ref<Object> part = Object::Create("Part", tile);
            part->SetSize(Vec2(30));
            part->Add<Image>()->SetSprite(sprite);
        }
        label = Object::Create("Label", tile)->Add<TextField>();
        label->SetText(std::to_string(index));
    }
    return label;
}

void DrawScreenOf500Elements(benchmark::State& state) {
    ManualEngine engine;
    BuildScreenOf500Elements();
    // The first picture is taken untimed, so that work done just once stays out of the figure.
    Presenter::Screenshot();
    for (auto _ : state) Presenter::Screenshot();
    state.counters["draw calls"] = static_cast<double>(Device::Counters().drawCalls);
    state.SetLabel("budget 20 draw calls");
}
BENCHMARK(DrawScreenOf500Elements)->Unit(benchmark::kMillisecond)->UseRealTime();

void FrameOfUnchangedScreenUnderTheMouse(benchmark::State& state) {
    ManualEngine engine;
    BuildScreenOf500Elements();
    Input::Inject::MouseMove({100, 500});
    // Two frames let the new screen and the mouse move take effect before the layouts are counted;
    // otherwise the first arrangement would count too.
    engine.RunFrames(2);
    const int64_t before = Layout::AppliedCount();
    for (auto _ : state) engine.RunFrames();
    // A total over the whole run, not a mean, so a single layout in any timed frame shows.
    state.counters["layouts"] = static_cast<double>(Layout::AppliedCount() - before);
    state.SetLabel("budget 0 layouts");
}
BENCHMARK(FrameOfUnchangedScreenUnderTheMouse)->Unit(benchmark::kMicrosecond);

void FrameWithOneChangedLabel(benchmark::State& state) {
    ManualEngine engine;
    const Ref<TextField> label = BuildScreenOf500Elements();
    for (int count = 0; auto _ : state) {
        // The number runs 1 to 99, then 0, then 1 again. Neighbouring values differ, so each
        // iteration really changes the text.
        label->SetText(std::to_string(++count % 100));
        engine.RunFrames();
    }
}
BENCHMARK(FrameWithOneChangedLabel)->Unit(benchmark::kMicrosecond);

void DrawEveryControl(benchmark::State& state) {
    ManualEngine engine;
    Scenes::LoadNow("Controls");
    Presenter::Screenshot();
    for (auto _ : state) Presenter::Screenshot();
    state.counters["draw calls"] = static_cast<double>(Device::Counters().drawCalls);
}
BENCHMARK(DrawEveryControl)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Velquor
