#pragma once

// Mono sound and the forms in which it travels. Safe on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Server {

struct Audio {
    static constexpr int OPUS_RATE = 48000;

    int sampleRate = 0;
    std::vector<int16_t> samples;

    /// From 16-bit little-endian samples.
    static Audio FromPcm(std::string_view bytes, int sampleRate);
    /// From Opus packets, each after its length in four little-endian bytes. None when they are corrupt. Decoding
    /// stops once the sound is longer than `limitMs`.
    static std::optional<Audio> FromOpusPackets(std::string_view bytes, int sampleRate, int limitMs);

    int DurationMs() const { return MsAt(samples.size()); }
    int MsAt(size_t sample) const { return static_cast<int>(sample * 1000 / sampleRate); }
    size_t SampleAt(int ms) const { return static_cast<size_t>(ms) * sampleRate / 1000; }

    Audio Resampled(int newRate) const;
    std::string ToPcm() const;
    /// An Ogg/Opus file in pieces of whole pages, about a second each. The first also holds the headers.
    std::vector<std::string> ToOggOpus() const;
};

}  // namespace Velquor::Server
