/*
 * Splits marked-up text into UTF-16 characters, a style index for each code unit, and links.
 * FromMarkup cuts its input at angle brackets and hands the pieces to a MarkupReader, which either
 * changes its current style or appends the piece in that style. FromPlain appends everything
 * without looking for tags.
 */
#include "engine/text/StyledText.h"

#include <charconv>
#include <optional>

#include "engine/core/Utf16.h"

namespace Velquor {
namespace {

std::string_view Unquote(std::string_view value) {
    // The length check keeps a single quote mark from counting as both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseAlpha(std::string_view value) {
    if (value.size() != 3 || value.front() != '#') return std::nullopt;
    uint8_t alpha = 0;
    // Both digits must be read: "#80" gives 128 / 255, about 0.5, while "#8g" stops early and is
    // refused.
    const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), alpha, 16);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return static_cast<float>(alpha) / 255;
}

class MarkupReader {
public:
    void Append(std::string_view text) {
        if (text.empty()) return;
        TextSpanStyle style{.bold = _boldDepth > 0, .color = _colors.empty() ? "" : _colors.back(), .alpha = _alpha};
        // Compared only with the latest style, so going back to an earlier one adds it again. The
        // list starts with the default style and is never empty.
        if (style != _text.styles.back()) _text.styles.push_back(std::move(style));
        _text.characters += Utf16::FromUtf8(text);
        // Only the new code units get the latest style's index; those already there keep theirs.
        _text.styleIndexes.resize(_text.characters.size(), static_cast<uint32_t>(_text.styles.size() - 1));
    }

    /// Takes what stands between the brackets. False when it is no tag.
    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return ApplyBare(tag);
        return ApplyValued(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }

    StyledText Finish() {
        // A link still open ends with the text.
        CloseLink();
        return std::move(_text);
    }

private:
    bool ApplyBare(std::string_view name) {
        if (name == "b") {
            // Counted, so that in <b><b>x</b>y</b> the y is still bold.
            ++_boldDepth;
        } else if (name == "/b") {
            if (_boldDepth > 0) --_boldDepth;
        } else if (name == "/color") {
            // Closing a colour brings back the one around it.
            if (!_colors.empty()) _colors.pop_back();
        } else if (name == "/link") {
            CloseLink();
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValued(std::string_view name, std::string_view value) {
        if (name == "color") {
            _colors.emplace_back(value);
        } else if (name == "link") {
            // Links do not nest: a new one ends the one before.
            CloseLink();
            _link = TextLink{.id = std::string(value), .firstCharacterIndex = Length()};
        } else if (const auto alpha = ParseAlpha(value); alpha && name == "alpha") {
            _alpha = *alpha;
        } else {
            return false;
        }
        return true;
    }

    void CloseLink() {
        if (!_link) return;
        // Counted in UTF-16 code units. A link around no text is kept, with a count of 0.
        _link->characterCount = Length() - _link->firstCharacterIndex;
        _text.links.push_back(std::move(*_link));
        _link.reset();
    }

    int Length() const { return static_cast<int>(_text.characters.size()); }

    StyledText _text;
    int _boldDepth = 0;
    std::vector<std::string> _colors;
    float _alpha = 1;
    std::optional<TextLink> _link;
};

}  // namespace

StyledText StyledText::FromPlain(std::string_view text) {
    MarkupReader reader;
    reader.Append(text);
    return reader.Finish();
}

StyledText StyledText::FromMarkup(std::string_view markup) {
    MarkupReader reader;
    for (size_t open = markup.find('<'); open != std::string_view::npos; open = markup.find('<')) {
        // Stops at either bracket, so a lone "<" does not swallow a later tag. In "a < b <b>c" the
        // search from the first bracket meets the second, "< b " is added as text, and the reading
        // goes on at "<b>".
        const size_t close = markup.find_first_of("<>", open + 1);
        if (close == std::string_view::npos) break;
        reader.Append(markup.substr(0, open));
        const bool isTag = markup[close] == '>' && reader.Apply(markup.substr(open + 1, close - open - 1));
        if (!isTag) reader.Append(markup.substr(open, close - open));
        // After a refused "<x>" the ">" stays behind and is added with the text that follows.
        markup.remove_prefix(isTag ? close + 1 : close);
    }
    reader.Append(markup);
    return reader.Finish();
}

}  // namespace Velquor
