/*
 * Derives one scale factor from the shape of the layout area and the diagonal of the screen, then
 * applies it to an object, to the positions of listed elements and to the widths of others.
 * InitializeUI records the original positions, and each pass starts from them, so repeated passes
 * do not compound. Update starts a new pass when the screen's size differs from that of the last
 * one.
 */
#include "ui/common/layout/ResponsiveUIAdjuster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/layout/ScreenSizeHelper.h"

namespace Velquor {

VQ_REGISTER(ResponsiveUIAdjuster);

void ResponsiveUIAdjuster::Describe(Fields& fields) {
    VQ_FIELDS(fields, rectTransform, canvas, elementsToReposition, elementsToStretch);
}

void ResponsiveUIAdjuster::Created() {
    if (!rectTransform) rectTransform = Self();
    if (!canvas) canvas = FindInParents<Canvas>();
}

void ResponsiveUIAdjuster::Update() {
    if (UiSpace::Screen().size != _lastScreenSize) ApplyScaling();
}

void ResponsiveUIAdjuster::InitializeUI() {
    // Takes the positions as they are at this moment. After a pass they are already scaled, and a
    // further call would make those the originals.
    _originalPositions.clear();
    for (const Ref<Object>& element : elementsToReposition) {
        if (element) _originalPositions.emplace_back(element, element->AnchoredPosition());
    }
    ApplyScaling();
}

void ResponsiveUIAdjuster::ApplyScaling() {
    _lastScreenSize = UiSpace::Screen().size;
    // The canvas lays out in a column that is never wider than 9:16, so only a canvas that fills a wider screen by
    // itself, such as one in pixels, is scaled down for its shape.
    const Vec2 area = canvas ? canvas->Area().size : _lastScreenSize;
    // An area of 1080 by 1920 gives 1, and one of 1200 by 1600 gives 0.5625 / 0.75 = 0.75.
    float scale = std::min(maxAspectRatio / (area.x / area.y), 1.f);
    const float inches = ScreenSizeHelper::GetScreenDiagonalInches();
    // At 14 inches the ratio is 7 / 14 = 0.5, and half the way there from 1 multiplies the scale
    // by 0.75. An unknown diagonal is 0 and changes nothing.
    if (inches > maxScreenInchesForFullScale)
        scale *= Lerp(1.f, maxScreenInchesForFullScale / inches, largeScreenScaleReductionFactor);

    _scaleFactor = std::max(scale, minScale);
    rectTransform->SetLocalScale(_scaleFactor);
    AdjustUIPositions();
    AdjustFullWidthElements();
    OnUIAdjusted.Raise(rectTransform);
}

void ResponsiveUIAdjuster::AdjustUIPositions() {
    for (const auto& [element, original] : _originalPositions) {
        if (!element) continue;
        const Vec2 position = original * _scaleFactor;
        element->SetAnchoredPosition(position);
        Log::Info("Adjusting position of {} to ({:.2f}, {:.2f})", element->Name(), position.x, position.y);
    }
}

void ResponsiveUIAdjuster::AdjustFullWidthElements() {
    // An element inside the scaled object is drawn at its width times both factors, so the width
    // is divided by them: 1080 pixels at a scale of 0.75 and a canvas factor of 2 need 720.
    const float pixelsPerUnit = _scaleFactor * (canvas ? canvas->ScaleFactor() : 1);
    for (const Ref<Object>& element : elementsToStretch) {
        if (element) element->SetWidth(_lastScreenSize.x / pixelsPerUnit);
    }
}

}  // namespace Velquor
