#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

/// Filled outlines in the object's local units. They may be concave and may touch themselves, but not cross.
class Polygon : public Graphic {
public:
    using Path = std::vector<Vec2>;

    /// Changes show after `Refresh`.
    std::vector<Path>& Paths() { return paths; }
    void Refresh();

    void Draw(UiDrawList& list) override;

private:
    void Describe(Fields& fields) override;
    void Created() override { Refresh(); }

    std::vector<Path> paths{1};
    std::optional<Color> gradient;
    float gradientAngle = 180;

    std::vector<Vec2> _points;
    std::vector<uint32_t> _triangles;
    Rect _bounds;
};

}  // namespace Velquor
