/*
 * Plays a sampled sound at another speed by giving each playback a reader with its own stretcher.
 * The reader cuts the stretcher's grains into the pieces that the mixer asks for and keeps the
 * rest for the next call. The stretcher goes on with silence for ever, so the reader's frame count
 * alone ends the sound.
 */
#include "speech/audio/PitchShifter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "speech/audio/GrainStretcher.h"

namespace Velquor {
namespace {

constexpr float SLOWEST_RATE = 0.25f;
constexpr float FASTEST_RATE = 4;

class StretchingReader : public SoundReader {
public:
    StretchingReader(GrainStretcher stretcher, int64_t frameCount)
        : _stretcher(std::move(stretcher)), _framesLeft(frameCount) {}

    int Read(float* frames, int count) override { return Take(frames, count); }
    int Skip(int count) override { return Take(nullptr, count); }
    bool IsAtEnd() const override { return _framesLeft == 0; }

private:
    // Skipping runs the stretcher just as reading does, so what follows is the same either way.
    // The loop relies on grains that are not empty.
    int Take(float* destination, int count) {
        count = static_cast<int>(std::min<int64_t>(count, _framesLeft));
        for (int done = 0; done < count;) {
            if (_unread.empty()) _unread = _stretcher.SynthesiseGrain();
            const int run = std::min(count - done, static_cast<int>(_unread.size()));
            if (destination) std::copy_n(_unread.begin(), run, destination + done);
            // The rest still points into the stretcher's own buffer, so a new grain is made only
            // when it is used up.
            _unread = _unread.subspan(run);
            done += run;
        }
        _framesLeft -= count;
        return count;
    }

    GrainStretcher _stretcher;
    std::span<const float> _unread;
    int64_t _framesLeft;
};

}  // namespace

PitchShifter::PitchShifter(std::shared_ptr<const SampledSound> source, float rate)
    : _source(std::move(source)), _rate(rate) {
    // Written as a negated range test, so that NaN is refused as well.
    if (!(rate >= SLOWEST_RATE && rate <= FASTEST_RATE)) {
        throw std::invalid_argument(fmt::format("Cannot play speech at {} times its speed", rate));
    }
}

// At rate 2, 48,000 source frames last 24,000; a fraction is cut off.
int64_t PitchShifter::FrameCount() const {
    return static_cast<int64_t>(static_cast<double>(_source->FrameCount()) / _rate);
}

// The first frame counts stretched time. One beyond the length gives a reader that is at its end
// from the start.
std::unique_ptr<SoundReader> PitchShifter::Open(bool loop, int64_t firstFrame) {
    return std::make_unique<StretchingReader>(GrainStretcher(_source->Samples(), SampleRate(), _rate, firstFrame),
                                              std::max<int64_t>(0, FrameCount() - firstFrame));
}

}  // namespace Velquor
