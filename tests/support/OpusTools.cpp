/*
 * Runs the command-line Opus programs on files in a temporary folder and returns what they write.
 * Both encoders first interleave their samples and then share `EncodeInterleaved`, which hands a
 * WAV file to `Convert`; `Decode` uses `Convert` the other way round.
 */
#include "support/OpusTools.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/Wav.h"
#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace Velquor::OpusTools {
namespace {

std::string Convert(std::string_view command, std::string_view input, std::string_view outputName) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is written out and closed before the program reads
    // it.
    std::ofstream(folder / "input", std::ios::binary) << input;
    // The command goes in unquoted, so that several options split into separate arguments.
    const std::string line = fmt::format("cd '{}' && {} --quiet input {}", folder.Path().string(), command, outputName);
    if (std::system(line.c_str()) != 0) throw std::runtime_error("Failed: " + line);
    // Throws if the program reported success but left no file to read.
    return Files::Read(folder.Path() / outputName).value();
}

std::vector<uint8_t> EncodeInterleaved(std::span<const float> interleaved, int channels, int sampleRate,
                                       std::string_view options) {
    const std::string file =
        Convert(fmt::format("opusenc {}", options), Wav::Encode(interleaved, channels, sampleRate), "output.opus");
    return {file.begin(), file.end()};
}

}  // namespace

std::vector<uint8_t> Encode(std::span<const float> samples, int sampleRate, int channels, std::string_view options) {
    std::vector<float> interleaved;
    // Repeats each sample once per channel: samples a, b in two channels become a, a, b, b.
    for (const float sample : samples) interleaved.insert(interleaved.end(), channels, sample);
    return EncodeInterleaved(interleaved, channels, sampleRate, options);
}

std::vector<uint8_t> Encode(std::span<const float> left, std::span<const float> right, int sampleRate,
                            std::string_view options) {
    // The loop below indexes both signals by the length of the left one.
    if (left.size() != right.size()) throw std::invalid_argument("The channels differ in length");
    std::vector<float> interleaved;
    for (size_t index = 0; index < left.size(); ++index) {
        interleaved.insert(interleaved.end(), {left[index], right[index]});
    }
    return EncodeInterleaved(interleaved, 2, sampleRate, options);
}

std::vector<float> Decode(std::span<const uint8_t> file) {
    const std::string wav =
        Convert("opusdec --rate 48000 --float", std::string(file.begin(), file.end()), "output.wav");
    return Wav::Decode(wav, "opusdec").samples;
}

}  // namespace Velquor::OpusTools
