#include "speech/audio/OggOpusPacketExtractor.h"

#include <ogg/ogg.h>
#include <opus.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace Velquor {
namespace {

constexpr const char* LOG_TAG = "[OggOpusExtractor]";
/// A reply that is not Ogg at all must not flood the log.
constexpr size_t MOST_SKIP_WARNINGS = 16;

constexpr int GRANULE_RATE = 48000;
constexpr size_t HEAD_CHANNELS_OFFSET = 9;
constexpr size_t HEAD_PRE_SKIP_OFFSET = 10;
constexpr size_t HEAD_GAIN_OFFSET = 16;
constexpr int MOST_CHANNELS = 2;
/// A page ends at most 255 packets, and a packet holds at most 120 ms.
constexpr int64_t MOST_PACKETS_PER_PAGE = 255;
constexpr int64_t LONGEST_PACKET_SAMPLES = 5760;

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

struct OggOpusPacketExtractor::Ogg {
    ogg_sync_state sync;
    ogg_stream_state stream;
    bool hasStream = false;

    Ogg() { ogg_sync_init(&sync); }
    ~Ogg() {
        ogg_sync_clear(&sync);
        if (hasStream) ogg_stream_clear(&stream);
    }
};

void OggOpusPacketExtractor::OggDeleter::operator()(Ogg* ogg) const {
    delete ogg;
}

struct OggOpusPacketExtractor::Page {
    ogg_page raw;

    std::span<const uint8_t> Body() const { return {raw.body, static_cast<size_t>(raw.body_len)}; }
};

OggOpusPacketExtractor::OggOpusPacketExtractor() : _ogg(new Ogg) {}

void OggOpusPacketExtractor::AddData(std::span<const uint8_t> bytes) {
    if (_hasEnded || bytes.empty()) return;
    ogg_sync_state& sync = _ogg->sync;
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (!buffer) {
        Log::Error("{} Cannot hold {} more bytes.", LOG_TAG, bytes.size());
        _hasEnded = true;
        return;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));

    Page page;
    while (!_hasEnded) {
        // The reader only skips bytes that start with a capture pattern when the page there fails its checksum.
        const auto unread = std::span(sync.data, sync.fill).subspan(sync.returned);
        const bool startsPage = StartsWith(unread, "OggS");
        const long result = ogg_sync_pageseek(&sync, &page.raw);
        if (result == 0) break;
        if (result < 0) {
            Skip(-result, startsPage);
        } else {
            ReadPage(page);
        }
    }
}

std::optional<OggOpusPacketExtractor::Packet> OggOpusPacketExtractor::TryDequeuePacket() {
    if (_readyPackets.empty()) return std::nullopt;
    Packet packet = std::move(_readyPackets.front());
    _readyPackets.pop_front();
    return packet;
}

void OggOpusPacketExtractor::Skip(size_t byteCount, bool wasPage) {
    if (wasPage) {
        Log::Warning("{} Dropping an Ogg page that fails its checksum.", LOG_TAG);
        return;
    }
    for (size_t index = 0; index < byteCount && _droppedBytes < MOST_SKIP_WARNINGS; ++index, ++_droppedBytes) {
        Log::Warning("{} Invalid Ogg page magic. Dropping byte and continuing.", LOG_TAG);
    }
}

void OggOpusPacketExtractor::ReadPage(Page& page) {
    if (!IsOfOpusStream(page)) return;
    const int64_t expectedNumber = _ogg->stream.pageno;
    if (ogg_stream_pagein(&_ogg->stream, &page.raw) != 0) return;
    _lostPages += std::max<int64_t>(ogg_page_pageno(&page.raw) - expectedNumber, 0);
    ReadPackets(page);
    if (_hasEnded) return;

    // What the stream holds beyond the packets that it gave is the start of the next.
    const long partialBytes = _ogg->stream.body_fill - _ogg->stream.body_returned;
    if (partialBytes > 0) {
        if (!std::exchange(_awaitsContinuation, true)) {
            Log::Info("{} Packet continues into the next page (page position 0, {} bytes so far)", LOG_TAG,
                      partialBytes);
        }
        Log::Info("{} Awaiting continuation, current partial packet size: {} bytes", LOG_TAG, partialBytes);
    } else {
        _awaitsContinuation = false;
    }
    if (ogg_page_eos(&page.raw)) {
        _hasEnded = true;
        _endGranulePosition = ogg_page_granulepos(&page.raw);
        Log::Info("{} End of stream page detected. Granule position = {}", LOG_TAG, _endGranulePosition);
    }
}

