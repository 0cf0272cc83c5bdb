/*
 * Turns mono 16-bit sound into and out of three forms: raw PCM, length-prefixed Opus packets and
 * paged Ogg/Opus. Sound enters at a rate that the caller names, and encoding first goes through
 * the resampler, because the encoder is opened at one fixed rate. Each call makes its own codec
 * objects and frees them on every way out, so calls share no state. Corrupt packets give an empty
 * result, while a codec that cannot be created or fails to encode throws.
 */
#include "server/speech/Audio.h"

#include <opus.h>
#include <opusenc.h>

#include <bit>
#include <cstring>
#include <numbers>
#include <numeric>

namespace Velquor::Server {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples and lengths are copied to and from the wire.");

// The longest that one Opus packet can last; a smaller frame buffer would make the decoder refuse
// long packets.
constexpr int LONGEST_PACKET_MS = 120;
constexpr int OPUS_BITRATE = 48000;
constexpr int OPUS_COMPLEXITY = 3;
constexpr size_t OGG_HEADER_PAGES = 2;
constexpr int FILTER_RADIUS = 16;
constexpr double PASSBAND = 0.92;

/// A windowed sinc for an output sample that lies `fraction` past an input sample.
std::array<float, 2 * FILTER_RADIUS> FilterTaps(double fraction, double cutoff) {
    std::array<float, 2 * FILTER_RADIUS> taps;
    for (int tap = 0; tap < std::ssize(taps); ++tap) {
        // Tap 15 falls on the input sample at or just before the output, so offsets run from -15
        // to 16 when `fraction` is 0.
        const double angle = (tap - FILTER_RADIUS + 1 - fraction) * std::numbers::pi;
        const double window = 0.5 + 0.5 * std::cos(angle / FILTER_RADIUS);
        // At angle 0 the quotient would be 0 / 0; its limit is the cutoff.
        taps[tap] = static_cast<float>(window * (angle == 0 ? cutoff : std::sin(angle * cutoff) / angle));
    }
    return taps;
}

}  // namespace

Audio Audio::FromPcm(std::string_view bytes, int sampleRate) {
    // The division drops an odd last byte: 5 bytes give 2 samples.
    Audio audio{sampleRate, std::vector<int16_t>(bytes.size() / sizeof(int16_t))};
    std::copy_n(bytes.data(), audio.samples.size() * sizeof(int16_t), reinterpret_cast<char*>(audio.samples.data()));
    return audio;
}

std::optional<Audio> Audio::FromOpusPackets(std::string_view bytes, int sampleRate, int limitMs) {
    const std::unique_ptr<OpusDecoder, decltype(&opus_decoder_destroy)> decoder(
        opus_decoder_create(sampleRate, 1, nullptr), opus_decoder_destroy);
    // A rate that Opus does not decode to, such as 44100, ends here too.
    if (!decoder) throw std::runtime_error("Cannot create an Opus decoder");

    Audio audio{sampleRate};
    std::vector<int16_t> frame(audio.SampleAt(LONGEST_PACKET_MS));
    // Checked before each packet, so the last one is kept whole and the result can exceed the
    // limit; bytes after it are not examined.
    while (!bytes.empty() && audio.DurationMs() <= limitMs) {
        int32_t length = 0;
        if (bytes.size() < sizeof length) return std::nullopt;
        std::memcpy(&length, bytes.data(), sizeof length);
        bytes.remove_prefix(sizeof length);
        // Opus takes an empty packet for a lost one and would invent sound for it, so a length of
        // 0 counts as corrupt.
        if (length <= 0 || length > std::ssize(bytes)) return std::nullopt;

        const auto* packet = reinterpret_cast<const unsigned char*>(bytes.data());
        const int count = opus_decode(decoder.get(), packet, length, frame.data(), static_cast<int>(frame.size()), 0);
        if (count < 0) return std::nullopt;
        audio.samples.insert(audio.samples.end(), frame.begin(), frame.begin() + count);
        bytes.remove_prefix(length);
    }
    return audio;
}

Audio Audio::Resampled(int newRate) const {
    if (newRate == sampleRate) return *this;
    // Output sample i lies i * step / phases input samples in. From 44100 to 48000, phases is 160
    // and step 147, so fractions repeat and 160 filters serve every sample.
    const size_t phases = newRate / std::gcd(newRate, sampleRate);
    const size_t step = sampleRate / std::gcd(newRate, sampleRate);
    // Going down in rate, the cutoff falls too, or frequencies above the new range would fold
    // back: 48000 to 16000 gives about 0.31.
    const double cutoff = PASSBAND * std::min(1.0, static_cast<double>(newRate) / sampleRate);
    std::vector<std::array<float, 2 * FILTER_RADIUS>> filters;
    for (size_t phase = 0; phase < phases; ++phase) {
        filters.push_back(FilterTaps(static_cast<double>(phase) / phases, cutoff));
    }

    // 15 zeros before the sound and 17 after let the taps at either end read within the buffer.
    std::vector<float> padded(samples.size() + 2 * FILTER_RADIUS);
    std::ranges::copy(samples, padded.begin() + FILTER_RADIUS - 1);
    Audio result{newRate, std::vector<int16_t>(samples.size() * phases / step)};
    for (size_t index = 0; index < result.samples.size(); ++index) {
        const auto& taps = filters[index * step % phases];
        const float sum = std::transform_reduce(taps.begin(), taps.end(), &padded[index * step / phases], 0.0f);
        // Filtering can overshoot the 16-bit range near loud peaks, and converting such a float
        // would be undefined.
        result.samples[index] = static_cast<int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    }
    return result;
}

std::string Audio::ToPcm() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)};
}

std::vector<std::string> Audio::ToOggOpus() const {
    const Audio source = Resampled(OPUS_RATE);
    const std::unique_ptr<OggOpusComments, decltype(&ope_comments_destroy)> comments(ope_comments_create(),
                                                                                     ope_comments_destroy);
    const std::unique_ptr<OggOpusEnc, decltype(&ope_encoder_destroy)> encoder(
        ope_encoder_create_pull(comments.get(), OPUS_RATE, 1, 0, nullptr), ope_encoder_destroy);
    if (!encoder) throw std::runtime_error("Cannot create an Opus encoder");

    ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(OPUS_BITRATE));
    ope_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(OPUS_COMPLEXITY));
    const int count = static_cast<int>(source.samples.size());
    // Draining pushes out the sound still buffered, so it must precede the reading of pages.
    if (ope_encoder_write(encoder.get(), source.samples.data(), count) != OPE_OK ||
        ope_encoder_drain(encoder.get()) != OPE_OK) {
        throw std::runtime_error("Cannot encode the voice");
    }

    std::vector<std::string> pieces(1);
    unsigned char* page = nullptr;
    opus_int32 length = 0;
    for (size_t number = 0; ope_encoder_get_page(encoder.get(), &page, &length, 1) == 1; ++number) {
        // Pages 0 to 2, the headers and the first sound, share the first piece; page 3 opens the
        // second.
        if (number > OGG_HEADER_PAGES) pieces.emplace_back();
        pieces.back().append(reinterpret_cast<const char*>(page), length);
    }
    return pieces;
}

}  // namespace Velquor::Server
