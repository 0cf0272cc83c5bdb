/*
 * Shapes a styled text into lines, characters and glyphs, and answers questions about positions in
 * them. The constructor builds the lines from the top at y = 0 downwards, cuts them off with an
 * ellipsis if asked to, and then gives each character of the full text a record, so that indexes
 * always match the source. Place moves the finished result into a rectangle and sets page numbers;
 * hit tests and caret positions read the moved records. Characters, lines and glyphs must
 * therefore move together.
 */
#include "engine/text/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace Velquor {
namespace {

// Lines take their height from the size alone, so a fallback font never makes a label jump.
constexpr float ASCENT = 0.97f;
constexpr float DESCENT = 0.24f;
constexpr float TALL_SCRIPT_LINE_HEIGHT = 1.5f;
// Keeps the font size above 0, since Place divides by the line pitch that is derived from it.
constexpr float MIN_FONT_SIZE = 0.01f;
constexpr char16_t PERSIAN_ZERO = 0x06F0;
constexpr char16_t ELLIPSIS = 0x2026;

bool IsVisible(char16_t character) {
    // The second half of a surrogate pair does not count, so an emoji made of one pair has one
    // visible character.
    return !U16_IS_TRAIL(character) && !u_isUWhiteSpace(character) && !u_iscntrl(character);
}

UScriptCode ScriptOf(char16_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(character, &status);
}

/// Whether marks stack so far above and below the letters that lines need more room between them.
bool IsOfTallScript(char16_t character) {
    const UScriptCode script = ScriptOf(character);
    return script == USCRIPT_ARABIC || script == USCRIPT_THAI || script == USCRIPT_DEVANAGARI;
}

// Leaves out ideographs and scripts such as Thai, where a line may rightly break between two
// letters.
bool IsInsideSpacedWord(char16_t character) {
    const int kind = u_getIntPropertyValue(character, UCHAR_LINE_BREAK);
    return kind == U_LB_ALPHABETIC || kind == U_LB_HEBREW_LETTER || kind == U_LB_NUMERIC;
}

// Characters and style indexes run in parallel and must be cut at the same length. The styles stay
// whole, so the remaining indexes still hold.
StyledText Prefix(const StyledText& text, size_t length) {
    return {.characters = text.characters.substr(0, length),
            .styleIndexes = {text.styleIndexes.begin(), text.styleIndexes.begin() + static_cast<ptrdiff_t>(length)},
            .styles = text.styles};
}

float DistanceToSpan(float value, float low, float high) {
    // For a span from 10 to 20, 7 gives 3, 24 gives 4 and 15 gives 0.
    return std::max({low - value, value - high, 0.0f});
}

template <class Range>
int IndexOfRangeHolding(const std::vector<Range>& ranges, int character) {
    const auto found = std::ranges::find_if(ranges, [character](const Range& range) {
        // Ranges are half-open. The -1 of a missed hit test lies in none of them, so it comes out
        // as -1 again.
        return character >= range.firstCharacterIndex && character < range.firstCharacterIndex + range.characterCount;
    });
    return found == ranges.end() ? -1 : static_cast<int>(found - ranges.begin());
}

}  // namespace

TextLayout::TextLayout(StyledText text, const TextFormat& format, Vec2 bounds)
    : _text(std::move(text)), _fontSize(std::max(format.size, MIN_FONT_SIZE)) {
    // Only this much is shaped, cut at a caret stop so that no cluster is torn. _text keeps the
    // rest.
    StyledText shown = Prefix(_text, TextBoundaries::StopAtOrBefore(_text.characters, MAX_PLACED_CHARACTERS));
    // A text without any right-to-left character runs from left to right even in a right-to-left
    // field.
    _rightToLeft = format.rightToLeft && TextBoundaries::HasRightToLeftCharacter(shown.characters);
    if (format.persianDigits) {
        for (char16_t& character : shown.characters) {
            // Changes only the shown copy, one unit for one, so indexes hold and _text keeps its
            // digits: '7' is 0x37 and becomes 0x06F7.
            if (character >= u'0' && character <= u'9') character += PERSIAN_ZERO - u'0';
        }
    }
    const bool isTall = std::ranges::any_of(shown.characters, IsOfTallScript);
    _lineBox = _fontSize * format.lineHeight;
    // The first line takes a line box and each further one a pitch. At size 20 and line height 1.3
    // the box is 26; with a tall script the pitch is 30, so three lines take 86.
    _linePitch = std::max(_lineBox, isTall ? _fontSize * TALL_SCRIPT_LINE_HEIGHT : 0);

    if (format.maxLines > 0) {
        // Turns the line limit into a height, so that CutOff has only bounds to check. With a box
        // of 26 and a pitch of 30, two lines allow 56.
        bounds.y = std::min(bounds.y, _lineBox + _linePitch * static_cast<float>(format.maxLines - 1));
    }
    // Comes after the line limit so that rounding cannot push the last allowed line out.
    bounds += FIT_TOLERANCE;
    const ShapingOptions options{.families = format.families,
                                 .size = _fontSize,
                                 .weight = format.weight,
                                 .wrapWidth = format.wrap ? bounds.x : UNBOUNDED,
                                 .rightToLeft = _rightToLeft};
    Build(shown, options);
    // CutOff judges the result of Build, so it has to run after it, and may build again several
    // times.
    const size_t placed = format.ellipsis ? CutOff(shown, options, bounds) : shown.characters.size();
    CompleteCharacters(placed);
}

