/*
 * Turns a range of characters into one set of corners for each line of text. The field is laid out
 * afresh, the range is cut to the characters that exist, `LineRects` merges their boxes line by
 * line, and each corner is then shifted and, if asked, taken to world space.
 */
#include "ui/common/util/TextBoundsHelper.h"

#include "engine/text/TextField.h"

namespace Velquor {
namespace {

// Both ends are included and must be valid indexes, which the caller sees to by clamping.
std::vector<Rect> LineRects(const std::vector<CharacterInfo>& characters, int first, int last) {
    std::vector<Rect> lines;
    for (int index = first; index <= last; ++index) {
        const CharacterInfo& character = characters[index];
        const Rect box = Rect::FromCorners(character.BottomLeft(), character.TopRight());
        // A new rectangle starts at the first character and wherever the line number changes.
        // Characters 3 to 8 with a break after 5 give two: 3 to 5 and 6 to 8.
        if (index == first || character.lineNumber != characters[index - 1].lineNumber) {
            lines.push_back(box);
        } else {
            lines.back() = lines.back().Union(box);
        }
    }
    return lines;
}

}  // namespace

std::vector<TextBoundsHelper::TextBounds> TextBoundsHelper::GetBoundsForCharacterRange(Ref<TextField> textField,
                                                                                       int startIndex, int endIndex,
                                                                                       bool useWorldSpace,
                                                                                       Ref<Object> canvas,
                                                                                       Ref<Object> canvasOffset) {
    // The count and the boxes are read from the layout, so it must match the present text first.
    textField->Rebuild();
    const int count = textField->CharacterCount();
    const int first = std::max(startIndex, 0);
    // This also covers an empty text, and it keeps the upper bound of the clamp below from falling
    // under the lower one, which `std::clamp` does not allow.
    if (first >= count) return {};

    const auto place = [&](float x, float y) {
        // The offset is added in local units, before the canvas transforms the point.
        const Vec3 point(x, y + (canvasOffset ? canvasOffset->LocalY() : 0), 0);
        return useWorldSpace && canvas ? canvas->ToWorldPoint(point) : point;
    };
    std::vector<TextBounds> bounds;
    // With 10 characters, a range of -2 to 50 becomes 0 to 9. An end before the start is raised to
    // it, so 5 to 3 gives the box of character 5 alone.
    for (const Rect& line : LineRects(textField->Info().Characters(), first, std::clamp(endIndex, first, count - 1))) {
        const Vec2 min = line.min;
        const Vec2 max = line.Max();
        bounds.push_back({place(min.x, max.y), place(min.x, min.y), place(max.x, max.y), place(max.x, min.y)});
    }
    return bounds;
}

}  // namespace Velquor
