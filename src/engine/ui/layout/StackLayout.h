#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Velquor {

/// Children on top of each other, each filling the whole area. It needs as much room as the largest of them.
class StackLayout : public LayoutGroup {
private:
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    std::vector<Cell> Arrange(const Children& children, Vec2 room) const override;
};

}  // namespace Velquor