// Starts from empty lists each time, because CutOff calls it again for every shorter text.
void TextLayout::Build(const StyledText& shown, const ShapingOptions& options) {
    _characters.assign(shown.characters.size(), {});
    _lines.clear();
    _glyphs.clear();

    const std::vector<ShapedLine> shaped = Shaper::Shape(shown, options);
    // Needs at least one shaped line, also for an empty text: the subtraction is unsigned, and
    // later steps take the last line.
    _size = {0, _lineBox + _linePitch * static_cast<float>(shaped.size() - 1)};
    for (size_t number = 0; number < shaped.size(); ++number) {
        const int first = shaped[number].firstCharacterIndex;
        const bool isLast = number + 1 == shaped.size();
        // A line reaches to the start of the next, so it also holds characters that are in no
        // cluster, such as its line feed.
        const int end = isLast ? static_cast<int>(_characters.size()) : shaped[number + 1].firstCharacterIndex;
        const float middle = -_lineBox / 2 - _linePitch * static_cast<float>(number);
        // Centres ascent and descent in the line box. At size 20 with a box of 26, the first line
        // has its middle at -13, its ascender at -0.9, its baseline at -20.3 and its descender at
        // -25.1.
        const float ascender = middle + (ASCENT + DESCENT) * _fontSize / 2;
        _lines.push_back({.firstCharacterIndex = first,
                          .characterCount = end - first,
                          .ascender = ascender,
                          .baseline = ascender - ASCENT * _fontSize,
                          .descender = ascender - (ASCENT + DESCENT) * _fontSize});
        FillLastLine(shaped[number], shown.characters);
        _size.x = std::max(_size.x, _lines.back().right);
    }
    // Waits for all lines, since it reads the edges of the finished characters.
    JoinClustersOfOneCharacter(shown.characters);
}

void TextLayout::FillLastLine(const ShapedLine& shaped, std::u16string_view shown) {
    LineInfo& line = _lines.back();
    float width = 0;
    // The full width is needed before any cluster is placed, because characters outside the
    // clusters go to the line's end.
    for (const ShapedCluster& cluster : shaped.clusters) width += cluster.width;

    // A line feed belongs to no cluster, and stays at the line's end.
    const float end = _rightToLeft ? 0 : width;
    // Gives each character of the line an empty record at its end; AddCluster then overwrites
    // those that belong to a cluster.
    std::fill_n(_characters.begin() + line.firstCharacterIndex, line.characterCount,
                CharacterInfo{.left = end,
                              .right = end,
                              .ascender = line.ascender,
                              .descender = line.descender,
                              .lineNumber = static_cast<int>(_lines.size()) - 1,
                              .isRightToLeft = _rightToLeft});
    for (const ShapedCluster& cluster : shaped.clusters) {
        AddCluster(cluster, shown.substr(cluster.firstCharacterIndex, cluster.characterCount));
        // The right edge serves as the pen: AddCluster reads it as the cluster's left side, so it
        // may grow only afterwards.
        line.right += cluster.width;
    }
}

