#pragma once

#include "engine/math/Math.h"

namespace Velquor {

class FieldSource;

/// A horizontal flag combined with a vertical one. Authored as words, such as "center" or "end top": one of start, end,
/// left, center and right, and one of top, middle and bottom. The defaults are start and middle.
struct TextAlignment {
    static constexpr int LEFT = 0x01;
    static constexpr int CENTER = 0x02;
    static constexpr int RIGHT = 0x04;
    static constexpr int GEOMETRY_CENTER = 0x20;
    /// Left and right are the screen's, unless this swaps them for a right-to-left field.
    static constexpr int FOLLOWS_DIRECTION = 0x40;
    static constexpr int START = LEFT | FOLLOWS_DIRECTION;
    static constexpr int END = RIGHT | FOLLOWS_DIRECTION;

    static constexpr int TOP = 0x100;
    static constexpr int MIDDLE = 0x200;
    static constexpr int BOTTOM = 0x400;
    static constexpr int MIDLINE = 0x1000;

    bool Has(int wanted) const { return (flags & wanted) == wanted; }
    /// The point of the box that the text clings to; (0, 0) is bottom left.
    Vec2 Anchor(bool rightToLeft) const;
    bool operator==(const TextAlignment&) const = default;

    int flags = START | MIDDLE;
};

void ReadField(TextAlignment& alignment, const FieldSource& source);

}  // namespace Velquor
