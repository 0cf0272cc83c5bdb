/*
 * Keeps a text with its format, and makes layouts from them on demand. A change of text or format
 * drops the cached layouts; measuring and drawing then go through LayoutWithin, which reuses or
 * makes one. Info also places the layout in the field's rectangle, so reading positions has to go
 * through it. Visible limits, page, colours and effects are applied only while drawing and need no
 * new layout.
 */
#include "engine/text/TextField.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "engine/render/Material.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

VQ_REGISTER(TextField);

namespace {

constexpr size_t MAX_CACHED_LAYOUTS = 3;
constexpr float SHRINK_STEP = 0.94f;

bool IsWithin(Vec2 size, Vec2 bounds) {
    return glm::all(glm::lessThanEqual(size, bounds + TextLayout::FIT_TOLERANCE));
}

}  // namespace

TextField::TextField() {
    color = Theme::TryGetColor("ink").value_or(Color::Black());
}

void TextField::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, text, markup, font, size, minSize, weight, lineHeight, align, rightToLeft, persianDigits, wrap,
              overflow, maxLines);
}

void TextField::Created() {
    Listen(Layout::OnDirectionChanged, &TextField::Invalidate);
    Listen(Font::OnFallbacksChanged, &TextField::Invalidate);
}

void TextField::Invalidate() {
    _layouts.clear();
    // The placement holds a bare pointer into the list just cleared. A new layout could get the
    // same address and would then pass for one already placed.
    _placement = {};
    Layout::MarkDirty(*Self());
}

StyledText TextField::Styled() const {
    return markup ? StyledText::FromMarkup(text) : StyledText::FromPlain(text);
}

std::string TextField::PlainText() const {
    return markup ? Utf16::ToUtf8(Styled().characters) : text;
}

TextLayout TextField::MakeLayout(Vec2 bounds) const {
    const StyledText styled = Styled();
    // A direction that was set wins, even when it is false. Only an unset one lets a text that
    // starts from right to left turn the line in a left-to-right interface.
    const bool runsRightToLeft =
        IsRightToLeft() || (!rightToLeft && TextBoundaries::StartsRightToLeft(styled.characters));
    TextFormat format{.families = Strings::Join(GetFont()->Families(), ","),
                      .size = size,
                      .weight = weight,
                      .lineHeight = lineHeight,
                      .wrap = wrap,
                      .rightToLeft = runsRightToLeft,
                      .persianDigits = persianDigits};

    // Each attempt is laid out without a line limit or ellipsis, so that its true size shows. From
    // size 30 with minSize 28 it tries 30 and 28.2; 28 itself is left to the layout after the
    // loop, which is taken whether it fits or not.
    for (; minSize > 0 && format.size > minSize; format.size = std::max(format.size * SHRINK_STEP, minSize)) {
        TextLayout attempt(styled, format, bounds);
        const bool hasFewLines = maxLines <= 0 || std::cmp_less_equal(attempt.Lines().size(), maxLines);
        // A long word broken in the middle may fit the bounds, yet counts as too large.
        if (hasFewLines && IsWithin(attempt.Size(), bounds) && !attempt.SplitsWord()) return attempt;
    }
    format.ellipsis = overflow == TextOverflow::Ellipsis || maxLines > 0;
    format.maxLines = maxLines;
    return {styled, format, bounds};
}

TextLayout& TextField::LayoutWithin(Vec2 bounds) {
    // A rectangle without extent sets no limit, and neither does one that the text may spill out of.
    const bool isConfined = minSize > 0 || overflow == TextOverflow::Ellipsis;
    // The negated comparison also catches NaN. Wrapping and a line limit need the width, but only
    // shrinking or an ellipsis needs the height.
    if (!(bounds.x > 0) || !(isConfined || wrap || maxLines > 0)) bounds.x = UNBOUNDED;
    if (!(bounds.y > 0) || !isConfined) bounds.y = UNBOUNDED;

    // What was made for more room than this, and did not use it, would come out the same.
    const auto cached = std::ranges::find_if(_layouts, [bounds](const CachedLayout& entry) {
        // A layout made for a width of 400 that came out 120 wide also serves a request for 200,
        // but not one for 500.
        return entry.bounds == bounds || (IsWithin(bounds, entry.bounds) && IsWithin(entry.layout->Size(), bounds));
    });
    if (cached != _layouts.end()) {
        // Moves the hit to the back and keeps the order of the others, so the front is the one
        // unused for longest. The layouts keep their addresses, so the placement stays valid.
        std::rotate(cached, cached + 1, _layouts.end());
    } else {
        if (_layouts.size() == MAX_CACHED_LAYOUTS) _layouts.erase(_layouts.begin());
        _layouts.push_back({bounds, std::make_unique<TextLayout>(MakeLayout(bounds))});
        // The new layout is not placed yet, and may have the address of the one just dropped.
        _placement = {};
    }
    return *_layouts.back().layout;
}

