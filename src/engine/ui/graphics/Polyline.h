#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

/// A line with round ends and joints through points in the object's local units.
class Polyline : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    void SetThickness(float value) { thickness = value; }

    void Draw(UiDrawList& list) override;

private:
    void Describe(Fields& fields) override;

    std::vector<Vec2> points;
    float thickness = 6;
};

}  // namespace Velquor
