#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Velquor {

/// An sRGB colour with straight alpha; every channel is in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> TryFromHtml(std::string_view text);
    /// Text that is not a colour gives opaque black.
    static Color FromHtml(std::string_view text) { return TryFromHtml(text).value_or(Black()); }
    /// Hue, saturation and value are each in 0..1.
    static Color FromHsv(Vec3 hsv);

    /// "RRGGBB", without a leading "#".
    std::string ToHtml() const;
    Vec3 ToHsv() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec4 ToLinear() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Velquor
