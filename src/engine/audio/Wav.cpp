/*
 * Converts between WAV bytes and float samples. Decoding lets SDL parse the file and then turns
 * its samples into mono floats at the file's own rate, while encoding writes the header and the
 * 16-bit samples by hand.
 */
#include "engine/audio/Wav.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"

namespace Velquor::Wav {
namespace {

// Lowest byte first: 0x1234 in two bytes gives 34 12. A negative sample wraps on its way into
// size_t, but its low two bytes are still the right 16-bit pattern.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Mono Decode(std::string_view bytes, std::string_view name) {
    const auto failure = [&] { return AssetError(fmt::format("{}: {}", name, SDL_GetError())); };
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes SDL close the source, on failure too, so it is not freed here.
    if (!source || !SDL_LoadWAV_RW(source, SDL_TRUE, &format, &data, &size)) throw failure();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> ownedData(data, &SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq),
        &SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) throw failure();
    // Flushing marks the end of the input, so that samples the stream holds back are counted
    // below.
    SDL_AudioStreamFlush(converter.get());

    const int convertedSize = SDL_AudioStreamAvailable(converter.get());
    Mono sound{std::vector<float>(convertedSize / sizeof(float)), format.freq};
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), convertedSize);
    return sound;
}

Mono Read(const std::filesystem::path& path) {
    const auto bytes = Files::Read(path);
    if (!bytes) throw AssetError(path.string() + ": cannot be read");
    return Decode(*bytes, path.string());
}

std::string Encode(std::span<const float> samples, int channels, int sampleRate) {
    constexpr size_t SAMPLE_SIZE = 2, FORMAT_SIZE = 16, HEADER_AFTER_SIZE = 36, PCM = 1;
    const size_t dataSize = samples.size() * SAMPLE_SIZE;
    const size_t frameSize = channels * SAMPLE_SIZE;

    std::string bytes = "RIFF";
    // The size field counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, then come the samples.
    AppendLittleEndian(bytes, HEADER_AFTER_SIZE + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FORMAT_SIZE, 4);
    AppendLittleEndian(bytes, PCM, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, SAMPLE_SIZE * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (const float sample : samples) {
        // Clamping keeps loud samples from wrapping round to the opposite sign: 1.5 becomes 32767,
        // and 0.5 becomes 16384.
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), SAMPLE_SIZE);
    }
    return bytes;
}

}  // namespace Velquor::Wav
