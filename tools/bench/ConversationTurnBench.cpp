// What the main thread does in each frame of a spoken turn at the café, from the press to the end of the reply.
// Nothing is drawn: a software rasteriser would drown the rest.

#include "FrameTimes.h"
#include "support/app/ConversationTest.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {
namespace {

class TimedConversation : public ConversationTest {
public:
    TimedConversation() {
        Log::SetPrintThreshold(LogType::Error);
        SetUp();
        EnterConversation();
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

private:
    void TestBody() override {}
};

void ConversationTurnFrames(benchmark::State& state) {
    TimedConversation conversation;
    FrameTimes frames;
    for (auto _ : state) conversation.TakeAllTurns();
    frames.Report(state);
}
BENCHMARK(ConversationTurnFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velquor
