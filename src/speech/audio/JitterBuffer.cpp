/*
 * Tells when a stream holds enough samples to start, and pauses its channel when they run low
 * until enough have built up again. The caller polls the readiness test before playback and the
 * buffer check during it. Both compare the seconds of sound still waiting in the stream with
 * thresholds. The start-up threshold is static, so what one stream learns in its last call also
 * moves the bar for any other that has yet to start.
 */
#include "speech/audio/JitterBuffer.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"

namespace Velquor {
namespace {

constexpr const char* LOG_TAG = "[ElevenLabsSpeechPlayback]";

constexpr float ADAPTIVE_ALPHA = 0.6f;
constexpr float MIN_STARTUP_SEC = 0.05f;
constexpr float MAX_STARTUP_SEC = 3;
constexpr float SMOOTH_STREAM_FACTOR = 0.6f;
constexpr float UNDERRUN_BASE_FACTOR = 1.5f;
constexpr float FACTOR_PER_UNDERRUN = 0.8f;

// A stream without underruns lowers the threshold and one with them raises it. From 0.25 s, no
// underrun aims at 0.25 * 0.6 = 0.15 and gives 0.19; one underrun aims at 0.25 * 2.3 = 0.575 and
// gives 0.445.
float LearnedStartup(float previous, int underruns) {
    const float factor = underruns > 0 ? UNDERRUN_BASE_FACTOR + FACTOR_PER_UNDERRUN * static_cast<float>(underruns)
                                       : SMOOTH_STREAM_FACTOR;
    // The target is clamped before the blend, so a previous value within the limits gives a result
    // within them.
    return std::lerp(previous, std::clamp(previous * factor, MIN_STARTUP_SEC, MAX_STARTUP_SEC), ADAPTIVE_ALPHA);
}

}  // namespace

JitterBuffer::JitterBuffer(int sampleRate) : _stream(std::make_shared<StreamedSound>(sampleRate)) {}

float JitterBuffer::BufferAheadSeconds() const {
    return static_cast<float>(_stream->BufferedSamples()) / static_cast<float>(_stream->SampleRate());
}

// A finished stream is ready however little it holds, since a line shorter than the threshold
// would otherwise never start.
bool JitterBuffer::IsReadyToStart() const {
    return _stream->IsFinished() || BufferAheadSeconds() >= _startupBufferSec;
}

void JitterBuffer::LogStart(double elapsedSeconds) const {
    Log::Info(
        "{}[{}] Prebuffer complete: elapsed={:.2f}s, buffer={}, sampleRate={}, startupBufferSec={:.3f}, "
        "targetSamples={:.0f}, streamingFinished={}",
        LOG_TAG, _streamId, elapsedSeconds, _stream->BufferedSamples(), _stream->SampleRate(), _startupBufferSec,
        _startupBufferSec * static_cast<float>(_stream->SampleRate()), NumberFormat::Bool(_stream->IsFinished()));
}

// The two marks lie far apart so that the channel does not flip back and forth. A drop to 0.08 s
// pauses it, 0.5 s keeps it paused, and 1.5 s resumes it once the dwell time is over.
void JitterBuffer::CheckBuffer(AudioChannel channel, double& lastStateChangeTime) {
    const float ahead = BufferAheadSeconds();
    const bool isFinished = _stream->IsFinished();
    const double now = Clock::RealTime();
    const bool hasDwelt = now >= lastStateChangeTime + JB_MIN_DWELL_SEC;

    // A finished stream is not paused, because nothing would refill it.
    if (!_pausedByBuffer && !isFinished && ahead < JB_LOW_WATER_MARK_SEC && hasDwelt) {
        SetPaused(channel, true, lastStateChangeTime);
        ++_underrunCount;
        Log::Info("{}[{}] Buffer underrun: PAUSE at {:.3f}s, bufSec={:.3f}, queue={}, underruns={}", LOG_TAG, _streamId,
                  now, ahead, _stream->BufferedSamples(), _underrunCount);
    } else if (_pausedByBuffer && (isFinished || (ahead >= JB_HIGH_WATER_MARK_SEC && hasDwelt))) {
        // The end of the stream resumes at once, without mark or dwell time, or a remainder below
        // the high mark would stay unplayed.
        SetPaused(channel, false, lastStateChangeTime);
        Log::Info(
            "{}[{}] Buffer refilled: RESUME at {:.3f}s, bufSec={:.3f}, queue={}, underruns={}, streamingFinished={}",
            LOG_TAG, _streamId, now, ahead, _stream->BufferedSamples(), _underrunCount, NumberFormat::Bool(isFinished));
    }
}

void JitterBuffer::Finish() {
    _stream->Finish();
    const float previous = _startupBufferSec;
    // The underrun count is not reset here, so a second call for the same stream would apply it to
    // the shared threshold again.
    _startupBufferSec = LearnedStartup(previous, _underrunCount);
    Log::Info(
        "{}[{}] Stream completed: underruns={}, hadUnderruns={}, learnedStartupBuffer={:.0f} ms (prev: {:.0f} ms)",
        LOG_TAG, _streamId, _underrunCount, NumberFormat::Bool(_underrunCount > 0), _startupBufferSec * 1000,
        previous * 1000);
}

// Flag, channel and time change together, because the buffer check goes by the flag and does not
// ask the channel.
void JitterBuffer::SetPaused(AudioChannel channel, bool paused, double& lastStateChangeTime) {
    channel.SetPaused(paused);
    _pausedByBuffer = paused;
    lastStateChangeTime = Clock::RealTime();
}

}  // namespace Velquor
