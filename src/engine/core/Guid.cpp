#include "engine/core/Guid.h"

#include <cctype>
#include <random>

namespace Velquor::Guid {
namespace {

// Version 4 of RFC 4122: x is any hexadecimal digit, y one that marks the variant.
constexpr std::string_view LAYOUT = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
constexpr std::string_view DIGITS = "0123456789abcdef";
constexpr std::string_view VARIANT_DIGITS = "89ab";

}  // namespace

std::string New() {
    thread_local std::random_device entropy;
    std::string guid(LAYOUT);
    for (char& place : guid) {
        if (place != 'x' && place != 'y') continue;
        const std::string_view choices = place == 'x' ? DIGITS : VARIANT_DIGITS;
        place = choices[entropy() % choices.size()];
    }
    return guid;
}

bool IsValid(std::string_view text) {
    return std::ranges::equal(text, LAYOUT, [](unsigned char character, char place) {
        return place == '-' ? character == '-' : std::isxdigit(character) != 0;
    });
}

}  // namespace Velquor::Guid
