#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Velquor {

/// Splits an Ogg stream, which may arrive in any pieces, into the Opus audio packets of its first Opus stream. A page
/// that fails its checksum is dropped, pages of other streams are passed over, and whatever follows the end-of-stream
/// page is ignored, and so is a stream of more than two channels.
class OggOpusPacketExtractor {
public:
    struct Packet {
        std::vector<uint8_t> bytes;
        /// Counted at 48 kHz: the audio of the packets lost just before this one, which the decoder conceals. As the
        /// next granule tells it, but never more than the missing pages could have held.
        int64_t samplesLostBefore = 0;
        /// On the first packet of the end-of-stream page, its granule position; -1 on all others. The end trimming
        /// may cut that page's packets short, but never those that came before, which may already have been played.
        int64_t endGranulePosition = -1;

        bool operator==(const Packet&) const = default;
    };

    OggOpusPacketExtractor();

    void AddData(std::span<const uint8_t> bytes);
    std::optional<Packet> TryDequeuePacket();

    bool SawOpusHead() const { return _sawOpusHead; }
    /// All count samples at 48 kHz. The pre-skip is 0 until the head has been seen.
    int PreSkipSamples() const { return _preSkipSamples; }
    /// In 1/256 dB; 0 until the head has been seen.
    int OutputGain() const { return _outputGain; }
    /// The position just before the stream's first sample; -1 until the first page that ends an audio packet.
    int64_t StartGranulePosition() const { return _startGranulePosition; }
    /// -1 until the end-of-stream page has been seen.
    int64_t EndGranulePosition() const { return _endGranulePosition; }

private:
    /// The state of the page reader, and from the page that began the Opus stream on, of that stream.
    struct Ogg;
    struct OggDeleter {
        void operator()(Ogg* ogg) const;
    };
    struct Page;

    void Skip(size_t byteCount, bool wasPage);
    void ReadPage(Page& page);
    /// Whether the page belongs to the Opus stream, which it may begin.
    bool IsOfOpusStream(Page& page);
    void ReadPackets(Page& page);
    /// Whether it is audio, rather than a header.
    bool ReadPacket(std::span<const uint8_t> packet);
    void ReadHead(std::span<const uint8_t> head);

    std::unique_ptr<Ogg, OggDeleter> _ogg;
    std::deque<Packet> _readyPackets;
    int _preSkipSamples = 0;
    int _outputGain = 0;
    int64_t _startGranulePosition = -1;
    int64_t _endGranulePosition = -1;
    /// Where the audio so far ends.
    int64_t _granulePosition = 0;
    size_t _droppedBytes = 0;
    bool _sawOpusHead = false;
    bool _awaitsContinuation = false;
    /// Packets were lost, and the next page that ends one tells how much audio they held.
    bool _lostPackets = false;
    /// The pages missing from the sequence since audio last kept its time.
    int64_t _lostPages = 0;
    bool _hasEnded = false;
};

}  // namespace Velquor
