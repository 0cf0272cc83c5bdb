#pragma once

// PNG pictures made for a test: black, of any size and shape, small on the wire however many pixels they have.

#include <cstdint>
#include <optional>
#include <string>

namespace Velquor::Server {

class BitWriter {
public:
    /// Least significant bit first, as a deflate stream's header bits and extra bits go.
    void Put(uint32_t bits, int count) {
        for (int i = 0; i < count; ++i) {
            if (_used == 0) bytes.push_back('\0');
            bytes.back() = static_cast<char>(bytes.back() | (((bits >> i) & 1) << _used));
            _used = (_used + 1) % 8;
        }
    }

    /// Most significant bit first, as Huffman codes go.
    void PutCode(uint32_t code, int count) {
        for (int i = count - 1; i >= 0; --i) Put((code >> i) & 1, 1);
    }

    std::string bytes;

private:
    int _used = 0;
};

/// A zlib stream of `size` zero bytes in one block of the fixed codes: a zero, then copies of 258 bytes from one back,
/// which makes a picture of many pixels small on the wire.
inline std::string Zeros(uint64_t size) {
    constexpr uint32_t LITERAL_ZERO = 0x30;
    constexpr uint32_t LENGTH_258 = 0xC5;
    constexpr uint64_t LONGEST_COPY = 258;
    BitWriter writer;
    writer.bytes = "\x78\x01";
    writer.Put(1, 1);  // the last block
    writer.Put(1, 2);  // of the fixed codes
    writer.PutCode(LITERAL_ZERO, 8);
    uint64_t left = size - 1;
    for (; left >= LONGEST_COPY; left -= LONGEST_COPY) {
        writer.PutCode(LENGTH_258, 8);
        writer.PutCode(0, 5);  // a distance of one
    }
    for (; left > 0; --left) writer.PutCode(LITERAL_ZERO, 8);
    writer.PutCode(0, 7);  // the end of the block
    const uint32_t adler = static_cast<uint32_t>(size % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8) writer.bytes.push_back(static_cast<char>(adler >> shift));
    return writer.bytes;
}

inline std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : type + data) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(~crc);
}

struct PngShape {
    uint32_t width;
    uint32_t height;
    /// 1 for grey, 3 for colour, 4 with transparency.
    int channels = 4;
    /// With one channel: an index into a palette of black.
    bool isPaletted = false;
    int bitsPerChannel = 8;
    /// Fewer than the height make a picture that fails only once it is decoded.
    std::optional<uint32_t> rowsSent;
    /// Text that decoding passes over, which makes the file only larger.
    std::string comment;
};

/// A black PNG.
inline std::string Png(const PngShape& shape) {
    const char colorType = shape.isPaletted ? 3 : shape.channels == 4 ? 6 : shape.channels == 3 ? 2 : 0;
    const std::string header = BigEndian(shape.width) + BigEndian(shape.height) +
                               std::string{static_cast<char>(shape.bitsPerChannel), colorType, 0, 0, 0};
    const uint64_t rowBytes = 1 + uint64_t{shape.width} * shape.channels * shape.bitsPerChannel / 8;
    return std::string("\x89PNG\r\n\x1a\n") + PngChunk("IHDR", header) +
           (shape.comment.empty() ? "" : PngChunk("tEXt", std::string("Comment\0", 8) + shape.comment)) +
           (shape.isPaletted ? PngChunk("PLTE", std::string(3, '\0')) : "") +
           PngChunk("IDAT", Zeros(rowBytes * shape.rowsSent.value_or(shape.height))) + PngChunk("IEND", "");
}

}  // namespace Velquor::Server
