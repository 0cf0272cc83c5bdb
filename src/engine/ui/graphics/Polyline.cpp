/*
 * Draws each segment as a rounded box turned along it and longer by the thickness, so neighbours
 * overlap in a round joint. From (0, 0) to (10, 0) at thickness 6, the box is 16 by 6 around (5,
 * 0).
 */
#include "engine/ui/graphics/Polyline.h"

#include "engine/ui/draw/UiDrawList.h"

namespace Velquor {

VQ_REGISTER(Polyline);

void Polyline::Draw(UiDrawList& list) {
    for (size_t index = 1; index < points.size(); ++index) {
        const Vec2 step = points[index] - points[index - 1];
        const Vec2 size(glm::length(step) + thickness, thickness);
        list.AddBox({.rect = {points[index] - (step + size) / 2.f, size},
                     .radii = Vec4(thickness),
                     .paint = {color},
                     .rotation = std::atan2(step.y, step.x) * RADIANS_TO_DEGREES});
    }
}

void Polyline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, points, thickness);
}

}  // namespace Velquor
