/*
 * Times text work in three settings: a scrolling list, a scene whose text stays the same, and bare
 * layout of short and huge strings. The first two step a manual engine frame by frame, while the
 * last needs no engine. Budgets are only printed as labels, so exceeding one fails nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/device/Presenter.h"
#include "engine/text/TextField.h"
#include "support/ManualEngine.h"
#include "support/NumberedList.h"

namespace Velquor {
namespace {

void ScrollVirtualList(benchmark::State& state) {
    constexpr float UNITS_PER_FRAME = 40;
    ManualEngine engine;
    const NumberedList rows(static_cast<int>(state.range(0)));
    engine.RunFrames();
    for (auto _ : state) {
        // Wraps to the top at the end: with a scroll size of 1000, position 980 becomes 1020 and
        // then 20.
        rows.list->SetScrollPosition(std::fmod(rows.list->ScrollPosition() + UNITS_PER_FRAME, rows.list->ScrollSize()));
        engine.RunFrames();
        // As drawing would, so that shaping the new rows is counted.
        for (const Ref<TextField>& label : rows.list->FindAllInChildren<TextField>()) label->Info();
    }
    state.counters["cells"] = rows.cellsMade;
    state.SetLabel("budget 1000 us");
}
BENCHMARK(ScrollVirtualList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void DrawUnchangedText(benchmark::State& state) {
    ManualEngine engine;
    Scenes::LoadNow("TextSampler");
    engine.RunFrames();
    // Draws once before the count is read, so that shaping for the first appearance stays out of
    // the difference.
    Presenter::Screenshot();
    const uint64_t before = Shaper::ShapeCount();
    for (auto _ : state) {
        engine.RunFrames();
        Presenter::Screenshot();
    }
    state.counters["shapings"] = static_cast<double>(Shaper::ShapeCount() - before);
    state.SetLabel("budget 0 shapings");
}
BENCHMARK(DrawUnchangedText)->Unit(benchmark::kMillisecond)->UseRealTime();

void LayOutText(benchmark::State& state, std::string_view piece, size_t bytes) {
    // Whole pieces only, so the text may overshoot: 30-byte sentences reach 100,000 bytes at 3334
    // copies, or 100,020.
    std::string text;
    while (text.size() < bytes) text += piece;
    const auto layOut = [&] {
        return TextLayout(StyledText::FromPlain(text), {.families = "Inter"}, {600, UNBOUNDED});
    };
    layOut();
    for (auto _ : state) benchmark::DoNotOptimize(layOut());
}
BENCHMARK_CAPTURE(LayOutText, Sentence, "Where is the station, please? ", 120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutText, HugeText, "Where is the station, please? ", 100'000)->Unit(benchmark::kMillisecond);
// The letter takes two bytes in UTF-8, so 200,000 bytes are 100,000 letters, as many as in
// HugeWord.
BENCHMARK_CAPTURE(LayOutText, HugeArabicWord, "\u0633", 200'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayOutText, HugeWord, "w", 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
