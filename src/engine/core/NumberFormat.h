#pragma once

// Numbers as text, and rounding.
//
//   NumberFormat::Format(1.25f, "0.#")    "1.3"          NumberFormat::Format(12345, "n0")   "12,345"
//   NumberFormat::Format(7, "D2")         "07"           NumberFormat::Shortest(0.9f)        "0.9"

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"

namespace Velquor::NumberFormat {

/// The shortest text that reads back as the same value, without an exponent for everyday sizes: "1", "0.9".
std::string Shortest(float value, const Culture& culture = Culture::Invariant());
std::string Shortest(double value, const Culture& culture = Culture::Invariant());

/// "True" or "False".
std::string Bool(bool value);

/// The format is "F2" (fixed), "N0" (with group separators) or "D2" (padded with zeros), in either case, or a picture
/// of "0", "#", "," and "." between literal text, in which a backslash quotes a character: "0.#", "0.0", "0\\%".
/// Halves round away from zero, judged by the value's shortest decimal form.
std::string Format(double value, std::string_view format, const Culture& culture = Culture::Current());
std::string Format(float value, std::string_view format, const Culture& culture = Culture::Current());

template <std::integral Integer>
std::string Format(Integer value, std::string_view format, const Culture& culture = Culture::Current()) {
    return Format(static_cast<double>(value), format, culture);
}

double RoundHalfToEven(double value, int decimals = 0);
double RoundHalfAwayFromZero(double value, int decimals = 0);

}  // namespace Velquor::NumberFormat
