/*
 * Turns the bytes of an Ogg Opus stream into mono samples as they arrive. Each call feeds the
 * extractor, takes over the head once it is there, and then drains the finished packets: first the
 * gap before a packet is filled, then the end is set if the packet carries it, then the packet is
 * decoded. Decoded and made-up samples alike pass through one append step, which trims both ends.
 * That trimming rests on a running count of all samples produced, kept or not.
 */
#include "speech/audio/OpusStreamDecoder.h"

#include <opus.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Velquor {
namespace {

constexpr int GRANULE_RATE = 48000;
constexpr std::array SUPPORTED_RATES{8000, 12000, 16000, 24000, GRANULE_RATE};
/// The longest packet, 120 ms at 48 kHz, and a whole number of the 2.5 ms steps of concealment at every rate.
constexpr int MAX_PACKET_SAMPLES = 5760;
constexpr int CONCEALMENT_STEPS_PER_SECOND = 400;
/// Two bytes can stand for a whole packet of samples, so a small reply could otherwise fill the memory.
constexpr int64_t LONGEST_STREAM_SECONDS = 600;

int DecodingRate(int preferred) {
    return std::ranges::count(SUPPORTED_RATES, preferred) > 0 ? preferred : GRANULE_RATE;
}

}  // namespace

OpusStreamDecoder::OpusStreamDecoder(int preferredSampleRate) : _sampleRate(DecodingRate(preferredSampleRate)) {
    int error = OPUS_OK;
    OpusDecoder* decoder = opus_decoder_create(_sampleRate, 1, &error);
    if (!decoder) throw std::runtime_error(fmt::format("Cannot create the speech decoder: {}", opus_strerror(error)));
    _opusDecoder.reset(decoder, &opus_decoder_destroy);
}

std::vector<float> OpusStreamDecoder::Decode(std::span<const uint8_t> bytes) {
    _oggExtractor.AddData(bytes);
    TakeOverHead();

    std::vector<float> samples;
    std::array<float, MAX_PACKET_SAMPLES> frame;
    while (const auto packet = _oggExtractor.TryDequeuePacket()) {
        // The lost audio comes before this packet, so it has to be made up first, both for the
        // order of the output and for the state of the decoder.
        Conceal(AtOwnRate(packet->samplesLostBefore), samples);
        SetEnd(packet->endGranulePosition);
        // Packets past the end still leave the queue, but are not decoded.
        if (_decodedSamples >= EndSample()) continue;
        const auto& data = packet->bytes;
        const int size = static_cast<int>(data.size());
        const int count = opus_decode_float(_opusDecoder.get(), data.data(), size, frame.data(), MAX_PACKET_SAMPLES, 0);
        if (count >= 0) {
            Append(std::span(frame).first(count), samples);
            continue;
        }
        Log::Warning("[OpusStreamDecoder] Opus decode error: {}", opus_strerror(count));
        // The packet's own header tells how long it should have been. If that is unreadable too,
        // the length of the packet before it stands in, so that later audio keeps its place.
        int duration = opus_packet_get_nb_samples(data.data(), size, _sampleRate);
        if (duration <= 0) opus_decoder_ctl(_opusDecoder.get(), OPUS_GET_LAST_PACKET_DURATION(&duration));
        Conceal(duration, samples);
    }
    return samples;
}

// All supported rates divide 48,000, so the divisor is exact: at 24,000 Hz, 312 granules become
// 156 samples. A remainder is dropped.
int64_t OpusStreamDecoder::AtOwnRate(int64_t granules) const {
    return granules / (GRANULE_RATE / _sampleRate);
}

