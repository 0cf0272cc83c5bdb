#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

/// Centres its panel in the parent at a preferred height, but keeps it within the margins and the safe area.
class PopupHeightAdjuster : public Component {
public:
    void AdjustWithPrefferedHeight(float prefferedHeight);
    void AdjustWithAnimation(float animationLength, float prefferedHeight, std::function<void()> onComplete = {});
    /// These two take all the height that there is.
    void Adjust() { AdjustWithPrefferedHeight(FullHeight()); }
    void AdjustWithAnimation(float animationLength, std::function<void()> onComplete = {});

    Rect GetRect() const { return Self()->LocalRect(); }

    bool RunAction(std::string_view action, std::string_view value) override;

private:
    void Describe(Fields& fields) override;

    float FullHeight() const;
    void AdjustAnchors();
    /// The offsets of the bottom and the top edge.
    Vec2 OffsetsFor(float height) const;
    void SetVerticalOffsets(Vec2 offsets);

    float marginTop = 0;
    float marginDown = 0;
    Ref<Object> parentRect;
    /// The nearest canvas above, when empty.
    Ref<Canvas> canvasScaler;

    bool _anchorsAdjusted = false;
};

}  // namespace Velquor
