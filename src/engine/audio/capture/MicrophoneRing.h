#pragma once

#include <span>
#include <vector>

#include "engine/flow/Lifetime.h"

namespace Velquor {

/// Keeps the microphone open while it exists, and records over and over into one second of mono at 16 kHz. Main thread.
class MicrophoneRing : public Lifetime {
public:
    static constexpr int SAMPLE_RATE = 16000;
    static constexpr int LENGTH = SAMPLE_RATE;

    MicrophoneRing();

    /// Where the next sample will be written, below `LENGTH`.
    int Position() const { return _position; }
    /// The samples from one position up to another, across the ring's end if need be. Equal positions give none.
    std::vector<float> Read(int from, int to) const;

private:
    void Record(std::span<const float> block);

    std::vector<float> _ring = std::vector<float>(LENGTH);
    int _position = 0;
    /// Input that the filter has not passed over yet.
    std::vector<float> _window;
};

}  // namespace Velquor
