#pragma once

#include "backend/SpeechStreamDecoder.h"
#include "engine/Engine.h"

namespace Velquor {

/// Reads one attempt's streamed speech reply while it arrives. Decoding runs on a worker, one pass at a time; every
/// call here, and the callback, is on the main thread. A bad line is reported and the stream goes on.
class DownloadHandlerStreamedAudioJson : public Lifetime {
public:
    using Packet = SpeechPacket;
    using Callback = std::function<void(const Packet&)>;

    explicit DownloadHandlerStreamedAudioJson(Callback callback);

    void ReceiveContentLength(int64_t length) const;
    /// Refuses an empty chunk.
    bool ReceiveData(std::string_view chunk);
    /// Ends when the last packet has reached the callback.
    Task<> CompleteContent();

    const std::vector<TextToSpeechResponse>& AllResponses() const { return _allResponses; }
    /// Something arrived, but not a single record.
    bool WasUnreadable() const { return _hasReceivedData && _allResponses.empty(); }

private:
    Task<> DecodeBuffer();
    void Deliver(SpeechStreamDecoder::Output& output);

    Callback _callback;
    /// Shared with the worker, which may outlast this reader.
    std::shared_ptr<SpeechStreamDecoder> _decoder = std::make_shared<SpeechStreamDecoder>();
    std::string _buffer;
    Task<> _decoding;
    bool _hasReceivedData = false;
    std::vector<TextToSpeechResponse> _allResponses;
};

}  // namespace Velquor
