/*
 * Turns one speech request into a playable sound with word timing, either from a complete reply or
 * from a stream that goes on filling while it plays. For a stream, `ReceiveStream` runs beside
 * `FetchStreamed`, and the two meet in `_buffer` and `_streamingFinished`. Each accepted packet
 * adds samples to the buffer's stream and characters to the word analyzer, whose metadata the
 * caller already holds. Both ways end the sound with a second of silence.
 */
#include "speech/synthesis/ElevenLabsSpeechPlayback.h"

#include "platform/ErrorReporting.h"
#include "speech/audio/PitchShifter.h"
#include "speech/synthesis/VoiceRequester.h"

namespace Velquor {

// A cached request takes the whole-reply way even when streaming is allowed.
Task<std::optional<SynthesizedSpeech>> ElevenLabsSpeechPlayback::Fetch(bool mayStream) {
    co_return co_await (mayStream && !VoiceRequester::IsCached(_request) ? FetchStreamed() : FetchWhole());
}

// A whole sound has no buffer, so for it this does nothing and reports no wait.
bool ElevenLabsSpeechPlayback::CheckBuffer(AudioChannel channel, double& lastBufferSwitchTime) {
    if (!_buffer) return false;
    _buffer->CheckBuffer(channel, lastBufferSwitchTime);
    return _buffer->IsPausedByBuffer();
}

Task<std::optional<SynthesizedSpeech>> ElevenLabsSpeechPlayback::FetchWhole() {
    auto audio = co_await VoiceRequester::RequestSpeech(_request);
    if (!audio) co_return std::nullopt;

    const float rate = _request.extraRateModifier.value_or(1);
    std::vector<float>& samples = audio->audioSamples;
    // The new elements are zeros, hence silence: at 24000 Hz, 24000 of them are added. This has to
    // happen before the samples are moved into the sound.
    samples.resize(samples.size() + static_cast<size_t>(audio->sampleRate) * POST_SILENCE_DURATION_SECONDS);
    const auto recorded = std::make_shared<SampledSound>(std::move(samples), audio->sampleRate);
    std::shared_ptr<Sound> sound = recorded;
    if (rate != 1) sound = std::make_shared<PitchShifter>(recorded, rate);

    // The analyzer gets the same rate as the shifter, so that word times fit the sound as it is
    // heard. At a rate of 1.25, a word recorded at 2 s is timed at 1600 ms.
    ElevenLabsWordBoundaryAnalyzer timing(_request, rate);
    timing.AddWordBoundaries(audio->TimestampedCharacters);
    Log::Info("[ElevenLabsSpeechPlayback] Metdata: {}", timing.CurrentMetadata()->ToString());
    // The metadata is shared, so it outlives the local analyzer. The length is asked of the sound
    // that will be played, which is the shifter when there is one.
    co_return SynthesizedSpeech{sound, timing.CurrentMetadata(), static_cast<float>(sound->LengthMs()) / 1000};
}

Task<std::optional<SynthesizedSpeech>> ElevenLabsSpeechPlayback::FetchStreamed() {
    const double startTime = Clock::RealTime();
    // Not awaited on purpose: it goes on receiving after this method has returned the sound.
    ReceiveStream();
    // A short stream may finish before the buffer counts as ready, so the end of the stream also
    // ends the wait. Whatever has arrived by then is played.
    co_await Until([this] { return _streamingFinished || (_buffer && _buffer->IsReadyToStart()); });
    if (!_buffer || _buffer->Stream()->FrameCount() == 0) co_return std::nullopt;

    _buffer->LogStart(Clock::RealTime() - startTime);
    // A buffer implies an analyzer, as `BeginStream` creates one right after the other. The
    // metadata is the live object, to which later packets go on adding words.
    co_return SynthesizedSpeech{_buffer->Stream(), _wordBoundaryAnalyzer->CurrentMetadata(), _expectedDurationSeconds};
}

Task<> ElevenLabsSpeechPlayback::ReceiveStream() {
    // Starts the stall clock at the request. Left at 0, it could make `HasStalled` true at once.
    _lastPacketTime = Clock::RealTime();
    const Task<bool> call = Settled(VoiceRequester::RequestSpeechStreamed(
        _request, this, [this](const SpeechPacket& packet) { return HandleAudioReceived(packet); }));
    co_await Until([this, call] { return call.IsDone() || HasStalled(); });
    if (!call.IsDone()) Log::Error("[ElevenLabsSpeechPlayback] The stream has stalled");
    // Reached after success, failure and stall alike, because `FetchStreamed` may be waiting for
    // the flag that this sets. After a stall, the flag also makes `HandleAudioReceived` refuse
    // late packets.
    MarkStreamingComplete();
}

// Returns whether the packet added sound. Once packets 0 to 2 are taken, the next number is 3, so
// a retry's 0 to 2 are dropped and its 3 is accepted.
bool ElevenLabsSpeechPlayback::HandleAudioReceived(const SpeechPacket& packet) {
    // A retried call sends its packets again.
    if (_streamingFinished || packet.PacketNumber < _nextPacketNumber) return false;
    _nextPacketNumber = packet.PacketNumber + 1;
    // Repeated packets do not get this far, so they do not put off the stall timeout.
    _lastPacketTime = Clock::RealTime();
    if (packet.IsFirst) BeginStream(packet);
    // There is no buffer when `BeginStream` could not create one or no first packet has come.
    // Later packets are then refused too, and `FetchStreamed` ends with none.
    if (!_buffer) return false;

    const TimestampedTranscript& timing =
        VoiceRequester::PreferredTiming(packet.NormalizedTranscript, packet.Transcript);
    if (!timing.characters.empty())
        _wordBoundaryAnalyzer->AddWordBoundaries(VoiceRequester::GetTimestampedTranscriptCharacters(timing));
    // One decoder serves the whole stream, since Opus decoding carries state from packet to
    // packet. Other packets bring their samples already decoded.
    const bool isOpus = packet.Codec == AudioCodec::Opus && _opusStreamDecoder;
    const std::vector<float> samples = isOpus ? _opusStreamDecoder->Decode(packet.AudioBytes) : packet.DecodedSamples;
    _buffer->Stream()->Write(samples);
    return !samples.empty();
}

void ElevenLabsSpeechPlayback::BeginStream(const SpeechPacket& packet) {
    if (packet.Codec == AudioCodec::Opus) _opusStreamDecoder.emplace(packet.SampleRate);
    // The buffer has to run at the rate of the samples written to it. For Opus that is the
    // decoder's rate, which may differ from the packet's, as Opus cannot decode to every rate,
    // 44100 Hz for example.
    const int sampleRate = _opusStreamDecoder ? _opusStreamDecoder->SampleRate() : packet.SampleRate;
    try {
        _buffer.emplace(sampleRate);
    } catch (const std::invalid_argument& error) {
        return Log::Error("[ElevenLabsSpeechPlayback] Error creating streaming Middleware sound: {}", error.what());
    }
    // A stream is never stretched.
    _wordBoundaryAnalyzer.emplace(_request, 1);

    const auto& startTimes =
        VoiceRequester::PreferredTiming(packet.NormalizedTranscript, packet.Transcript).character_start_times_seconds;
    // An estimate from the first packet alone: if its last character starts at 2.4 s, 3.4 s are
    // expected. Without timing, just the silence is counted.
    _expectedDurationSeconds = (startTimes.empty() ? 0 : startTimes.back()) + POST_SILENCE_DURATION_SECONDS;
    Log::Info("[ElevenLabsSpeechPlayback] First packet: expected duration (incl. silence) {:.3f}s, sample rate {}",
              _expectedDurationSeconds, sampleRate);
    ErrorReporting::AddBreadcrumb(fmt::format("Queueing audio for text {}; rate {}; pitch {}", _request.text,
                                              _request.extraRateModifier.value_or(1), _request.pitch),
                                  "Audio");
}

bool ElevenLabsSpeechPlayback::HasStalled() const {
    return Clock::RealTime() - _lastPacketTime > STALL_TIMEOUT_SECONDS;
}

void ElevenLabsSpeechPlayback::MarkStreamingComplete() {
    _streamingFinished = true;
    // An empty stream gets no silence. The added samples would make its frame count more than 0,
    // and `FetchStreamed` would return a silent sound instead of none.
    if (!_buffer || _buffer->Stream()->FrameCount() == 0) return;
    StreamedSound& stream = *_buffer->Stream();
    stream.Write(std::vector<float>(static_cast<size_t>(stream.SampleRate()) * POST_SILENCE_DURATION_SECONDS));
    _buffer->Finish();
}

}  // namespace Velquor