void TextLayout::AddCluster(const ShapedCluster& cluster, std::u16string_view characters) {
    const LineInfo& line = _lines.back();
    const Vec2 origin(line.right, line.baseline);
    const Vec2 center(line.right + cluster.width / 2, (line.ascender + line.descender) / 2);
    for (const ShapedCluster::Glyph& glyph : cluster.glyphs) {
        _glyphs.push_back({.id = glyph.id,
                           .origin = origin + Vec2(glyph.x, glyph.y),
                           .firstCharacterIndex = cluster.firstCharacterIndex,
                           .characterCount = cluster.characterCount,
                           .clusterCenter = center});
    }

    const auto takesShare = [](char16_t character) { return !U16_IS_TRAIL(character); };
    // At least one sharer, so that a cluster without any does not divide by zero.
    const auto sharers = static_cast<float>(std::max<ptrdiff_t>(std::ranges::count_if(characters, takesShare), 1));
    // Characters share the cluster's width equally. A ligature of three letters, 30 wide at 100,
    // gives 100 to 110, 110 to 120 and 120 to 130; from right to left the first letter gets 120 to
    // 130. The second half of a surrogate pair gets no width.
    const float step = (cluster.rightToLeft ? -cluster.width : cluster.width) / sharers;
    float x = cluster.rightToLeft ? origin.x + cluster.width : origin.x;
    for (size_t offset = 0; offset < characters.size(); ++offset) {
        const float next = takesShare(characters[offset]) ? x + step : x;
        CharacterInfo& info = _characters[cluster.firstCharacterIndex + offset];
        // The step is negative from right to left, so the edges are sorted to keep left at or
        // below right.
        info.left = std::min(x, next);
        info.right = std::max(x, next);
        info.isVisible = IsVisible(characters[offset]);
        info.isRightToLeft = cluster.rightToLeft;
        x = next;
    }
}

void TextLayout::JoinClustersOfOneCharacter(std::u16string_view shown) {
    // The shaper may give a letter's marks clusters of their own, as it does for Thai; an effect or a reveal that
    // reached only the letter would leave its marks behind.
    const std::vector<int> stops = TextBoundaries::CaretStops(shown);
    for (Glyph& glyph : _glyphs) {
        // The first stop after the glyph's start ends its character, and the stop before that
        // begins it. This relies on ascending stops.
        const auto next = std::ranges::upper_bound(stops, glyph.firstCharacterIndex);
        if (next == stops.begin() || next == stops.end()) continue;
        const int first = *std::prev(next);
        const int end = *next;
        const int clusterEnd = glyph.firstCharacterIndex + glyph.characterCount;
        // A ligature of several letters is already one cluster.
        if (clusterEnd > end || (first == glyph.firstCharacterIndex && clusterEnd == end)) continue;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (int index = first; index < end; ++index) {
            left = std::min(left, _characters[index].left);
            right = std::max(right, _characters[index].right);
        }
        // With a letter at 4, its mark at 5 and stops at 4 and 6, both glyphs now start at 4 and
        // cover two characters. They share one centre, so they turn and scale as one. The
        // character records keep their own edges.
        glyph.firstCharacterIndex = first;
        glyph.characterCount = end - first;
        glyph.clusterCenter.x = (left + right) / 2;
    }
}

size_t TextLayout::CutOff(const StyledText& shown, const ShapingOptions& options, Vec2 bounds) {
    // A single line may be too high, since dropping characters would not make it lower. Its width
    // still counts.
    const auto fits = [&] { return _size.x <= bounds.x && (_size.y <= bounds.y || _lines.size() == 1); };
    if (shown.characters.empty() || fits()) return shown.characters.size();

    // Drops white space before the ellipsis and returns the length that is left, which is the
    // number of source characters still placed.
    const auto buildCutAt = [&](size_t length) {
        while (length > 0 && u_isUWhiteSpace(shown.characters[length - 1])) --length;
        StyledText cut = Prefix(shown, length);
        cut.characters += ELLIPSIS;
        // The ellipsis takes the style of the first character it replaces. That index exists
        // because each cut is shorter than the text.
        cut.styleIndexes.push_back(shown.styleIndexes[length]);
        Build(cut, options);
        return length;
    };

    // Nothing after the first character that sticks out can stay; from there, back off until the ellipsis has room.
    std::vector<int> stops = TextBoundaries::CaretStops(shown.characters);
    // Stays below the text's length, as something has to go to make room for the ellipsis.
    const int limit = std::min(FirstCharacterOutside(bounds), static_cast<int>(shown.characters.size()) - 1);
    // Stop 0 always remains, so the list is never empty.
    std::erase_if(stops, [limit](int stop) { return stop > limit; });
    // If "Hello world" has its limit at 8, it tries "Hello wo", "Hello w" and then "Hello", whose
    // space was dropped, each with the ellipsis. At stop 0 the ellipsis stands alone and is
    // accepted even if it is too wide.
    for (;; stops.pop_back()) {
        const size_t length = buildCutAt(stops.back());
        if (fits() || stops.size() == 1) return length;
    }
}

