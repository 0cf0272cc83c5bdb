// What the main thread does in each frame of a spoken turn at the café, from the press to the end of the reply.
// Nothing is drawn: a software rasteriser would drown the rest.

#include "FrameTimes.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "records/vocabulary/WordExplorer.h"
#include "support/ScreenTarget.h"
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

    template <class Request>
    size_t Explored(const std::string& kind) const {
        return Sent<Request>("/wordExplorer/" + kind).size();
    }

    /// Taps along the character's line, which opens a card for each word and closes it at a second tap on the same
    /// word, then selects the whole line by holding and dragging.
    void ExploreLine() {
        TextField& line = *ScreenTarget("Reply/Text").Find().at(0).object->Find<TextField>();
        const auto pointAt = [&line](int index) {
            const CharacterInfo letter = line.Info().Characters().at(index);
            return UiSpace::LocalToScreen(*line.Self(), (letter.BottomLeft() + letter.TopRight()) / 2.f);
        };
        const int last = line.CharacterCount() - 1;
        // The line gives way to its translation soon after it is said.
        RunFor(2);
        if (line.Self()->Find<CanvasGroup>()->Alpha() < 1) {
            hand.Tap("Reply/Translate");
            RunFor(0.6);
        }
        for (int index = 1; index < last; index += 4) {
            hand.TapAt(pointAt(index));
            RunFor(1.5);
        }
        hand.TapAt({20, 800});
        hand.MoveTo(pointAt(1));
        hand.Press();
        RunFor(0.3);
        hand.GlideTo(pointAt(last - 1));
        hand.Release();
        RunFor(3);
        hand.TapAt({20, 800});
        RunFor(0.5);
    }

private:
    void TestBody() override {}
};

/// A process can enter only one conversation, so the benchmarks here share it, in their order. The last one ends it,
/// for those in other files.
std::optional<TimedConversation>& SharedConversation() {
    static std::optional<TimedConversation> conversation;
    if (!conversation) conversation.emplace();
    return conversation;
}

// Words and a phrase of the character's line explained, read out and translated.
void ExplorerFrames(benchmark::State& state) {
    TimedConversation& conversation = *SharedConversation();
    FrameTimes frames;
    for (auto _ : state) conversation.ExploreLine();
    frames.Report(state);
    state.counters["words"] = static_cast<double>(conversation.Explored<ExploreWordDto>("exploreWord"));
    state.counters["phrases"] = static_cast<double>(conversation.Explored<ExplorePhraseDto>("explorePhrase"));
}
BENCHMARK(ExplorerFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void ConversationTurnFrames(benchmark::State& state) {
    std::optional<TimedConversation>& conversation = SharedConversation();
    FrameTimes frames;
    for (auto _ : state) conversation->TakeAllTurns();
    frames.Report(state);
    conversation.reset();
}
BENCHMARK(ConversationTurnFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Velquor
