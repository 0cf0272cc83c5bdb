#include "ui/common/popups/PopupHeightAdjuster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/layout/ScreenUtils.h"

namespace Velquor {

VQ_REGISTER(PopupHeightAdjuster);

void PopupHeightAdjuster::Describe(Fields& fields) {
    VQ_REQUIRED(fields, parentRect);
    VQ_FIELDS(fields, marginTop, marginDown, canvasScaler);
}

void PopupHeightAdjuster::AdjustWithPrefferedHeight(float prefferedHeight) {
    Prefer(prefferedHeight);
    // An animation on its way ends, so that it leaves the panel alone and whoever waits for it hears of it.
    _fit.Complete();
    SetVerticalOffsets(PreferredOffsets());
}

void PopupHeightAdjuster::Adjust() {
    Prefer(std::nullopt);
    _fit.Complete();
    SetVerticalOffsets(PreferredOffsets());
}

void PopupHeightAdjuster::AdjustWithAnimation(float animationLength, std::function<void()> onComplete) {
    Prefer(std::nullopt);
    Animate(animationLength, std::move(onComplete));
}

void PopupHeightAdjuster::AdjustWithAnimation(float animationLength, float prefferedHeight,
                                              std::function<void()> onComplete) {
    Prefer(prefferedHeight);
    Animate(animationLength, std::move(onComplete));
}

void PopupHeightAdjuster::Animate(float animationLength, std::function<void()> onComplete) {
    const Vec2 current(Self()->OffsetMin().y, Self()->OffsetMax().y);
    _fit = AnimateValue(current, PreferredOffsets(), animationLength,
                        [this](Vec2 offsets) { SetVerticalOffsets(offsets); });
    // The window may have changed size on the way, unless a later adjustment has taken over.
    _fit.OnComplete([this, adjustment = _adjustments, onComplete = std::move(onComplete)] {
        if (adjustment == _adjustments) SetVerticalOffsets(PreferredOffsets());
        if (onComplete) onComplete();
    });
}

bool PopupHeightAdjuster::RunAction(std::string_view action, std::string_view value) {
    if (action != "Adjust") return false;
    Adjust();
    return true;
}

void PopupHeightAdjuster::RectChanged() {
    // The offsets are the margins around the preferred height in a parent of one height, and would squeeze or stretch
    // the panel in a parent of another.
    if (_adjustments > 0 && !_fit.IsActive()) SetVerticalOffsets(PreferredOffsets());
}

void PopupHeightAdjuster::Prefer(std::optional<float> height) {
    AdjustAnchors();
    ++_adjustments;
    _preferredHeight = height;
}

Vec2 PopupHeightAdjuster::PreferredOffsets() const {
    return OffsetsFor(_preferredHeight.value_or(FullHeight()));
}

float PopupHeightAdjuster::FullHeight() const {
    // A window narrower than the reference scales the canvas down, which must not shorten the panel.
    return parentRect->Height() * std::max(parentRect->WorldScale().y, 1.f);
}

void PopupHeightAdjuster::AdjustAnchors() {
    if (std::exchange(_anchorsAdjusted, true)) return;
    const Vec2 size = Self()->Size();
    Self()->SetAnchors(Vec2(0), Vec2(1));
    Self()->SetSize(size);
}

Vec2 PopupHeightAdjuster::OffsetsFor(float height) const {
    const Ref<Canvas> canvas = canvasScaler ? canvasScaler : FindInParents<Canvas>();
    const float screenHeight = UiSpace::Screen().size.y;
    const float ownScale = Self()->WorldScale().y;
    const float scaledAway = (screenHeight / parentRect->WorldScale().y - screenHeight / ownScale) / 2;
    const float bottomMargin = scaledAway + marginDown / ownScale + ScreenUtils::GetSafeAreaBottomOffset(canvas);
    const float topMargin = scaledAway + marginTop / ownScale + ScreenUtils::GetSafeAreaTopOffset(canvas);
    const float centred = (parentRect->Height() - height) / 2;
    return {std::max(bottomMargin, centred), -std::max(topMargin, centred)};
}

void PopupHeightAdjuster::SetVerticalOffsets(Vec2 offsets) {
    Self()->SetOffsets({Self()->OffsetMin().x, offsets[0]}, {Self()->OffsetMax().x, offsets[1]});
}

}  // namespace Velquor
