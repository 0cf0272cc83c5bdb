#include "server/speech/VoiceActivity.h"

#include <numeric>

namespace Velquor::Server {
namespace {

constexpr int FRAME_MS = 20;
/// Root mean squares, of 32768.
constexpr float QUIETEST_SPEECH = 60;
constexpr float SHARE_OF_LOUDEST = 0.04f;
constexpr float MARGIN_OVER_BACKGROUND = 2;
constexpr int LOWEST_PITCH_HZ = 65;
constexpr int HIGHEST_PITCH_HZ = 450;
constexpr float VOICED_CORRELATION = 0.6f;
constexpr float PURE_TONE_CORRELATION = -0.97f;
constexpr int FEWEST_VOICED_FRAMES = 4;

float Product(std::span<const float> first, std::span<const float> second) {
    return std::transform_reduce(first.begin(), first.end(), second.begin(), 0.0f);
}

/// Whether the frame at the head of `sound` repeats at the period of a voice. A rumble also resembles itself a little
/// later, but without first turning towards its opposite; a beep turns into its exact opposite.
bool IsVoiced(std::span<const float> sound, size_t frameLength, int sampleRate) {
    const auto frame = sound.first(frameLength);
    const float energy = Product(frame, frame);
    const size_t longestPeriod = std::min<size_t>(sampleRate / LOWEST_PITCH_HZ, sound.size() - frameLength);
    bool hasTurned = false;
    for (size_t period = 1; period <= longestPeriod; ++period) {
        const auto later = sound.subspan(period, frameLength);
        const float correlation = Product(frame, later) / std::sqrt(energy * Product(later, later) + 1);
        if (correlation < PURE_TONE_CORRELATION) return false;
        hasTurned = hasTurned || correlation < 0;
        const bool isPitch = period >= static_cast<size_t>(sampleRate / HIGHEST_PITCH_HZ);
        if (hasTurned && isPitch && correlation > VOICED_CORRELATION) return true;
    }
    return false;
}

/// Takes out a microphone's offset and most of a room's rumble.
std::vector<float> HighPass(const std::vector<int16_t>& samples) {
    constexpr float DECAY = 0.95f;
    std::vector<float> filtered(samples.size());
    for (size_t index = 1; index < samples.size(); ++index) {
        filtered[index] = DECAY * filtered[index - 1] + static_cast<float>(samples[index] - samples[index - 1]);
    }
    return filtered;
}

}  // namespace

std::optional<VoiceActivity> VoiceActivity::Find(const Audio& audio) {
    const std::vector<float> sound = HighPass(audio.samples);
    const size_t frameLength = audio.SampleAt(FRAME_MS);
    std::vector<float> levels;
    for (size_t start = 0; start + frameLength <= sound.size(); start += frameLength) {
        const auto frame = std::span(sound).subspan(start, frameLength);
        levels.push_back(std::sqrt(Product(frame, frame) / frameLength));
    }
    if (levels.empty()) return std::nullopt;

    auto sorted = levels;
    std::ranges::sort(sorted);
    const float background = sorted[sorted.size() / 10];
    const float threshold =
        std::max({QUIETEST_SPEECH, sorted.back() * SHARE_OF_LOUDEST, background * MARGIN_OVER_BACKGROUND});

    std::optional<VoiceActivity> activity;
    int voicedFrames = 0;
    for (int frame = 0; frame < std::ssize(levels); ++frame) {
        if (levels[frame] < threshold) continue;
        if (!activity) activity = VoiceActivity{frame * FRAME_MS};
        activity->endMs = (frame + 1) * FRAME_MS;
        if (voicedFrames < FEWEST_VOICED_FRAMES) {
            voicedFrames += IsVoiced(std::span(sound).subspan(frame * frameLength), frameLength, audio.sampleRate);
        }
    }
    return voicedFrames >= FEWEST_VOICED_FRAMES ? activity : std::nullopt;
}

}  // namespace Velquor::Server