int TextLayout::FirstCharacterOutside(Vec2 bounds) const {
    for (size_t number = 0; number < _lines.size(); ++number) {
        const LineInfo& line = _lines[number];
        // The first line is never outside by height, in keeping with the check in CutOff.
        if (number > 0 && _lineBox + _linePitch * static_cast<float>(number) > bounds.y)
            return line.firstCharacterIndex;
        float width = 0;
        for (int index = line.firstCharacterIndex; index < line.firstCharacterIndex + line.characterCount; ++index) {
            // Adds up widths in logical order rather than comparing positions, since in a
            // right-to-left or mixed line later characters may stand further left.
            width += _characters[index].right - _characters[index].left;
            if (width > bounds.x) return index;
        }
    }
    return static_cast<int>(_characters.size());
}

void TextLayout::CompleteCharacters(size_t placed) {
    LineInfo& line = _lines.back();
    const float end = _rightToLeft ? line.left : line.right;
    // Shrinking first removes the record of the ellipsis, which would otherwise pass for a source
    // character. Growing again adds the cut characters without width, at the end of the last line.
    _characters.resize(placed);
    _characters.resize(_text.characters.size(), {.left = end,
                                                 .right = end,
                                                 .ascender = line.ascender,
                                                 .descender = line.descender,
                                                 .lineNumber = static_cast<int>(_lines.size()) - 1});
    // The last line takes in all that was cut, so each character belongs to a line and can be
    // moved with it.
    line.characterCount = static_cast<int>(_characters.size()) - line.firstCharacterIndex;
    // Taken from the source text, so digits read back as they were written.
    for (size_t index = 0; index < _characters.size(); ++index) _characters[index].character = _text.characters[index];
}

void TextLayout::Place(const Rect& box, Vec2 anchor, bool paged) {
    const auto lineCount = static_cast<float>(_lines.size());
    // A height of 100 with a box of 26 and a pitch of 30 holds 3 lines, which take 86.
    const float fitting = std::floor((box.size.y + FIT_TOLERANCE - _lineBox) / _linePitch) + 1;
    // A page holds at least one line, however low the rectangle, so the divisions below never meet
    // a zero.
    const auto linesPerPage = static_cast<size_t>(paged ? std::clamp(fitting, 1.0f, lineCount) : lineCount);

    std::vector<Vec2> moves;
    for (size_t number = 0; number < _lines.size(); ++number) {
        LineInfo& line = _lines[number];
        const size_t row = number % linesPerPage;
        const size_t rows = std::min(linesPerPage, _lines.size() - (number - row));
        const Vec2 size(line.right - line.left, _lineBox + _linePitch * static_cast<float>(rows - 1));
        const Vec2 corner = box.min + (box.size - size) * anchor;
        const float middle = corner.y + size.y - _lineBox / 2 - _linePitch * static_cast<float>(row);
        // Moves are measured from where the line is now, so a layout can be placed again in
        // another rectangle.
        moves.emplace_back(corner.x - line.left, middle - (line.ascender + line.descender) / 2);
        line.pageNumber = static_cast<int>(number / linesPerPage);
    }
    MoveLines(moves);
}

void TextLayout::MoveLines(const std::vector<Vec2>& moves) {
    const auto move = [](auto& record, Vec2 by) {
        record.left += by.x;
        record.right += by.x;
        record.ascender += by.y;
        record.descender += by.y;
    };
    for (size_t number = 0; number < _lines.size(); ++number) {
        move(_lines[number], moves[number]);
        _lines[number].baseline += moves[number].y;
    }
    for (CharacterInfo& character : _characters) {
        move(character, moves[character.lineNumber]);
        // Place has already set the page on the line, from which its characters copy it.
        character.pageNumber = _lines[character.lineNumber].pageNumber;
    }
    for (Glyph& glyph : _glyphs) {
        // A glyph knows only its character, and finds its line through that.
        const Vec2 by = moves[_characters[glyph.firstCharacterIndex].lineNumber];
        glyph.origin += by;
        glyph.clusterCenter += by;
    }
}

const std::vector<WordInfo>& TextLayout::Words() const {
    // Found on the first request and kept, as words depend on the text alone and not on its
    // placement.
    if (!_words) _words = TextBoundaries::Words(_text.characters);
    return *_words;
}