bool OggOpusPacketExtractor::IsOfOpusStream(Page& page) {
    if (_ogg->hasStream) return ogg_page_serialno(&page.raw) == _ogg->stream.serialno;
    // Every stream of a file begins before any goes on, so once one goes on, none can still begin.
    if (!ogg_page_bos(&page.raw)) {
        Log::Warning("{} The Ogg data holds no Opus stream.", LOG_TAG);
        _hasEnded = true;
        return false;
    }
    if (!StartsWith(page.Body(), "OpusHead")) return false;
    ogg_stream_init(&_ogg->stream, ogg_page_serialno(&page.raw));
    _ogg->hasStream = true;
    return true;
}

void OggOpusPacketExtractor::ReadPackets(Page& page) {
    std::vector<Packet> audio;
    int64_t audioSamples = 0;
    ogg_packet packet;
    while (const int result = ogg_stream_packetout(&_ogg->stream, &packet)) {
        if (result < 0) {
            _lostPackets = true;
            continue;
        }
        const std::span<const uint8_t> bytes(packet.packet, static_cast<size_t>(packet.bytes));
        if (bytes.empty() || !ReadPacket(bytes)) continue;
        audioSamples += std::max(opus_packet_get_nb_samples(bytes.data(), packet.bytes, GRANULE_RATE), 0);
        audio.push_back({.bytes{bytes.begin(), bytes.end()}});
    }
    if (_hasEnded || audio.empty()) return;

    const int64_t granule = ogg_page_granulepos(&page.raw);
    if (granule >= 0 && _startGranulePosition < 0) {
        // On the last page the granule may also cut the audio short, and then the stream starts at 0.
        _startGranulePosition = std::max<int64_t>(granule - audioSamples, 0);
        _granulePosition = _startGranulePosition;
        _lostPackets = false;
        _lostPages = 0;
    } else if (granule >= 0 && std::exchange(_lostPackets, false)) {
        // The granule may claim more than the lost pages could have held; this page's first packet may have begun on
        // one of them.
        const int64_t mostLost = (std::exchange(_lostPages, 0) * MOST_PACKETS_PER_PAGE + 1) * LONGEST_PACKET_SAMPLES;
        audio.front().samplesLostBefore = std::clamp<int64_t>(granule - audioSamples - _granulePosition, 0, mostLost);
    }
    if (ogg_page_eos(&page.raw)) audio.front().endGranulePosition = granule;
    _granulePosition += audio.front().samplesLostBefore + audioSamples;
    std::ranges::move(audio, std::back_inserter(_readyPackets));
}

bool OggOpusPacketExtractor::ReadPacket(std::span<const uint8_t> packet) {
    if (StartsWith(packet, "OpusHead")) {
        ReadHead(packet);
        return false;
    }
    if (StartsWith(packet, "OpusTags")) {
        Log::Info("{} Saw OpusTags packet.", LOG_TAG);
        return false;
    }
    // Until the head is read, nothing tells how much of the audio to skip, and so what plays would depend on whether
    // the head came in the same bytes.
    return _sawOpusHead;
}

void OggOpusPacketExtractor::ReadHead(std::span<const uint8_t> head) {
    if (std::exchange(_sawOpusHead, true)) return;
    if (head.size() < HEAD_PRE_SKIP_OFFSET + sizeof(uint16_t)) {
        return Log::Info("{} Saw OpusHead, but packet too short for pre-skip.", LOG_TAG);
    }
    _preSkipSamples = ReadLittleEndian<uint16_t>(head, HEAD_PRE_SKIP_OFFSET);
    Log::Info("{} Saw OpusHead, pre-skip = {} samples.", LOG_TAG, _preSkipSamples);
    if (head.size() >= HEAD_GAIN_OFFSET + sizeof(int16_t))
        _outputGain = ReadLittleEndian<int16_t>(head, HEAD_GAIN_OFFSET);

    // Such packets hold several streams each, which a single decoder would turn into noise.
    if (head[HEAD_CHANNELS_OFFSET] > MOST_CHANNELS) {
        Log::Warning("{} Cannot play a stream of {} channels.", LOG_TAG, head[HEAD_CHANNELS_OFFSET]);
        _hasEnded = true;
    }
}

}  // namespace Velquor
