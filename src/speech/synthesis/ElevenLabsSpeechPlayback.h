#pragma once

#include "backend/SpeechStreamDecoder.h"
#include "speech/audio/JitterBuffer.h"
#include "speech/audio/OpusStreamDecoder.h"
#include "speech/synthesis/ElevenLabsWordBoundaryAnalyzer.h"

namespace Velquor {

/// Makes the sound of one backend utterance, from the cache, a whole reply or a stream, and keeps a stream fed while
/// it plays. Packets that arrive after this is gone are dropped. Main thread.
class ElevenLabsSpeechPlayback : public Owner {
public:
    static constexpr int POST_SILENCE_DURATION_SECONDS = 1;
    /// A stream that sends nothing for this long, from its request or its latest packet on, is played as far as it
    /// came.
    static constexpr double STALL_TIMEOUT_SECONDS = 10;

    explicit ElevenLabsSpeechPlayback(SpeechRequest request) : _request(std::move(request)) {}

    /// Call it once. Ends when the sound can start, or with none when there will be no sound.
    Task<std::optional<SynthesizedSpeech>> Fetch(bool mayStream);
    /// Call it once a frame while the sound plays, with the speaker's time of its last pause or resume. Returns whether
    /// the channel is paused to wait for more.
    bool CheckBuffer(AudioChannel channel, double& lastBufferSwitchTime);
    bool IsStreamed() const { return _buffer.has_value(); }

private:
    Task<std::optional<SynthesizedSpeech>> FetchWhole();
    Task<std::optional<SynthesizedSpeech>> FetchStreamed();
    Task<> ReceiveStream();
    bool HandleAudioReceived(const SpeechPacket& packet);
    void BeginStream(const SpeechPacket& packet);
    bool HasStalled() const;
    void MarkStreamingComplete();

    SpeechRequest _request;

    // From a stream's first packet on.
    std::optional<JitterBuffer> _buffer;
    std::optional<OpusStreamDecoder> _opusStreamDecoder;
    std::optional<ElevenLabsWordBoundaryAnalyzer> _wordBoundaryAnalyzer;
    float _expectedDurationSeconds = 0;
    int _nextPacketNumber = 0;
    /// Or of the request, until the first packet.
    double _lastPacketTime = 0;
    bool _streamingFinished = false;
};

}  // namespace Velquor
