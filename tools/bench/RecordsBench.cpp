/*
 * Times the reading and writing of one large JSON reply, with no server involved. Both benchmarks
 * use a transcript that grows message by message until its JSON reaches the wanted size, built
 * before the clock starts.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Guid.h"
#include "engine/core/Strings.h"
#include "records/conversation/Transcript.h"
#include "records/wire/Wire.h"

namespace Velquor {
namespace {

constexpr size_t REPLY_BYTES = 100 * 1024;

// Start is the word's first byte and end the one after its last: "Could" is 0 to 5, "you" 6 to 9.
// The step of one past the end relies on single spaces between the words.
TextWithTokenInfoGameDto Sentence() {
    TextWithTokenInfoGameDto sentence{.Text = "Could you tell me the quickest way to the old harbour"};
    int start = 0;
    for (const std::string& word : Strings::SplitWords(sentence.Text)) {
        const int end = start + static_cast<int>(word.size());
        sentence.Tokens.push_back({.Text = word, .StartIndex = start, .EndIndex = end});
        start = end + 1;
    }
    return sentence;
}

/// A transcript is the densest reply: nearly all of it is small members of tokens.
GetSessionTranscriptResponseDto LongTranscript() {
    GetSessionTranscriptResponseDto reply;
    auto& conversation = reply.SessionTranscript.ConversationTranscripts.emplace_back();
    // Writes the whole reply again to learn its size, so the result passes the limit by less than
    // one message.
    while (ToJson(reply).size() < REPLY_BYTES) {
        conversation.CharacterMessages.push_back({Guid::New(), Sentence(), DateTime::UtcNow()});
    }
    return reply;
}

void ReadReplyOf100KB(benchmark::State& state) {
    const std::string body = ToJson(LongTranscript());
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<GetSessionTranscriptResponseDto>(body).value());
    // Lets the library report bytes per second as well as time.
    state.SetBytesProcessed(state.iterations() * std::ssize(body));
}
BENCHMARK(ReadReplyOf100KB)->Unit(benchmark::kMillisecond);

void WriteReplyOf100KB(benchmark::State& state) {
    const auto reply = LongTranscript();
    for (auto _ : state) benchmark::DoNotOptimize(ToJson(reply));
}
BENCHMARK(WriteReplyOf100KB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
