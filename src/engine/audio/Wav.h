#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Wav {

struct Mono {
    std::vector<float> samples;
    int sampleRate = 0;
};

/// The sound in a WAV file's bytes, mixed down to one channel. Throws `AssetError`, whose text starts with `name`.
Mono Decode(std::string_view bytes, std::string_view name);
/// The same for a file.
Mono Read(const std::filesystem::path& path);

/// The bytes of a 16-bit WAV file with these interleaved samples.
std::string Encode(std::span<const float> samples, int channels, int sampleRate);

}  // namespace Velquor::Wav
