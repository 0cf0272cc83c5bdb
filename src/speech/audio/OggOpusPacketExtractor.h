#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace Velquor {

/// Splits an Ogg stream, which may arrive in any pieces, into its Opus audio packets. Whatever follows the
/// end-of-stream page is ignored, and so is a stream of more than two channels.
class OggOpusPacketExtractor {
public:
    using Packet = std::vector<uint8_t>;

    void AddData(std::span<const uint8_t> bytes);
    std::optional<Packet> TryDequeuePacket();

    /// Both count samples at 48 kHz. The pre-skip is 0 until the head has been seen.
    int PreSkipSamples() const { return _preSkipSamples; }
    /// -1 until the end-of-stream page has been seen.
    int64_t EndGranulePosition() const { return _endGranulePosition; }

private:
    /// Returns how many bytes it used up, which is none while the page is incomplete.
    size_t ReadPage(std::span<const uint8_t> bytes);
    void EndPacket();
    void ReadHead(const Packet& head);

    std::vector<uint8_t> _buffer;
    Packet _currentContinuedPacket;
    std::deque<Packet> _readyPackets;
    int _preSkipSamples = 0;
    int64_t _endGranulePosition = -1;
    size_t _droppedBytes = 0;
    bool _sawOpusHead = false;
    bool _hasEnded = false;
};

}  // namespace Velquor
