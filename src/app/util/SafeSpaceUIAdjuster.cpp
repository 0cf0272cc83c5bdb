/*
 * Fills in missing references on creation, then on the first frame measures the safe area and
 * moves the panel's upper and lower edges inside it.
 */
#include "app/util/SafeSpaceUIAdjuster.h"

#include "engine/ui/Canvas.h"
#include "ui/common/layout/ScreenUtils.h"

namespace Velquor {

VQ_REGISTER(SafeSpaceUIAdjuster);

void SafeSpaceUIAdjuster::Describe(Fields& fields) {
    VQ_FIELDS(fields, rectTransform, canvasScaler);
}

void SafeSpaceUIAdjuster::Created() {
    if (!rectTransform) rectTransform = Self();
    if (!canvasScaler) canvasScaler = FindInParents<Canvas>();
    if (!canvasScaler) throw std::runtime_error("SafeSpaceUIAdjuster is missing required components");
}

void SafeSpaceUIAdjuster::FirstFrame() {
    CalculateOffsets();
    // The horizontal offsets are written back as read. The top is negated to move that edge down:
    // an offset of 44 becomes -44.
    rectTransform->SetOffsets({rectTransform->OffsetMin().x, _offsetBottom},
                              {rectTransform->OffsetMax().x, -_offsetTop});
}

void SafeSpaceUIAdjuster::CalculateOffsets() {
    _offsetTop = ScreenUtils::GetSafeAreaTopOffset(canvasScaler);
    _offsetBottom = ScreenUtils::GetSafeAreaBottomOffset(canvasScaler);
}

}  // namespace Velquor
