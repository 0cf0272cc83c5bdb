/*
 * Validates an Opus file held in memory and hands out readers that supply its samples as floats.
 * The constructor settles channels, length and overhang, and Open then picks a reader by length.
 * Decoding happens in DecodeAhead, while Read just copies finished samples; atomics are what links
 * the two. Whole-clip readers share one decoded buffer in the clip, whereas each ring reader owns
 * a decoder and a ring.
 */
#include "engine/audio/AudioClip.h"

#include <opusfile.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <span>

#include "engine/audio/mixer/MemoryReader.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace Velquor {
namespace {

// 4 * 48000 is 192000 frames, or four seconds; in stereo that takes 384000 floats once decoded.
constexpr int64_t MAX_WHOLE_FRAMES = 4 * AudioFormat::SAMPLE_RATE;
constexpr int RING_FRAMES = 16384;

using OpusFile = std::unique_ptr<OggOpusFile, decltype([](OggOpusFile* file) { op_free(file); })>;

// The library reads these bytes in place, so they must outlive the returned file and must not
// change.
OpusFile OpenOpus(const std::string& bytes) {
    return OpusFile(op_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr));
}

/// The decoder accepts a file that was cut short, so look for a whole last page that carries the end-of-stream flag.
bool EndsProperly(std::string_view bytes) {
    constexpr size_t FLAGS_AT = 5, SEGMENT_COUNT_AT = 26, HEADER_SIZE = 27;
    constexpr char END_OF_STREAM = 4;
    while (bytes.size() >= HEADER_SIZE && bytes.starts_with("OggS")) {
        const size_t segments = static_cast<uint8_t>(bytes[SEGMENT_COUNT_AT]);
        size_t pageSize = HEADER_SIZE + segments;
        for (const char size : bytes.substr(HEADER_SIZE, segments)) pageSize += static_cast<uint8_t>(size);
        // A page with segment sizes 255 and 10 takes 27 + 2 + 265 = 294 bytes. Only a page that
        // ends exactly where the data ends can be the last whole one; a page that would reach past
        // it was cut off.
        if (pageSize >= bytes.size()) return pageSize == bytes.size() && (bytes[FLAGS_AT] & END_OF_STREAM) != 0;
        bytes.remove_prefix(pageSize);
    }
    return false;
}

int64_t LoopLength(OggOpusFile* file) {
    const char* tag = opus_tags_query(op_tags(file, 0), "LOOPLENGTH", 0);
    // Without the tag the loop is the whole file, which makes the overhang 0. A tag that is not a
    // number reads as 0 and is refused by the constructor.
    return tag ? std::strtoll(tag, nullptr, 10) : op_pcm_total(file, -1);
}

}  // namespace

class AudioClip::Decoder {
public:
    explicit Decoder(const AudioClip& clip) : _clip(clip), _file(OpenOpus(clip._bytes)) {}

    /// The frames must lie within the clip.
    void Decode(int64_t firstFrame, std::span<float> samples) {
        ReadFile(firstFrame, samples);
        // The overhang continues the end exactly only when it is decoded straight after it, without a seek.
        if (firstFrame + std::ssize(samples) / _clip._channels == _clip._frameCount) {
            _overhang.resize(_clip._overhangFrames * _clip._channels);
            ReadFile(_clip._frameCount, _overhang);
        }
        const size_t start = firstFrame * _clip._channels;
        // _overhang stays empty until the clip's end has been decoded, so a ring's first pass
        // starts unblended. With 480 overhang samples, sample 0 comes wholly from the overhang,
        // sample 240 is an even mix, and from 480 on the clip is untouched.
        for (size_t i = start; i < std::min(_overhang.size(), start + samples.size()); ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(_overhang.size());
            samples[i - start] = std::lerp(_overhang[i], samples[i - start], share);
        }
    }

private:
    /// From a damaged place on, the samples are silent.
    void ReadFile(int64_t firstFrame, std::span<float> samples) {
        if (!samples.empty() && op_pcm_tell(_file.get()) != firstFrame) op_pcm_seek(_file.get(), firstFrame);
        while (!samples.empty()) {
            const int frames = op_read_float(_file.get(), samples.data(), static_cast<int>(samples.size()), nullptr);
            if (frames <= 0) break;
            samples = samples.subspan(static_cast<size_t>(frames) * _clip._channels);
        }
        if (samples.empty()) return;
        std::ranges::fill(samples, 0.0f);
        if (!std::exchange(_hasLoggedDamage, true)) Log::Error("{}: the sound is damaged", _clip._name);
    }

    const AudioClip& _clip;
    OpusFile _file;
    std::vector<float> _overhang;
    bool _hasLoggedDamage = false;
};

class AudioClip::WholeReader : public MemoryReader {
public:
    WholeReader(AudioClip& clip, bool loop, int64_t firstFrame)
        : MemoryReader(nullptr, clip, loop, firstFrame), _clip(clip) {}

