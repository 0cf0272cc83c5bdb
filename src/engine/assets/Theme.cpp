/*
 * Resolves texts to colours, numbers and styles against theme.xml, which is read into three maps
 * on the first lookup. The values in the file go through the same ReadColor and ReadNumber as the
 * public lookups, against the maps as filled so far, so a token can refer only to tokens above it.
 */
#include "engine/assets/Theme.h"

#include <charconv>

#include "engine/core/AssetFiles.h"

namespace Velquor::Theme {
namespace {

struct Tokens {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, XmlElement, std::less<>> styles;
};

std::optional<float> ReadNumber(const Tokens& tokens, std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // A literal must be finite and used up to its end, so "12px" and "inf" are looked up as names
    // instead.
    if (error == std::errc() && end == text.end() && std::isfinite(number)) return number;

    const bool isNegated = text.starts_with('-');
    const auto named = tokens.numbers.find(text.substr(isNegated ? 1 : 0));
    if (named == tokens.numbers.end()) return std::nullopt;
    return isNegated ? -named->second : named->second;
}

std::optional<Color> ReadColor(const Tokens& tokens, std::string_view text) {
    const size_t slash = text.find('/');
    const auto named = tokens.colors.find(text.substr(0, slash));
    // A theme name wins over an HTML colour of the same text. Without a slash, substr takes the
    // whole text.
    const auto color = named != tokens.colors.end() ? named->second : Color::TryFromHtml(text.substr(0, slash));
    if (!color || slash == std::string_view::npos) return color;
    // The alpha may itself be a named number.
    const auto alpha = ReadNumber(tokens, text.substr(slash + 1));
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

template <class Table, class Value>
void Define(Table& table, const XmlElement& token, std::optional<Value> value) {
    if (!value) token.Fail(fmt::format("\"{}\" is not a valid {}", token.Get("value"), token.name));
    // An existing entry is left alone and reported, so a repeated name fails. Each kind has its
    // own map, so a Color and a Number may share a name.
    if (!table.emplace(token.Get("name"), std::move(*value)).second) {
        token.Fail(fmt::format("\"{}\" is defined twice", token.Get("name")));
    }
}

Tokens Load() {
    Tokens tokens;
    for (const XmlElement& token : XmlElement::Load("theme.xml").children) {
        if (token.name == "Color") {
            Define(tokens.colors, token, ReadColor(tokens, token.Get("value")));
        } else if (token.name == "Number") {
            Define(tokens.numbers, token, ReadNumber(tokens, token.Get("value")));
        } else if (token.name == "Style") {
            // A style keeps its whole element, so there is no value to parse.
            Define(tokens.styles, token, std::optional(token));
        } else {
            token.Fail(fmt::format("unknown element \"{}\"", token.name));
        }
    }
    return tokens;
}

const Tokens& TheTokens() {
    // If Load throws, the static stays uninitialized and the next lookup reads the file again.
    static const Tokens tokens = Load();
    return tokens;
}

}  // namespace

Color GetColor(std::string_view text) {
    if (const auto color = TryGetColor(text)) return *color;
    throw AssetError(fmt::format("\"{}\" is not a colour", text));
}

std::optional<Color> TryGetColor(std::string_view text) {
    return ReadColor(TheTokens(), text);
}

std::optional<float> TryGetNumber(std::string_view text) {
    return ReadNumber(TheTokens(), text);
}

const XmlElement* FindStyle(std::string_view name) {
    const auto found = TheTokens().styles.find(name);
    return found == TheTokens().styles.end() ? nullptr : &found->second;
}

}  // namespace Velquor::Theme
