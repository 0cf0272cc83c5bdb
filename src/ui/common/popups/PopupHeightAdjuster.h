#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Canvas;

/// Centres its panel in the parent at a preferred height, but keeps it within the margins and the safe area. The
/// panel keeps the height that it was last given when the window, and so the parent, changes size.
class PopupHeightAdjuster : public Component {
public:
    void AdjustWithPrefferedHeight(float prefferedHeight);
    void AdjustWithAnimation(float animationLength, float prefferedHeight, std::function<void()> onComplete = {});
    /// These two take all the height that there is.
    void Adjust();
    void AdjustWithAnimation(float animationLength, std::function<void()> onComplete = {});

    Rect GetRect() const { return Self()->LocalRect(); }

    bool RunAction(std::string_view action, std::string_view value) override;

private:
    void Describe(Fields& fields) override;
    void RectChanged() override;

    void Animate(float animationLength, std::function<void()> onComplete);
    float FullHeight() const;
    void AdjustAnchors();
    /// The offsets of the bottom and the top edge.
    Vec2 OffsetsFor(float height) const;
    void SetVerticalOffsets(Vec2 offsets);
    /// Remembers what the panel is given, so that it can be given it again for another size of the parent.
    void Prefer(std::optional<float> height);
    /// The offsets for what the panel was last given, at the parent's size of the moment.
    Vec2 PreferredOffsets() const;

    float marginTop = 0;
    float marginDown = 0;
    Ref<Object> parentRect;
    /// The nearest canvas above, when empty.
    Ref<Canvas> canvasScaler;

    bool _anchorsAdjusted = false;
    /// How many times the panel was given a height.
    int _adjustments = 0;
    /// None for all the height that there is.
    std::optional<float> _preferredHeight;
    Tween _fit;
};

}  // namespace Velquor
