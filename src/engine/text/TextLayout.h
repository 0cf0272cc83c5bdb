#pragma once

// A text broken into lines and placed in a box: where every character is, and which one lies under a point.
// Indexes count UTF-16 code units in logical order, without tags. Positions are in the box's space, y up.

#include <limits>
#include <optional>

#include "engine/math/Math.h"
#include "engine/text/Shaper.h"
#include "engine/text/TextBoundaries.h"

namespace Velquor {

inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

struct TextFormat {
    std::string families;
    float size = 30;
    int weight = 400;
    /// The distance between baselines, in ems.
    float lineHeight = 1.3f;
    bool wrap = true;
    /// Only the base direction, and only for a text that holds a right-to-left character.
    bool rightToLeft = false;
    bool persianDigits = false;
    /// Cuts off what does not fit the bounds and marks the cut.
    bool ellipsis = false;
    /// Above 0, a further bound for the ellipsis.
    int maxLines = 0;
};

struct CharacterInfo {
    Vec3 BottomLeft() const { return {left, descender, 0}; }
    Vec3 TopLeft() const { return {left, ascender, 0}; }
    Vec3 TopRight() const { return {right, ascender, 0}; }
    Vec3 BottomRight() const { return {right, descender, 0}; }

    char16_t character = 0;
    float left = 0;
    float right = 0;
    float ascender = 0;
    float descender = 0;
    int lineNumber = 0;
    /// Counted from 0.
    int pageNumber = 0;
    /// False for white space, low surrogates, format characters and whatever an ellipsis cut off.
    bool isVisible = false;
    bool isRightToLeft = false;
};

struct LineInfo {
    int firstCharacterIndex = 0;
    int characterCount = 0;
    float left = 0;
    float right = 0;
    float ascender = 0;
    float baseline = 0;
    float descender = 0;
    int pageNumber = 0;
};

class TextLayout {
public:
    struct Glyph {
        GlyphId id;
        Vec2 origin;
        /// The cluster that the glyph belongs to: never less than a letter with its marks.
        int firstCharacterIndex = 0;
        int characterCount = 0;
        Vec2 clusterCenter;
    };

    /// Characters beyond this many get records but no place, so that no text can stall a frame.
    static constexpr size_t MAX_PLACED_CHARACTERS = 4000;
    /// A text may exceed its bounds by this much, so that it always fits the size that it asked for.
    static constexpr float FIT_TOLERANCE = 0.05f;

    /// Breaks the text within `bounds`. It starts with its top-left corner at the origin.
    TextLayout(StyledText text, const TextFormat& format, Vec2 bounds);

    /// Moves the lines into `box`. An `anchor` of (0, 1) is top left and (0.5, 0.5) the middle. With `paged`, lines
    /// that do not fit start again in the same box, on the next page.
    void Place(const Rect& box, Vec2 anchor, bool paged = false);

    const StyledText& Text() const { return _text; }
    const std::vector<CharacterInfo>& Characters() const { return _characters; }
    const std::vector<LineInfo>& Lines() const { return _lines; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLink>& Links() const { return _text.links; }
    const std::vector<WordInfo>& Words() const;
    float FontSize() const { return _fontSize; }
    bool IsRightToLeft() const { return _rightToLeft; }
    /// The widest line by the height of all lines.
    Vec2 Size() const { return _size; }
    Rect Bounds(int page = 0) const;
    /// Whether a word was too long for a line and had to be broken.
    bool SplitsWord() const;

    // Each gives an index into its list, or -1.
    int NearestCharacter(Vec2 point, int page = 0) const;
    int WordAt(Vec2 point, int page = 0) const;
    int LinkAt(Vec2 point, int page = 0) const;

    /// Where a caret stands in front of the character at `index`, which may be the length of the text.
    float CaretX(int index) const;
    const LineInfo& CaretLine(int index) const;
    int NearestCaretIndex(Vec2 point) const;

private:
    void Build(const StyledText& shown, const ShapingOptions& options);
    void FillLastLine(const ShapedLine& shaped, std::u16string_view shown);
    void AddCluster(const ShapedCluster& cluster, std::u16string_view characters);
    /// Makes the glyphs of each user-perceived character one cluster.
    void JoinClustersOfOneCharacter(std::u16string_view shown);
    /// Returns how many characters stay.
    size_t CutOff(const StyledText& shown, const ShapingOptions& options, Vec2 bounds);
    int FirstCharacterOutside(Vec2 bounds) const;
    void CompleteCharacters(size_t placed);
    void MoveLines(const std::vector<Vec2>& moves);
    const LineInfo& NearestLine(float y, int page, bool emptyCounts) const;
    int CharacterAt(Vec2 point, int page) const;

    StyledText _text;
    std::vector<CharacterInfo> _characters;
    std::vector<LineInfo> _lines;
    std::vector<Glyph> _glyphs;
    mutable std::optional<std::vector<WordInfo>> _words;
    Vec2 _size;
    float _fontSize = 0;
    float _linePitch = 0;
    float _lineBox = 0;
    bool _rightToLeft = false;
};

}  // namespace Velquor
