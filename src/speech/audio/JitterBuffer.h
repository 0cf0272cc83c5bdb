#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/StreamedSound.h"

namespace Velquor {

/// Keeps one streamed line smooth. It says when enough has arrived to start, and trades many tiny gaps for one clean
/// pause when the samples run low. How much is enough is learned from stream to stream, for all speakers. Main thread.
class JitterBuffer {
public:
    static constexpr float JB_START_THRESHOLD_SEC = 0.25f;
    static constexpr float JB_LOW_WATER_MARK_SEC = 0.1f;
    static constexpr float JB_HIGH_WATER_MARK_SEC = 1.5f;
    static constexpr float JB_MIN_DWELL_SEC = 0.5f;

    explicit JitterBuffer(int sampleRate);

    static float StartupBufferSeconds() { return _startupBufferSec; }

    const std::shared_ptr<StreamedSound>& Stream() const { return _stream; }
    float BufferAheadSeconds() const;
    bool IsReadyToStart() const;
    bool IsPausedByBuffer() const { return _pausedByBuffer; }

    void LogStart(double elapsedSeconds) const;
    /// Pauses or resumes the channel that plays the stream. Call it once a frame. The time of the last switch belongs
    /// to the speaker, so that the least time between two switches also holds from one of its streams to the next.
    void CheckBuffer(AudioChannel channel, double& lastStateChangeTime);
    /// Nothing more will be written.
    void Finish();

private:
    void SetPaused(AudioChannel channel, bool paused, double& lastStateChangeTime);

    static inline float _startupBufferSec = JB_START_THRESHOLD_SEC;
    static inline int _streamCounter = 0;

    int _streamId = ++_streamCounter;
    std::shared_ptr<StreamedSound> _stream;
    bool _pausedByBuffer = false;
    int _underrunCount = 0;
};

}  // namespace Velquor