Rect TextLayout::Bounds(int page) const {
    Vec2 low(UNBOUNDED);
    Vec2 high(-UNBOUNDED);
    for (const LineInfo& line : _lines) {
        if (line.pageNumber != page) continue;
        low = glm::min(low, Vec2(line.left, line.descender));
        high = glm::max(high, Vec2(line.right, line.ascender));
    }
    // A page without lines leaves the low corner above the high one, which gives an empty
    // rectangle.
    return low.x <= high.x ? Rect::FromCorners(low, high) : Rect();
}

bool TextLayout::SplitsWord() const {
    return std::ranges::any_of(_lines, [this](const LineInfo& line) {
        const int first = line.firstCharacterIndex;
        // A line that starts with "national" after "inter" splits a word; after a space or a
        // hyphen it does not.
        return first > 0 && line.characterCount > 0 && IsInsideSpacedWord(_text.characters[first - 1]) &&
               IsInsideSpacedWord(_text.characters[first]);
    });
}

const LineInfo& TextLayout::NearestLine(float y, int page, bool emptyCounts) const {
    // Lines that do not qualify count as endlessly far away. If none qualifies, all are equal and
    // the first line comes back.
    return *std::ranges::min_element(_lines, {}, [&](const LineInfo& line) {
        const bool isCandidate = line.pageNumber == page && (emptyCounts || line.characterCount > 0);
        return isCandidate ? DistanceToSpan(y, line.descender, line.ascender) : UNBOUNDED;
    });
}

int TextLayout::NearestCharacter(Vec2 point, int page) const {
    const LineInfo& line = NearestLine(point.y, page, false);
    // Reached when no line has characters, as in an empty text.
    if (line.characterCount == 0) return -1;
    const auto candidates = std::span(_characters).subspan(line.firstCharacterIndex, line.characterCount);
    const auto nearest = std::ranges::min_element(candidates, {}, [point](const CharacterInfo& character) {
        const bool isEmpty = character.left == character.right;
        // A line feed shares its edge with the character beside it; the small extra distance lets
        // the one with a width win.
        return DistanceToSpan(point.x, character.left, character.right) + (isEmpty ? FIT_TOLERANCE : 0);
    });
    return line.firstCharacterIndex + static_cast<int>(nearest - candidates.begin());
}

int TextLayout::CharacterAt(Vec2 point, int page) const {
    const int index = NearestCharacter(point, page);
    if (index < 0) return -1;
    const CharacterInfo& character = _characters[index];
    // Unlike NearestCharacter, this demands a real hit. Half a pitch above and below the middle
    // counts, so at a pitch of 30 the reach is 15 each way and the gaps between lines can be hit
    // as well.
    const bool isHit = DistanceToSpan(point.x, character.left, character.right) == 0 &&
                       std::abs(point.y - (character.ascender + character.descender) / 2) <= _linePitch / 2;
    return isHit ? index : -1;
}

int TextLayout::WordAt(Vec2 point, int page) const {
    return IndexOfRangeHolding(Words(), CharacterAt(point, page));
}

int TextLayout::LinkAt(Vec2 point, int page) const {
    return IndexOfRangeHolding(Links(), CharacterAt(point, page));
}

const LineInfo& TextLayout::CaretLine(int index) const {
    const bool isInside = index >= 0 && index < static_cast<int>(_characters.size());
    // The index after the last character is a valid caret place and belongs to the last line, even
    // when that line is empty.
    return isInside ? _lines[_characters[index].lineNumber] : _lines.back();
}

float TextLayout::CaretX(int index) const {
    const LineInfo& line = CaretLine(index);
    if (line.characterCount == 0) return line.left;
    // Inside a line the caret stands at the far edge of the character before it: the right edge,
    // or the left one in right-to-left text. Only at the line's start does the first character's
    // near edge decide.
    if (index > line.firstCharacterIndex) {
        // An index beyond the text is treated as its end.
        const CharacterInfo& before = _characters[std::min<size_t>(index, _characters.size()) - 1];
        return before.isRightToLeft ? before.left : before.right;
    }
    const CharacterInfo& after = _characters[line.firstCharacterIndex];
    return after.isRightToLeft ? after.right : after.left;
}

int TextLayout::NearestCaretIndex(Vec2 point) const {
    // Empty lines count here, because a caret may stand on them. Only page 0 is searched.
    const LineInfo* line = &NearestLine(point.y, 0, true);
    return std::ranges::min(TextBoundaries::CaretStops(_text.characters), {}, [&](int stop) {
        // Lines are compared by address, so both must come from the same list. At a wrap, the stop
        // belongs to the line of the character after it.
        return &CaretLine(stop) == line ? std::abs(CaretX(stop) - point.x) : UNBOUNDED;
    });
}

}  // namespace Velquor
