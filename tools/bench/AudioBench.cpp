/*
 * Measures the time needed to mix, simulate and decode one second of sound, and to load a sound
 * bank. Mixers, voices and the music reader are set up before the timed loops, so their cost stays
 * out of the results.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampledSound.h"
#include "engine/audio/events/SoundBank.h"
#include "engine/audio/mixer/Mixer.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace AudioFormat;

constexpr int VOICES = 32;
// Rounded up, so that the blocks cover at least a full second: 48000 frames in blocks of 512, for
// example, would give 94 and not 93.
constexpr int BLOCKS_PER_SECOND = (SAMPLE_RATE + BLOCK_FRAMES - 1) / BLOCK_FRAMES;

void StartVoices(Mixer& mixer, int sampleRate) {
    const std::array buses{mixer.AddBus(Mixer::MASTER_BUS), mixer.AddBus(Mixer::MASTER_BUS)};
    mixer.SetBus(buses[0], 0.5f, 900);
    // Voices alternate between the two buses, of which the first has settings of its own. Their
    // tones climb from 200 to 820 in steps of 20, so no two are alike.
    for (int i = 0; i < VOICES; ++i) {
        const auto tone = std::make_shared<SampledSound>(Tones::Sine(200 + 20 * i, 1, 0.02f, sampleRate), sampleRate);
        mixer.Start(std::make_shared<Voice>(tone, buses[i % buses.size()], true));
    }
}

// In the next three, one iteration is one second of sound, so 10 ms are 1 % of a core.

void MixOneSecondOf32Voices(benchmark::State& state) {
    Mixer mixer;
    StartVoices(mixer, static_cast<int>(state.range(0)));
    std::array<float, BLOCK_SAMPLES> block;
    for (auto _ : state) {
        for (int i = 0; i < BLOCKS_PER_SECOND; ++i) mixer.Render(block);
    }
}
BENCHMARK(MixOneSecondOf32Voices)->Arg(48000)->Arg(22050)->Unit(benchmark::kMillisecond);

void SimulateOneSecondOf32Voices(benchmark::State& state) {
    Mixer mixer;
    StartVoices(mixer, SAMPLE_RATE);
    for (auto _ : state) {
        for (int i = 0; i < BLOCKS_PER_SECOND; ++i) mixer.Simulate();
    }
}
BENCHMARK(SimulateOneSecondOf32Voices)->Unit(benchmark::kMillisecond);

void DecodeOneSecondOfMusic(benchmark::State& state) {
    const auto clip = AudioClip::LoadAsset("music/menu");
    const auto reader = clip->Open(true, 0);
    constexpr int STEPS = 20;
    for (auto _ : state) {
        // Twenty steps of a twentieth of a second make one second. The reader is not reopened, so
        // the next iteration goes on from where this one stopped.
        for (int i = 0; i < STEPS; ++i) {
            reader->DecodeAhead();
            reader->Skip(SAMPLE_RATE / STEPS);
        }
    }
}
BENCHMARK(DecodeOneSecondOfMusic)->Unit(benchmark::kMillisecond);

void LoadMasterSoundBank(benchmark::State& state) {
    // The result is not used, so DoNotOptimize keeps the load from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::LoadAsset("master"));
}
BENCHMARK(LoadMasterSoundBank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