const TextLayout& TextField::Info() {
    const Rect& box = Self()->LocalRect();
    TextLayout& layout = LayoutWithin(box.size);
    const Placement placement{&layout, box, align.Anchor(IsRightToLeft() || layout.IsRightToLeft())};
    // Stores the new placement and compares the old one. Alignment is part of the anchor, so
    // changing it moves the lines without shaping them again.
    if (std::exchange(_placement, placement) != placement) {
        layout.Place(box, placement.anchor, overflow == TextOverflow::Page);
    }
    return layout;
}

void TextField::Rebuild() {
    Layout::Rebuild();
    Info();
}

Vec2 TextField::PreferredSize(Vec2 bounds) {
    // Even an empty text has one line with a height, which must not count here.
    return text.empty() ? Vec2() : LayoutWithin(bounds).Size();
}

int TextField::Query(int (TextLayout::*query)(Vec2, int) const, Vec2 screenPoint) {
    const std::optional<Vec2> local = UiSpace::ScreenToLocal(*Self(), screenPoint);
    // Gives -1 when the screen point has no local counterpart.
    return local ? (Info().*query)(*local, PageIndex()) : -1;
}

int TextField::NearestCharacter(Vec2 screenPoint) {
    return Query(&TextLayout::NearestCharacter, screenPoint);
}

int TextField::WordAt(Vec2 screenPoint) {
    return Query(&TextLayout::WordAt, screenPoint);
}

int TextField::LinkAt(Vec2 screenPoint) {
    return Query(&TextLayout::LinkAt, screenPoint);
}

Color TextField::ColorOf(int index) {
    return index >= 0 && index < CharacterCount() ? ColorIn(Info(), index) : color;
}

// An effect's colour replaces everything, alpha included. Otherwise the alphas multiply: a tag
// colour of 0.8, a field of 0.5 and a style of 0.5 give 0.2. A colour name the theme does not know
// falls back to the field's.
Color TextField::ColorIn(const TextLayout& layout, int index) const {
    const auto effect = _effects.find(index);
    if (effect != _effects.end() && effect->second.color) return *effect->second.color;
    const TextSpanStyle& style = layout.Text().StyleAt(index);
    const std::optional<Color> tagged = style.color.empty() ? std::nullopt : Theme::TryGetColor(style.color);
    const Color chosen = tagged ? tagged->WithAlpha(tagged->a * color.a) : color;
    return chosen.WithAlpha(chosen.a * style.alpha);
}

bool TextField::IsShown(const TextLayout& layout, int index) const {
    const CharacterInfo& character = layout.Characters()[index];
    // The limits are counts, so 3 visible characters are the indexes 0 to 2.
    return index < _maxVisibleCharacters && character.lineNumber < _maxVisibleLines &&
           character.pageNumber == PageIndex();
}

void TextField::Draw(UiDrawList& list) {
    if (text.empty()) return;
    const TextLayout& layout = Info();
    // Effects can carry characters outside the layout's bounds, so only a field without them may
    // be skipped. The margin of one font size leaves room for glyphs that reach beyond their line.
    if (_effects.empty() && !list.IsVisible(Inset(layout.Bounds(PageIndex()), -size))) return;

    const Color tint = _material ? _material->MainColor() : Color::White();
    _painter.Begin(list, layout.FontSize());
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        const int index = glyph.firstCharacterIndex;
        if (!IsShown(layout, index)) continue;
        // A lookup with EffectOf would add an entry for each character, and the check for empty
        // effects above would then never skip this field again.
        const auto found = _effects.find(index);
        const CharacterEffect effect = found == _effects.end() ? CharacterEffect() : found->second;
        // The centre moves along with the origin, so scaling and rotation turn about the
        // character's new place.
        _painter.Add(glyph.id, glyph.origin + effect.offset, ColorIn(layout, index) * tint,
                     {glyph.clusterCenter + effect.offset, effect.scale, effect.rotation});
    }
    _painter.End();
}

}  // namespace Velquor
