/*
 * Collects the chunks of a streamed reply in a buffer and has a worker decode them while more
 * arrive. ReceiveData() starts a decoding pass when none is running, DecodeBuffer() loops until
 * the buffer is drained, and Deliver() stores the records and hands the packets to the callback.
 */
#include "backend/DownloadHandlerStreamedAudioJson.h"

#include "platform/ErrorReporting.h"

namespace Velquor {

DownloadHandlerStreamedAudioJson::DownloadHandlerStreamedAudioJson(Callback callback) : _callback(std::move(callback)) {
    if (!_callback) throw std::invalid_argument("DownloadHandlerStreamedAudioJson is missing callback");
}

void DownloadHandlerStreamedAudioJson::ReceiveContentLength(int64_t length) const {
    Log::Info("DownloadHandlerStreamedAudioJson :: ReceiveContentLength - length {}", length);
}

bool DownloadHandlerStreamedAudioJson::ReceiveData(std::string_view chunk) {
    if (chunk.empty()) {
        Log::Warning("ReceiveData received an empty or null buffer.");
        return false;
    }
    _hasReceivedData = true;
    _buffer += chunk;
    // A running pass picks up this chunk itself when it checks the buffer again. Starting a second
    // one would feed the shared decoder from two passes and could mix up the order of the bytes.
    if (_decoding.IsDone()) _decoding = DecodeBuffer();
    return true;
}

Task<> DownloadHandlerStreamedAudioJson::CompleteContent() {
    Log::Info("DownloadHandlerStreamedAudioJson :: CompleteContent - DOWNLOAD COMPLETE!");
    return _decoding;
}

Task<> DownloadHandlerStreamedAudioJson::DecodeBuffer() {
    while (!_buffer.empty()) {
        // The exchange leaves _buffer empty, so chunks that arrive during the co_await gather
        // there for the next round.
        auto output = co_await RunOnWorker(
            [decoder = _decoder, bytes = std::exchange(_buffer, {})] { return decoder->Feed(bytes); });
        Deliver(output);
    }
}

void DownloadHandlerStreamedAudioJson::Deliver(SpeechStreamDecoder::Output& output) {
    for (const std::string& line : output.skipped) {
        Log::Warning("[DownloadHandlerStreamedAudioJson] Skipping non-JSON line: {}", line);
        ErrorReporting::AddBreadcrumb("Skipped non-JSON line: " + line, "streamed-audio-json");
    }
    for (const auto& [line, reason] : output.failed) {
        Log::Error("[DownloadHandlerStreamedAudioJson] Failed to parse JSON: {}\nLine: {}", reason, line);
        ErrorReporting::CaptureException(std::runtime_error(reason));
    }
    std::ranges::move(output.records, std::back_inserter(_allResponses));
    // Each packet is guarded separately, so one that makes the callback throw does not hold back
    // those after it.
    for (const Packet& packet : output.packets) Guarded([&] { _callback(packet); });
}

}  // namespace Velquor
