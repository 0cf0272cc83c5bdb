#pragma once

// Text on a canvas, on the screen or in the world. Main thread.
//
//   <TextField style="body" color="ink-soft" align="center" minSize="22" maxLines="2"/>
//
// The text stays in logical order and reads back unchanged; only its layout knows of directions and shapes. That layout
// is made when something asks for it, so `Info` and every size are always up to date, and a field that has not changed
// shapes nothing. Character indexes count UTF-16 code units, without tags.

#include <climits>

#include "engine/text/Font.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

/// What becomes of lines that do not fit the rectangle.
VQ_ENUM(TextOverflow, Overflow, Ellipsis, Page);

/// How one character differs from its text. A cluster, such as a ligature, follows its first character.
struct CharacterEffect {
    std::optional<Color> color;
    Vec2 offset;
    float scale = 1;
    /// Degrees, counter-clockwise.
    float rotation = 0;
};

class TextField : public Graphic, public LayoutSource {
public:
    static constexpr int NO_LIMIT = INT_MAX;

    TextField();

    const std::string& Text() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }
    /// The text as it is read on the screen, without tags.
    std::string PlainText() const;
    /// Off by default, and it must stay off for words from a user or a server.
    void SetMarkup(bool on) { Change(markup, on); }

    Ref<Font> GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Ref<Font> value) { Change(font, value); }
    /// The material's main colour tints the text. Whether the world can hide it is up to its canvas.
    const std::shared_ptr<Material>& FontMaterial() const { return _material ? _material : GetFont()->BaseMaterial(); }
    void SetFontMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    float FontSize() const { return size; }
    void SetFontSize(float value) { Change(size, value); }
    /// 400 is regular, 600 semibold and 700 bold.
    void SetWeight(int value) { Change(weight, value); }

    TextAlignment Alignment() const { return align; }
    void SetAlignment(TextAlignment value) { align = value; }
    /// The base direction, which also tells where "start" is. Until it is set it follows the interface's.
    bool IsRightToLeft() const { return rightToLeft.value_or(Layout::IsRightToLeft()); }
    void SetRightToLeft(std::optional<bool> value) { Change(rightToLeft, value); }
    void SetPersianDigits(bool on) { Change(persianDigits, on); }

    bool Wraps() const { return wrap; }
    void SetWrap(bool on) { Change(wrap, on); }
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value) { Change(overflow, value); }
    /// Counted from 1.
    int PageToDisplay() const { return _page; }
    void SetPageToDisplay(int page) { _page = page; }
    /// These two hide what lies beyond them, and leave the layout as it is.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    int MaxVisibleLines() const { return _maxVisibleLines; }
    void SetMaxVisibleLines(int count) { _maxVisibleLines = count; }

    /// The characters, lines, words and links, in the object's local units. Valid until it is changed or measured.
    const TextLayout& Info();
    int CharacterCount() { return static_cast<int>(Info().Characters().size()); }
    int LineCount() { return text.empty() ? 0 : static_cast<int>(Info().Lines().size()); }
    Rect TextBounds() { return Info().Bounds(PageIndex()); }
    /// Applies pending layouts first, so that the rectangle is final as well.
    void Rebuild();

    /// An empty text prefers no room at all.
    Vec2 PreferredSize(Vec2 bounds);
    float PreferredWidth() override { return PreferredSize(Vec2(UNBOUNDED)).x; }
    float PreferredHeight(float width) override { return PreferredSize({width, UNBOUNDED}).y; }
    float PreferredHeight() { return PreferredHeight(Self()->Width()); }

    /// These take a point on the screen and give an index into the lists of `Info`, or -1.
    int NearestCharacter(Vec2 screenPoint);
    int WordAt(Vec2 screenPoint);
    int LinkAt(Vec2 screenPoint);

    /// Effects stay with their index through every change of the field. `TextAnimator` tweens them.
    CharacterEffect& EffectOf(int index) { return _effects[index]; }
    void ClearEffects() { _effects.clear(); }
    /// With its tags and its effect.
    Color ColorOf(int index);

    void Draw(UiDrawList& list) override;

private:
    struct CachedLayout {
        Vec2 bounds;
        std::unique_ptr<TextLayout> layout;
    };

    struct Placement {
        const TextLayout* layout = nullptr;
        Rect box;
        Vec2 anchor;

        bool operator==(const Placement&) const = default;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override { Layout::MarkDirty(*Self()); }
    void Disabled() override { Layout::MarkDirty(*Self()); }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }

    void Invalidate();
    StyledText Styled() const;
    TextLayout& LayoutWithin(Vec2 bounds);
    TextLayout MakeLayout(Vec2 bounds) const;
    int PageIndex() const { return overflow == TextOverflow::Page ? _page - 1 : 0; }
    int Query(int (TextLayout::*query)(Vec2, int) const, Vec2 screenPoint);
    bool IsShown(const TextLayout& layout, int index) const;
    Color ColorIn(const TextLayout& layout, int index) const;

    std::string text;
    bool markup = false;
    Ref<Font> font;
    float size = 30;
    /// Above 0, a text that does not fit shrinks as far as this.
    float minSize = 0;
    int weight = 400;
    float lineHeight = 1.3f;
    TextAlignment align;
    std::optional<bool> rightToLeft;
    bool persianDigits = false;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Above 0, a longer text ends in an ellipsis.
    int maxLines = 0;

    std::shared_ptr<Material> _material;
    int _page = 1;
    int _maxVisibleCharacters = NO_LIMIT;
    int _maxVisibleLines = NO_LIMIT;
    std::unordered_map<int, CharacterEffect> _effects;
    /// The one used last comes last. Layouts ask for several widths before they settle on one.
    std::vector<CachedLayout> _layouts;
    Placement _placement;
    GlyphPainter _painter;
};

VQ_TWEEN_PROPERTY(FontSize, FontSize, SetFontSize)

}  // namespace Velquor
