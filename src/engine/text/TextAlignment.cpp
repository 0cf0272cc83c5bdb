/*
 * Turns alignment flags into an anchor point in the unit square, and reads the flags from authored
 * words.
 */
#include "engine/text/TextAlignment.h"

#include "engine/assets/FieldSource.h"
#include "engine/core/Strings.h"

namespace Velquor {
namespace {

// The low byte holds the horizontal flags, including FOLLOWS_DIRECTION.
constexpr int HORIZONTAL_FLAGS = 0xFF;

const std::map<std::string, int> FLAGS_BY_WORD = {
    {"start", TextAlignment::START},   {"end", TextAlignment::END},       {"left", TextAlignment::LEFT},
    {"center", TextAlignment::CENTER}, {"right", TextAlignment::RIGHT},   {"top", TextAlignment::TOP},
    {"middle", TextAlignment::MIDDLE}, {"bottom", TextAlignment::BOTTOM},
};

}  // namespace

Vec2 TextAlignment::Anchor(bool rightToLeft) const {
    Vec2 anchor(0, 0.5f);
    if (Has(CENTER) || Has(GEOMETRY_CENTER)) anchor.x = 0.5f;
    if (Has(RIGHT)) anchor.x = 1;
    // Mirrors the anchor after it is chosen: start moves from 0 to 1, and the centre stays at 0.5.
    if (Has(FOLLOWS_DIRECTION) && rightToLeft) anchor.x = 1 - anchor.x;
    if (Has(TOP)) anchor.y = 1;
    if (Has(BOTTOM)) anchor.y = 0;
    return anchor;
}

void ReadField(TextAlignment& alignment, const FieldSource& source) {
    alignment = {};
    for (const FieldSource& word : source.Words()) {
        const auto found = FLAGS_BY_WORD.find(Strings::ToLower(word.Text()));
        if (found == FLAGS_BY_WORD.end()) word.FailAs("start, end, left, center, right, top, middle or bottom");
        // A word replaces only the flags on its own axis, so the last one per axis wins. For "end
        // top", the default 0x241 becomes 0x242, then 0x142.
        const int kept = found->second & HORIZONTAL_FLAGS ? ~HORIZONTAL_FLAGS : HORIZONTAL_FLAGS;
        alignment.flags = (alignment.flags & kept) | found->second;
    }
}

}  // namespace Velquor
