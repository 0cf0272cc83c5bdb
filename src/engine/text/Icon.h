#pragma once

#include "engine/text/GlyphPainter.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

/// A glyph of the icon font, by its name: `<Icon glyph="arrow_back" color="ink"/>`. It fills its rectangle unless it
/// has a `size`. An unknown name is logged as an error and draws nothing.
class Icon : public Graphic, public LayoutSource {
public:
    Icon();

    const std::string& Glyph() const { return glyph; }
    void SetGlyph(std::string name);

    float PreferredWidth() override { return size.value_or(DEFAULT_SIZE); }
    float PreferredHeight(float width) override { return PreferredWidth(); }
    void Draw(UiDrawList& list) override;

private:
    static constexpr float DEFAULT_SIZE = 48;

    void Describe(Fields& fields) override;
    void Created() override { SetGlyph(glyph); }
    void Enabled() override { Layout::MarkDirty(*Self()); }
    void Disabled() override { Layout::MarkDirty(*Self()); }

    bool IsMirrored() const;

    std::string glyph;
    std::optional<float> size;
    /// Whether it is flipped in a right-to-left interface. By default only those that point back or onward are.
    std::optional<bool> mirror;

    std::optional<GlyphId> _id;
    GlyphPainter _painter;
};

}  // namespace Velquor
