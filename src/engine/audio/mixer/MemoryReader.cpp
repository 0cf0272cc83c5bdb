/*
 * Copies frames out of memory from a moving position, which wraps at the end when the sound loops.
 */
#include "engine/audio/mixer/MemoryReader.h"

#include <algorithm>

namespace Velquor {

// An empty sound does not loop, since the wrap would divide by zero.
MemoryReader::MemoryReader(const float* frames, const Sound& sound, bool loop, int64_t firstFrame)
    : _frames(frames),
      _length(sound.FrameCount()),
      _channels(sound.Channels()),
      _loop(loop && _length > 0),
      _position(_loop ? firstFrame % _length : std::min(firstFrame, _length)) {}

int MemoryReader::Read(float* frames, int count) {
    int done = 0;
    while (done < count && !IsAtEnd()) {
        // A run stops at the end of the sound. At frame 8 of a loop of 10, a read of 5 copies 2,
        // wraps, then copies 3.
        const int run = static_cast<int>(std::min<int64_t>(count - done, _length - _position));
        std::copy_n(_frames + _position * _channels, run * _channels, frames + done * _channels);
        done += Skip(run);
    }
    return done;
}

int MemoryReader::Skip(int count) {
    if (!_loop) count = static_cast<int>(std::min<int64_t>(count, _length - _position));
    _position += count;
    if (_loop && _position >= _length) _position %= _length;
    return count;
}

}  // namespace Velquor
