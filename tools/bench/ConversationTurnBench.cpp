// What the main thread does in each frame of a spoken turn at the café, from the press to the end of the reply.
// Nothing is drawn: a software rasteriser would drown the rest.

#include <benchmark/benchmark.h>

#include <ctime>

#include "support/app/ConversationTest.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

class TimedConversation : public ConversationTest {
public:
    TimedConversation() {
        Log::SetPrintThreshold(LogType::Error);
        SetUp();
        EnterConversation();
        TimeFrames();
    }

    void TakeTurn(const char* answer) {
        hand.Hover("Talk");
        hand.Press();
        LearnerVoice::Say(*this, "es", answer);
        hand.Release();
        WaitFor(Conversation().CharacterController->OnCharacterFinishSpeaking);
    }
    void TakeAllTurns() {
        for (const char* answer : ANSWERS) TakeTurn(answer);
    }

    std::vector<double> frames;

private:
    void TestBody() override {}

    /// Processor time, so that waiting for the server does not count.
    Task<> TimeFrames() {
        for (;;) {
            const double start = ThreadMilliseconds();
            co_await NextFrame();
            frames.push_back(ThreadMilliseconds() - start);
        }
    }
};

void ConversationTurnFrames(benchmark::State& state) {
    TimedConversation conversation;
    for (auto _ : state) conversation.TakeAllTurns();

    std::vector<double> frames = conversation.frames;
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.SetLabel("budget 2 ms at p99");
}
BENCHMARK(ConversationTurnFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velquor
