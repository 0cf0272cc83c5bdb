/*
 * Swaps an object's anchors, pivot, offset and, if wanted, its picture whenever the direction
 * changes; each step undoes itself, so the same code mirrors and restores.
 */
#include "engine/ui/layout/Mirror.h"

namespace Velquor {

VQ_REGISTER(Mirror);

void Mirror::Describe(Fields& fields) {
    VQ_FIELDS(fields, place, flip, _isMirrored);
}

void Mirror::Created() {
    Listen(Layout::OnDirectionChanged, &Mirror::FollowDirection);
    FollowDirection();
}

void Mirror::FollowDirection() {
    if (std::exchange(_isMirrored, Layout::IsRightToLeft()) == Layout::IsRightToLeft()) return;

    Object& self = *Self();
    if (flip) self.SetLocalScale(self.LocalScale() * Vec3(-1, 1, 1));
    if (!place) return;

    const Vec2 min = self.AnchorMin();
    const Vec2 max = self.AnchorMax();
    // Minimum and maximum trade places so that they stay in order: 0.1 to 0.3 becomes 0.7 to 0.9.
    self.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    // A flipped object already extends to the other side of its pivot.
    if (!flip) self.SetPivot({1 - self.Pivot().x, self.Pivot().y});
    self.SetAnchoredX(-self.AnchoredX());
    Layout::MarkDirty(self);
}

}  // namespace Velquor
