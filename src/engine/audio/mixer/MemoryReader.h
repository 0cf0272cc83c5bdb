#pragma once

#include "engine/audio/Sound.h"

namespace Velquor {

/// Reads a sound whose frames lie in memory.
class MemoryReader : public SoundReader {
public:
    MemoryReader(const float* frames, const Sound& sound, bool loop, int64_t firstFrame);

    int Read(float* frames, int count) override;
    int Skip(int count) override;
    bool IsAtEnd() const override { return _position >= _length; }

protected:
    const float* _frames;

private:
    int64_t _length;
    int _channels;
    bool _loop;
    int64_t _position;
};

}  // namespace Velquor
