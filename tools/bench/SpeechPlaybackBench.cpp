/*
 * Times two parts of the speech path on a synthetic voice encoded as Opus. The first benchmark
 * decodes, slows and mixes a clip through a mixer of its own. The second runs the engine against a
 * loopback server and counts frames until the recorder hears sound. Encoding happens before either
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "app/GameManager.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/core/Base64.h"
#include "engine/device/AppOptions.h"
#include "records/speech/TextToSpeech.h"
#include "records/wire/Wire.h"
#include "speech/audio/OpusStreamDecoder.h"
#include "speech/audio/PitchShifter.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/LoopbackServer.h"
#include "support/ManualEngine.h"
#include "support/OpusTools.h"
#include "support/TemporaryFolder.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace AudioFormat;

constexpr float SLOW_SPEECH = 0.85f;

/// A buzz with a voice's harmonics.
std::vector<uint8_t> EncodedVoice(double seconds) {
    std::vector<float> samples = Tones::Sine(130, seconds, 2);
    // Clipping at unequal levels, -0.1 and 0.4, adds even as well as odd harmonics; a plain sine
    // has none.
    for (float& sample : samples) sample = std::clamp(sample, -0.1f, 0.4f);
    return OpusTools::Encode(samples, SAMPLE_RATE);
}

/// One iteration is one second of output, so 10 ms are 1 % of a core.
void DecodeStretchAndMixOneSecondOfSpeech(benchmark::State& state) {
    Log::SetPrintThreshold(LogType::Warning);
    // 0.85 s of input at 0.85 of its speed lasts 0.85 / 0.85 = 1 s, the second that an iteration
    // stands for.
    const std::vector<uint8_t> file = EncodedVoice(SLOW_SPEECH);
    Mixer mixer;
    std::array<float, BLOCK_SAMPLES> block;
    for (auto _ : state) {
        const auto line = std::make_shared<SampledSound>(OpusStreamDecoder(SAMPLE_RATE).Decode(file), SAMPLE_RATE);
        const auto voice =
            std::make_shared<Voice>(std::make_shared<PitchShifter>(line, SLOW_SPEECH), Mixer::MASTER_BUS);
        mixer.Start(voice);
        while (!voice->HasEnded()) mixer.Render(block);
        // The mixer outlives the iteration, so ended voices are let go here rather than piling up.
        mixer.ReleaseEndedVoices();
    }
}
BENCHMARK(DecodeStretchAndMixOneSecondOfSpeech)->Unit(benchmark::kMillisecond);

/// The counter is the largest number of frames, over all lines, from the packet that fills the start-up buffer to the
/// first sound.
void StartAStreamedLine(benchmark::State& state) {
    LoopbackServer server;
    const TextToSpeechResponse packet{Base64::Encode(EncodedVoice(1)), AudioCodec::Opus, SAMPLE_RATE};
    server.On("/text-to-speech/v2/stream/with-timestamps", {.body = ToJson(packet) + '\n'});

    const TemporaryFolder folder;
    ManualEngine engine;
    Log::SetPrintThreshold(LogType::Error);
    AppOptions options;
    options.dataDir = folder.Path();
    options.server = server.Url();
    options.Apply();
    Instantiate("app/GameManager")->Find<GameManager>()->SetEnabled(false);
    const auto speaker = Instantiate("speech/CoachVoice")->Find<SpeechSynthesisController>();
    speaker->InitializeVoiceElevenLabs("en", "en-US-Guide");

    int64_t packetFrame = 0;
    Log::SetSink([&](const LogEntry& entry) {
        if (entry.message.find("First packet") != std::string::npos) packetFrame = Clock::Frame();
    });
    AudioRecorder recorder;
    int64_t mostFrames = 0;
    for (int line = 0; auto _ : state) {
        recorder.Clear();
        speaker->QueueSpeech({.text = std::to_string(++line)});
        if (!engine.RunUntil([&] { return Tones::Peak(recorder.Samples()) > 0; })) state.SkipWithError("No sound");
        mostFrames = std::max(mostFrames, Clock::Frame() - packetFrame);

        // The rest of the line plays out untimed. Without this its tail could still sound after
        // the next Clear and pass for the next line's first sound.
        state.PauseTiming();
        engine.RunUntil([&] { return !speaker->IsSpeaking(); });
        state.ResumeTiming();
    }
    state.counters["framesToSound"] = static_cast<double>(mostFrames);
    // The sink writes to packetFrame on this stack, so it must go before the function returns.
    Log::SetSink({});
}
// A maximum tends to grow with the number of tries, so a fixed 20 keeps runs comparable.
BENCHMARK(StartAStreamedLine)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
