/*
 * Turns numbers into text and rounds them. `Format` reads its format string into a `Layout`,
 * either as a letter with a precision or as a picture, then scales the value to a string of
 * digits, splits that into whole part and decimals, and adds separators, sign and literal text.
 * Without a format, or for infinity and NaN, it falls back to the shortest text.
 */
#include "engine/core/NumberFormat.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace Velquor::NumberFormat {
namespace {

constexpr int GROUP_SIZE = 3;
constexpr size_t DEFAULT_DECIMALS = 2;
// The smallest double has 324 decimals.
constexpr size_t MAX_FIXED_LENGTH = 330;

// What both kinds of format come down to. Decimals beyond `minDecimals` appear only where they are
// not trailing zeros.
struct Layout {
    std::string prefix;
    std::string suffix;
    size_t minWholeDigits = 0;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

std::optional<Layout> ReadStandardFormat(std::string_view format) {
    if (format.empty()) return std::nullopt;
    // The empty format has to be gone by now, since `substr(1)` would throw on it.
    const auto precision = Strings::ParseInt(format.substr(1));
    if (format.size() > 1 && (!precision || *precision < 0)) return std::nullopt;

    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    // No decimals are kept, so "D2" turns 7.5 into "08".
    if (kind == 'D') return Layout{.minWholeDigits = static_cast<size_t>(std::max(precision.value_or(1), 1))};
    if (kind != 'F' && kind != 'N') return std::nullopt;
    const size_t decimals = precision ? *precision : DEFAULT_DECIMALS;
    return Layout{.minWholeDigits = 1, .minDecimals = decimals, .maxDecimals = decimals, .grouped = kind == 'N'};
}

// "0.#" asks for at least one whole digit and at most one decimal. A comma before the first digit
// symbol is literal text. Literals after it go to the suffix, even those between digits.
Layout ReadPicture(std::string_view picture) {
    Layout layout;
    bool inNumber = false;
    bool inDecimals = false;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char symbol = picture[i];
        if (symbol == '0' || symbol == '#') {
            inNumber = true;
            if (inDecimals) ++layout.maxDecimals;
            if (symbol == '0') ++(inDecimals ? layout.minDecimals : layout.minWholeDigits);
        } else if (symbol == '.') {
            inNumber = inDecimals = true;
        } else if (symbol == ',' && inNumber) {
            layout.grouped = true;
        } else {
            // Steps over the backslash so that the quoted character is taken literally. A
            // backslash at the very end stands for itself.
            if (symbol == '\\' && i + 1 < picture.size()) ++i;
            (inNumber ? layout.suffix : layout.prefix) += picture[i];
        }
    }
    return layout;
}

// Adds one to a decimal number held as text: "199" becomes "200", and "999" grows to "1000".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of a magnitude times 10^decimals, rounded half up. Working on text keeps 1.005 from reading as 1.00499.
template <class Real>
std::string ScaledDigits(Real magnitude, size_t decimals) {
    std::array<char, MAX_FIXED_LENGTH> buffer;
    char* end = std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed).ptr;
    std::string digits(buffer.data(), end);
    const size_t wholeLength = std::min(digits.find('.'), digits.size());
    digits.erase(wholeLength, 1);
    // Keeps one digit more than wanted to decide the rounding. For 1.25 with one decimal the
    // digits are "125"; the 5 is dropped and "12" becomes "13".
    digits.resize(wholeLength + decimals + 1, '0');

    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) Increment(digits);
    return digits;
}

std::string WholePart(std::string digits, const Layout& layout, const Culture& culture) {
    // Zeros are stripped before padding, so with "#.0" the value 0.5 has no whole digits and reads
    // ".5".
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < layout.minWholeDigits) digits.insert(0, layout.minWholeDigits - digits.size(), '0');
    if (!layout.grouped) return digits;
    // Works from the right, which leaves the positions still to come unmoved: "1234567" becomes
    // "1234,567" and then "1,234,567".
    for (auto at = std::ssize(digits) - GROUP_SIZE; at > 0; at -= GROUP_SIZE) digits.insert(at, culture.GroupSeparator);
    return digits;
}

template <class Real>
std::string ShortestText(Real value, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Strings::Replace(fmt::format("{}", value == 0 ? Real{0} : value), ".", culture.DecimalSeparator);
}

template <class Real>
std::string FormattedText(Real value, std::string_view format, const Culture& culture) {
    if (!std::isfinite(value) || format.empty()) return ShortestText(value, culture);

    const auto standard = ReadStandardFormat(format);
    const Layout layout = standard ? *standard : ReadPicture(format);
    const std::string digits = ScaledDigits(std::abs(value), layout.maxDecimals);
    // Counted from the end because rounding can add a digit: 9.99 with one decimal gives "100",
    // which splits into "10" and "0".
    const size_t wholeLength = digits.size() - layout.maxDecimals;
    std::string decimals = digits.substr(wholeLength);
    while (decimals.size() > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

    // The sign depends on the rounded digits, so -0.04 under "0.0" reads "0.0" and not "-0.0".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != digits.npos;
    // The sign precedes the literal prefix: -5 under "$0" gives "-$5".
    std::string text = (isNegative ? "-" : "") + layout.prefix;
    text += WholePart(digits.substr(0, wholeLength), layout, culture);
    if (!decimals.empty()) text += culture.DecimalSeparator + decimals;
    return text + layout.suffix;
}

}  // namespace

std::string Shortest(float value, const Culture& culture) {
    return ShortestText(value, culture);
}

std::string Shortest(double value, const Culture& culture) {
    return ShortestText(value, culture);
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string Format(double value, std::string_view format, const Culture& culture) {
    return FormattedText(value, format, culture);
}

std::string Format(float value, std::string_view format, const Culture& culture) {
    // The value stays a float here, since widening it would bring digits such as 0.89999998 into
    // the rounding.
    return FormattedText(value, format, culture);
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // `nearbyint` follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. Unlike `Format`, this rounds the binary product.
    return std::nearbyint(value * scale) / scale;
}

double RoundHalfAwayFromZero(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace Velquor::NumberFormat