// This has to run before the first packet is decoded, since the gain acts only on what the decoder
// produces afterwards.
void OpusStreamDecoder::TakeOverHead() {
    if (_tookOverHead || !_oggExtractor.SawOpusHead()) return;
    _tookOverHead = true;
    if (const int preSkip = _oggExtractor.PreSkipSamples(); preSkip > 0) {
        Log::Info("[OpusStreamDecoder] Setting samplesToDiscard = {} (pre-skip)", AtOwnRate(preSkip));
    }
    if (const int gain = _oggExtractor.OutputGain(); gain != 0) {
        opus_decoder_ctl(_opusDecoder.get(), OPUS_SET_GAIN(gain));
    }
}

// Packets without an end position carry -1 and change nothing, and the first end that is set
// stays. With start 0, end 48,000 and pre-skip 312 at 24,000 Hz, the end is sample 24,000, of
// which 23,844 are heard.
void OpusStreamDecoder::SetEnd(int64_t endGranule) {
    if (_endSample >= 0 || endGranule <= 0) return;
    const int64_t startGranule = std::max<int64_t>(_oggExtractor.StartGranulePosition(), 0);
    if (endGranule - startGranule < _oggExtractor.PreSkipSamples()) {
        Log::Warning("[OpusStreamDecoder] Computed negative expected total samples – ignoring trimming logic");
        return;
    }
    _endSample = AtOwnRate(endGranule - startGranule);
    Log::Info("[OpusStreamDecoder] Expected total samples after trimming: {}",
              _endSample - AtOwnRate(_oggExtractor.PreSkipSamples()));
}

// The limit holds even when the stream names a later end, or none: 14,400,000 samples at 24,000
// Hz.
int64_t OpusStreamDecoder::EndSample() const {
    const int64_t longest = LONGEST_STREAM_SECONDS * _sampleRate;
    return _endSample >= 0 ? std::min(_endSample, longest) : longest;
}

// Opus conceals only in whole steps of 2.5 ms, so the count is rounded to the nearest one. At
// 48,000 Hz a step is 120 samples: 1,000 become 960, and fewer than 60 become none.
void OpusStreamDecoder::Conceal(int64_t sampleCount, std::vector<float>& samples) {
    const int step = _sampleRate / CONCEALMENT_STEPS_PER_SECOND;
    sampleCount = (sampleCount + step / 2) / step * step;
    std::array<float, MAX_PACKET_SAMPLES> frame;
    while (sampleCount > 0 && _decodedSamples < EndSample()) {
        const int size = static_cast<int>(std::min<int64_t>(sampleCount, MAX_PACKET_SAMPLES));
        // Null data asks the decoder to make up the audio from what it decoded before.
        const int count = opus_decode_float(_opusDecoder.get(), nullptr, 0, frame.data(), size, 0);
        if (count <= 0) return;
        Append(std::span(frame).first(count), samples);
        sampleCount -= count;
    }
}

// With a pre-skip of 156, a first packet of 480 samples loses 156 and keeps 324; for the next, the
// difference is negative and clamps to 0.
void OpusStreamDecoder::Append(std::span<const float> decoded, std::vector<float>& samples) {
    const auto count = std::ssize(decoded);
    const int64_t preSkip = AtOwnRate(_oggExtractor.PreSkipSamples());
    const int64_t from = std::clamp<int64_t>(preSkip - _decodedSamples, 0, count);
    if (from > 0) {
        Log::Info("[OpusStreamDecoder] Discarding {} pre-skip samples; remaining {}", from,
                  preSkip - _decodedSamples - from);
    }
    // The lower bound is the start of the kept part, so an end that lies before it gives an empty
    // range and not a reversed one.
    const int64_t to = std::clamp<int64_t>(EndSample() - _decodedSamples, from, count);
    // A damaged packet under a sound checksum, or a large output gain, decodes far beyond full scale.
    const auto kept = samples.insert(samples.end(), decoded.begin() + from, decoded.begin() + to);
    for (float& sample : std::ranges::subrange(kept, samples.end())) sample = std::clamp(sample, -1.0f, 1.0f);
    // The full count is added, trimmed samples included, because pre-skip and end are both
    // measured from the first decoded sample.
    _decodedSamples += count;
}

}  // namespace Velquor
