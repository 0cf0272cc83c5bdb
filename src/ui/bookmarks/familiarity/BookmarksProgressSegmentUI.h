#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// One tier's stretch of the tier bar, drawn by the `Image` on the same object.
class BookmarksProgressSegmentUI : public Component {
public:
    void Initialize(Color color, Vec2 size);
    void SetCornerRadii(float topLeft, float topRight, float bottomRight, float bottomLeft);
};

}  // namespace Velquor
