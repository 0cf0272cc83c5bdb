/*
 * Plays sine tones through PitchShifter and measures the result: speed must change the length
 * alone, leaving pitch, level and smoothness as they were. Stretched reads a sound to its end, and
 * both tests go through it.
 */
#include "speech/audio/PitchShifter.h"

#include "support/EngineTest.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;

std::vector<float> Stretched(std::vector<float> samples, int sampleRate, float speed) {
    PitchShifter sound(std::make_shared<SampledSound>(std::move(samples), sampleRate), speed);
    const auto reader = sound.Open(false, 0);
    std::vector<float> output;
    for (std::array<float, 256> block; !reader->IsAtEnd();) {
        // Read may fill less than the block, so only the samples it reports are kept.
        output.insert(output.end(), block.begin(), block.begin() + reader->Read(block.data(), block.size()));
    }
    return output;
}

TEST(PitchShifterTest, ChangesTheLengthAndKeepsPitchAndLevelWithoutClicks) {
    for (const auto [frequency, rate, speed] :
         {std::tuple(85.0, 48000, 0.85f), {220.0, 48000, 0.85f}, {310.0, 16000, 0.95f}, {140.0, 44100, 1.25f}}) {
        SCOPED_TRACE(frequency);
        const std::vector<float> tone = Sine(frequency, 2, 0.5f, rate);
        const std::vector<float> output = Stretched(tone, rate, speed);
        // Two seconds at 48000 Hz are 96000 samples; at speed 0.85 they become about 112941.
        EXPECT_NEAR(output.size(), tone.size() / speed, 1);
        EXPECT_NEAR(SoundingSeconds(output, rate), 2 / speed, 0.02);

        const Signal middle = Slice(output, 0, 1.5, rate);
        EXPECT_NEAR(Pitch(middle, rate), frequency, frequency * 0.005);
        EXPECT_NEAR(Rms(middle), Rms(tone), 0.005);
        // A jump where pieces of sound are joined would show as a much sharper bend than the tone
        // itself has.
        EXPECT_LT(SharpestKink(middle), 1.5f * SharpestKink(tone));
    }
}

TEST(PitchShifterTest, FullSpeedChangesNothingAndNoSpeedIsRefused) {
    const std::vector<float> tone = Sine(220, 0.5);
    EXPECT_TRUE(Stretched(tone, 48000, 1) == tone);
    EXPECT_THROW(Stretched(tone, 48000, 0), std::invalid_argument);
}

}  // namespace
}  // namespace Velquor
