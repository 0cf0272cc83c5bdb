/*
 * Draws one icon as a single glyph, found by laying out its name in the icon font. SetGlyph
 * resolves the name once, on creation or on a change, and Draw centres the result in the
 * rectangle, flipped where the interface direction asks for it.
 */
#include "engine/text/Icon.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/text/TextLayout.h"

namespace Velquor {

VQ_REGISTER(Icon);

namespace {

constexpr const char* ICON_FAMILY = "Material Icons";
constexpr std::array<std::string_view, 8> DIRECTIONAL_PREFIXES = {
    "arrow_back", "arrow_forward", "chevron_", "navigate_", "send", "logout", "login", "backspace"};

/// The font spells its icons as ligatures, so a name is right when it comes out as a single glyph.
std::optional<GlyphId> FindGlyph(const std::string& name) {
    // Failures are remembered too, so an unknown name is laid out only once.
    static std::map<std::string, std::optional<GlyphId>> known;
    const auto [entry, isNew] = known.try_emplace(name);
    if (isNew) {
        const TextLayout layout(StyledText::FromPlain(name), {.families = ICON_FAMILY}, Vec2(UNBOUNDED));
        if (layout.Glyphs().size() == 1) entry->second = layout.Glyphs().front().id;
    }
    return entry->second;
}

}  // namespace

Icon::Icon() {
    color = Theme::TryGetColor("ink").value_or(Color::Black());
}

void Icon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, glyph, size, mirror);
}

void Icon::SetGlyph(std::string name) {
    // No layout is marked dirty, since the preferred size does not depend on the glyph.
    glyph = std::move(name);
    _id = FindGlyph(glyph);
    if (!_id && !glyph.empty()) Log::Error("Missing icon \"{}\" on {}", glyph, Self()->Path());
}

bool Icon::IsMirrored() const {
    if (!Layout::IsRightToLeft()) return false;
    const auto beginsName = [this](std::string_view prefix) { return glyph.starts_with(prefix); };
    // A set mirror value wins either way; otherwise "chevron_left" flips by its prefix, while
    // "home" does not.
    return mirror.value_or(std::ranges::any_of(DIRECTIONAL_PREFIXES, beginsName));
}

void Icon::Draw(UiDrawList& list) {
    if (!_id) return;
    const Rect& box = Self()->LocalRect();
    const float room = std::min(box.size.x, box.size.y);
    // The explicit size comes first, then the shorter side of the rectangle, then 48 if that is
    // empty.
    const float side = size.value_or(room > 0 ? room : DEFAULT_SIZE);

    // With the origin at the centre, the flip turns the icon in place instead of throwing it
    // across the pivot.
    const Mat4 centered = glm::translate(Self()->WorldMatrix(), Vec3(box.Center(), 0));
    list.SetTransform(IsMirrored() ? glm::scale(centered, Vec3(-1, 1, 1)) : centered);
    _painter.Begin(list, side);
    _painter.Add(*_id, list.SnapToPixel(Vec2(-side / 2)), color);
    _painter.End();
}

}  // namespace Velquor
