/*
 * Converts colours to and from HTML text, HSV and linear light. Parsing rejects malformed text
 * with an empty result, while `ToByte` clamps channels that arithmetic has pushed out of range.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Strings.h"

namespace Velquor {
namespace {

constexpr std::pair<std::string_view, std::string_view> HTML_NAMES[] = {
    {"black", "#000"},    {"white", "#FFF"},   {"red", "#F00"},       {"lime", "#0F0"},      {"blue", "#00F"},
    {"yellow", "#FF0"},   {"cyan", "#0FF"},    {"aqua", "#0FF"},      {"magenta", "#F0F"},   {"fuchsia", "#F0F"},
    {"green", "#008000"}, {"grey", "#808080"}, {"gray", "#808080"},   {"silver", "#C0C0C0"}, {"maroon", "#800000"},
    {"olive", "#808000"}, {"navy", "#000080"}, {"purple", "#800080"}, {"teal", "#008080"},   {"orange", "#FFA500"},
    {"brown", "#A52A2A"},
};

int ToByte(float channel) {
    return static_cast<int>(std::lround(Clamp01(channel) * 255));
}

float ChannelToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::TryFromHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        for (const auto& [name, hex] : HTML_NAMES) {
            // Recurses only once, since each entry of the table starts with "#".
            if (Strings::EqualsIgnoreCase(name, text)) return TryFromHtml(hex);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // A single digit is divided by 15, which equals writing it twice: 8 / 15 is 0x88 / 255.
    const size_t digits = text.size() > 4 ? 2 : 1;
    float channels[] = {0, 0, 0, 1};
    for (size_t index = 0; index * digits < text.size(); ++index) {
        const char* first = text.data() + index * digits;
        unsigned value = 0;
        // Parsing must use up all digits of the channel, otherwise "1G" would pass as 1.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[index] = value / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(Vec3 hsv) {
    // The offsets 5, 3 and 1 shift one trapezoid around the hue circle for red, green and blue.
    // For hue 0 the sectors are 5, 3 and 1, whose clamped minima are 0, 1 and 1, so full
    // saturation and value give pure red.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z - hsv.z * hsv.y * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHtml() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys have no hue, and the divisions below need a range above zero.
    if (range <= 0 || value <= 0) return {0, 0, value};
    float sector = (r - g) / range + 4;
    if (value == g) sector = (b - r) / range + 2;
    if (value == r) sector = (g - b) / range;
    // Between red and magenta the sector is negative, so it has to wrap: magenta gives -1, and
    // -1/6 becomes 5/6.
    return {Repeat(sector / 6, 1), range / value, value};
}

Vec4 Color::ToLinear() const {
    return {ChannelToLinear(r), ChannelToLinear(g), ChannelToLinear(b), a};
}

}  // namespace Velquor
