#include "speech/audio/OggOpusPacketExtractor.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace Velquor {
namespace {

constexpr const char* LOG_TAG = "[OggOpusExtractor]";
/// A reply that is not Ogg at all must not flood the log.
constexpr size_t MOST_DROPPED_BYTE_WARNINGS = 16;

constexpr size_t PAGE_HEADER_BYTES = 27;
constexpr size_t PAGE_TYPE_OFFSET = 5;
constexpr size_t PAGE_GRANULE_OFFSET = 6;
constexpr uint8_t END_OF_STREAM = 4;
constexpr uint8_t CONTINUED_SEGMENT = 255;

constexpr size_t HEAD_CHANNELS_OFFSET = 9;
constexpr size_t HEAD_PRE_SKIP_OFFSET = 10;
constexpr int MOST_CHANNELS = 2;

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::ranges::equal(bytes.first(magic.size()), magic);
}

template <class Integer>
Integer ReadLittleEndian(std::span<const uint8_t> bytes, size_t offset) {
    uint64_t value = 0;
    for (size_t index = sizeof(Integer); index-- > 0;) value = value << 8 | bytes[offset + index];
    return static_cast<Integer>(value);
}

}  // namespace

void OggOpusPacketExtractor::AddData(std::span<const uint8_t> bytes) {
    if (_hasEnded) return;
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());

    std::span<const uint8_t> rest = _buffer;
    while (const size_t used = ReadPage(rest)) rest = rest.subspan(used);
    _buffer.erase(_buffer.begin(), _buffer.end() - std::ssize(rest));
}

std::optional<OggOpusPacketExtractor::Packet> OggOpusPacketExtractor::TryDequeuePacket() {
    if (_readyPackets.empty()) return std::nullopt;
    Packet packet = std::move(_readyPackets.front());
    _readyPackets.pop_front();
    return packet;
}

size_t OggOpusPacketExtractor::ReadPage(std::span<const uint8_t> bytes) {
    if (_hasEnded || bytes.size() < PAGE_HEADER_BYTES) return 0;
    if (!StartsWith(bytes, "OggS")) {
        if (++_droppedBytes <= MOST_DROPPED_BYTE_WARNINGS) {
            Log::Warning("{} Invalid Ogg page magic. Dropping byte and continuing.", LOG_TAG);
        }
        return 1;
    }

    const size_t segmentCount = bytes[PAGE_HEADER_BYTES - 1];
    const size_t dataOffset = PAGE_HEADER_BYTES + segmentCount;
    if (bytes.size() < dataOffset) return 0;
    const auto segmentLengths = bytes.subspan(PAGE_HEADER_BYTES, segmentCount);
    const size_t pageLength = std::accumulate(segmentLengths.begin(), segmentLengths.end(), dataOffset);
    if (bytes.size() < pageLength) return 0;

    auto data = bytes.subspan(dataOffset).begin();
    for (const uint8_t length : segmentLengths) {
        _currentContinuedPacket.insert(_currentContinuedPacket.end(), data, data + length);
        data += length;
        if (length != CONTINUED_SEGMENT) EndPacket();
    }
    if (!_currentContinuedPacket.empty()) {
        Log::Info("{} Awaiting continuation, current partial packet size: {} bytes", LOG_TAG,
                  _currentContinuedPacket.size());
    }
    if (bytes[PAGE_TYPE_OFFSET] & END_OF_STREAM) {
        _hasEnded = true;
        _endGranulePosition = ReadLittleEndian<int64_t>(bytes, PAGE_GRANULE_OFFSET);
        Log::Info("{} End of stream page detected. Granule position = {}", LOG_TAG, _endGranulePosition);
    }
    return pageLength;
}

void OggOpusPacketExtractor::EndPacket() {
    Packet packet = std::exchange(_currentContinuedPacket, {});
    if (packet.empty() || _hasEnded) return;
    if (StartsWith(packet, "OpusHead")) return ReadHead(packet);
    if (StartsWith(packet, "OpusTags")) return Log::Info("{} Saw OpusTags packet.", LOG_TAG);
    _readyPackets.push_back(std::move(packet));
}

void OggOpusPacketExtractor::ReadHead(const Packet& head) {
    if (std::exchange(_sawOpusHead, true)) return;
    if (head.size() < HEAD_PRE_SKIP_OFFSET + sizeof(uint16_t)) {
        return Log::Info("{} Saw OpusHead, but packet too short for pre-skip.", LOG_TAG);
    }
    _preSkipSamples = ReadLittleEndian<uint16_t>(head, HEAD_PRE_SKIP_OFFSET);
    Log::Info("{} Saw OpusHead, pre-skip = {} samples.", LOG_TAG, _preSkipSamples);

    // Such packets hold several streams each, which a single decoder would turn into noise.
    if (head[HEAD_CHANNELS_OFFSET] > MOST_CHANNELS) {
        Log::Warning("{} Cannot play a stream of {} channels.", LOG_TAG, head[HEAD_CHANNELS_OFFSET]);
        _hasEnded = true;
    }
}

}  // namespace Velquor
