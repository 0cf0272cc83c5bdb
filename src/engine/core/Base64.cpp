#include "engine/core/Base64.h"

namespace Velquor::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr size_t GROUP_LENGTH = 4;
constexpr size_t MAX_PADDING = 2;
constexpr int8_t FOREIGN = -1;

constexpr auto DIGIT_VALUES = [] {
    std::array<int8_t, 256> values;
    values.fill(FOREIGN);
    for (size_t i = 0; i < ALPHABET.size(); ++i) values[ALPHABET[i]] = static_cast<int8_t>(i);
    return values;
}();

bool IsSkipped(char character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

}  // namespace

std::string Encode(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    for (const uint8_t byte : bytes) {
        buffer = buffer << BYTE_BITS | byte;
        for (bits += BYTE_BITS; bits >= DIGIT_BITS; bits -= DIGIT_BITS) {
            text += ALPHABET[(buffer >> (bits - DIGIT_BITS)) % ALPHABET.size()];
        }
    }
    if (bits > 0) text += ALPHABET[(buffer << (DIGIT_BITS - bits)) % ALPHABET.size()];
    while (text.size() % GROUP_LENGTH != 0) text += '=';
    return text;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int bits = 0;
    size_t length = 0;
    size_t padding = 0;
    for (const char character : text) {
        if (IsSkipped(character)) continue;
        ++length;
        if (character == '=') {
            ++padding;
            continue;
        }
        const int8_t digit = DIGIT_VALUES[static_cast<uint8_t>(character)];
        if (digit == FOREIGN || padding > 0) return std::nullopt;
        buffer = buffer << DIGIT_BITS | digit;
        bits += DIGIT_BITS;
        if (bits >= BYTE_BITS) {
            bits -= BYTE_BITS;
            bytes.push_back(static_cast<uint8_t>(buffer >> bits));
        }
    }
    if (length % GROUP_LENGTH != 0 || padding > MAX_PADDING) return std::nullopt;
    return bytes;
}

std::optional<std::string> DecodeToString(std::string_view text) {
    const auto bytes = Decode(text);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

}  // namespace Velquor::Base64
