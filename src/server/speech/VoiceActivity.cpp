#include "server/speech/VoiceActivity.h"

#include <map>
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
/// A voice's pitch moves, while an instrument or a machine holds its note: a sound is no speech when more than this
/// share of its voiced frames repeat at one period, give or take a sample. Measured: at most 0.71 for a scripted line
/// in a synthetic voice, about 0.2 for English in voices made from people's, 0.87 and more for a held chord.
constexpr float SHARE_OF_HELD_NOTE = 0.8f;
/// Nor is it speech when more than this share of its loud frames lie within 1.5 dB of their median. Measured: at most
/// 0.4 for a scripted line in a synthetic voice, 0.6 for English in voices made from people's, 0.94 for a chord.
constexpr float SHARE_OF_STEADY_LEVEL = 0.8f;
constexpr float STEADY_LEVEL_RATIO = 1.19f;
/// Speech is voiced for much of the time that it is loud, while hiss that swells like syllables, or a plucked chord,
/// only now and then resembles itself a period later. Measured: at least 0.44 of the loud frames are voiced in every
/// scripted line by three synthetic voices in three languages, and at least 0.67 in English, German and French in
/// voices made from people's and in rooms; at most 0.29 in hiss through a narrow band that swells three to seven times
/// a second, and 0.18 in a plucked chord.
constexpr float LEAST_VOICED_SHARE = 0.36f;

float Product(std::span<const float> first, std::span<const float> second) {
    return std::transform_reduce(first.begin(), first.end(), second.begin(), 0.0f);
}

/// The period, in samples, at which the frame at the head of `sound` repeats, if that is the period of a voice. A
/// rumble also resembles itself a little later, but without first turning towards its opposite; a beep turns into its
/// exact opposite.
std::optional<size_t> PeriodOf(std::span<const float> sound, size_t frameLength, int sampleRate) {
    const auto frame = sound.first(frameLength);
    const float energy = Product(frame, frame);
    const size_t longestPeriod = std::min<size_t>(sampleRate / LOWEST_PITCH_HZ, sound.size() - frameLength);
    bool hasTurned = false;
    for (size_t period = 1; period <= longestPeriod; ++period) {
        const auto later = sound.subspan(period, frameLength);
        const float correlation = Product(frame, later) / std::sqrt(energy * Product(later, later) + 1);
        if (correlation < PURE_TONE_CORRELATION) return std::nullopt;
        hasTurned = hasTurned || correlation < 0;
        const bool isPitch = period >= static_cast<size_t>(sampleRate / HIGHEST_PITCH_HZ);
        if (hasTurned && isPitch && correlation > VOICED_CORRELATION) return period;
    }
    return std::nullopt;
}

/// Whether the loud frames rise and fall, as syllables do, rather than hold one level.
bool Swells(const std::vector<float>& levels, float threshold) {
    std::vector<float> loud;
    std::ranges::copy_if(levels, std::back_inserter(loud), [&](float level) { return level >= threshold; });
    if (loud.empty()) return false;
    const auto middle = loud.begin() + static_cast<std::ptrdiff_t>(loud.size() / 2);
    std::ranges::nth_element(loud, middle);
    const float typical = *middle;
    const auto steady = std::ranges::count_if(loud, [&](float level) {
        return level > typical / STEADY_LEVEL_RATIO && level < typical * STEADY_LEVEL_RATIO;
    });
    return static_cast<float>(steady) <= SHARE_OF_STEADY_LEVEL * static_cast<float>(loud.size());
}

/// The most voiced frames that share one period, give or take a sample.
int HeldNote(const std::map<size_t, int>& periods) {
    int most = 0;
    for (const auto& [period, frames] : periods) {
        const auto count = [&](size_t other) { return periods.contains(other) ? periods.at(other) : 0; };
        most = std::max(most, count(period - 1) + frames + count(period + 1));
    }
    return most;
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
    int loudFrames = 0;
    int voicedFrames = 0;
    std::map<size_t, int> periods;
    for (int frame = 0; frame < std::ssize(levels); ++frame) {
        if (levels[frame] < threshold) continue;
        ++loudFrames;
        if (!activity) activity = VoiceActivity{frame * FRAME_MS};
        activity->endMs = (frame + 1) * FRAME_MS;
        if (const auto period =
                PeriodOf(std::span(sound).subspan(frame * frameLength), frameLength, audio.sampleRate)) {
            ++voicedFrames;
            ++periods[*period];
        }
    }
    const bool isNote = HeldNote(periods) > SHARE_OF_HELD_NOTE * voicedFrames;
    const bool isVoiced = voicedFrames >= FEWEST_VOICED_FRAMES && voicedFrames >= LEAST_VOICED_SHARE * loudFrames;
    return isVoiced && !isNote && Swells(levels, threshold) ? activity : std::nullopt;
}

}  // namespace Velquor::Server