    int Read(float* frames, int count) override {
        if (!_clip._isDecoded) return 0;
        _frames = _clip._decoded.data();
        return MemoryReader::Read(frames, count);
    }

    void DecodeAhead() override {
        if (_clip._isDecoded) return;
        _clip._decoded.resize(_clip._frameCount * _clip._channels);
        Decoder(_clip).Decode(0, _clip._decoded);
        // Set last, because a reader that sees the flag takes the samples without a lock.
        _clip._isDecoded = true;
    }

private:
    AudioClip& _clip;
};

/// Positions count on across the passes of a loop. Skipping may overtake the decoder, which then seeks.
class AudioClip::RingReader : public SoundReader {
public:
    RingReader(const AudioClip& clip, bool loop, int64_t firstFrame)
        : _clip(clip), _end(loop ? std::numeric_limits<int64_t>::max() : clip._frameCount), _read(firstFrame) {}

    int Read(float* frames, int count) override {
        const int channels = _clip._channels;
        const int64_t start = _read;
        // Skip may have moved past what is decoded, which makes the difference negative; the clamp
        // turns that into no frames.
        count = static_cast<int>(std::clamp<int64_t>(_written - start, 0, count));
        for (int done = 0; done < count;) {
            const int offset = static_cast<int>((start + done) % RING_FRAMES);
            const int run = std::min(count - done, RING_FRAMES - offset);
            std::copy_n(_ring.data() + offset * channels, run * channels, frames + done * channels);
            done += run;
        }
        // Moved on only after the copy, since DecodeAhead may overwrite whatever lies before
        // _read.
        _read = start + count;
        return count;
    }

    int Skip(int count) override {
        count = static_cast<int>(std::clamp<int64_t>(_end - _read, 0, count));
        _read += count;
        return count;
    }

    bool IsAtEnd() const override { return _read >= _end; }

    void DecodeAhead() override {
        if (!_decoder) {
            _decoder.emplace(_clip);
            _ring.resize(static_cast<size_t>(RING_FRAMES) * _clip._channels);
        }
        const int64_t read = _read;
        const int64_t limit = std::min(read + RING_FRAMES, _end);
        // After a skip past the decoded part, decoding resumes at the read position. _written is
        // published run by run, so frames can be read before the ring is full.
        for (int64_t position = std::max(read, _written.load()); position < limit;) {
            position += DecodeRun(position, limit - position);
            _written = position;
        }
    }

private:
    int64_t DecodeRun(int64_t position, int64_t maxFrames) {
        const int64_t inClip = position % _clip._frameCount;
        const int64_t inRing = position % RING_FRAMES;
        // A run stops at the limit, the clip's end or the ring's edge, whichever comes first. In a
        // clip of 200000 frames, position 199000 lies at 2392 in the ring and gets at most 1000
        // frames. Stopping exactly at the clip's end is what makes Decode fetch the overhang.
        const int64_t run = std::min({maxFrames, _clip._frameCount - inClip, RING_FRAMES - inRing});
        _decoder->Decode(inClip, std::span(_ring).subspan(inRing * _clip._channels, run * _clip._channels));
        return run;
    }

    const AudioClip& _clip;
    const int64_t _end;
    std::optional<Decoder> _decoder;
    std::vector<float> _ring;
    std::atomic<int64_t> _read;
    std::atomic<int64_t> _written = 0;
};

std::shared_ptr<AudioClip> AudioClip::LoadAsset(std::string_view assetName) {
    const std::string name = fmt::format("audio/{}.opus", assetName);
    // Weak pointers keep no clip alive, so once the last holder lets go, the next load reads the
    // file again.
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    auto clip = loaded[name].lock();
    if (!clip) loaded[name] = clip = std::make_shared<AudioClip>(name, AssetFiles::Read(name));
    return clip;
}

AudioClip::AudioClip(std::string name, std::string bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {
    const OpusFile file = OpenOpus(_bytes);
    if (!file || !EndsProperly(_bytes)) throw AssetError(_name + ": not a whole Ogg Opus file");
    _channels = op_channel_count(file.get(), 0);
    _frameCount = LoopLength(file.get());
    _overhangFrames = op_pcm_total(file.get(), -1) - _frameCount;
    if (op_link_count(file.get()) != 1 || _channels > AudioFormat::CHANNELS || _frameCount <= 0) {
        throw AssetError(_name + ": a sound must be one mono or stereo stream that is not empty");
    }
    // The overhang must fit into the clip's start, and a negative one means a tag beyond the
    // file's end. A file of 100480 frames tagged 100000 leaves 480.
    if (_overhangFrames < 0 || _overhangFrames > _frameCount) throw AssetError(_name + ": LOOPLENGTH does not fit");
}

std::unique_ptr<SoundReader> AudioClip::Open(bool loop, int64_t firstFrame) {
    if (_frameCount <= MAX_WHOLE_FRAMES) return std::make_unique<WholeReader>(*this, loop, firstFrame);
    return std::make_unique<RingReader>(*this, loop, firstFrame);
}

}  // namespace Velquor
