#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Button;
class CanvasGroup;
class HoverEventHandler;

/// One symbol of the app-rating row. It reports clicks and hovers; the row decides which items are lit and active, and
/// the item grows and fills in accordingly.
class AppRatingItemUI : public Component {
public:
    Event<int> OnRatingSelected;
    /// True when the pointer enters, false when it leaves.
    Event<int, bool> OnRatingHovered;

    int rating = 0;

    void SetHovered(bool hovered);
    void SetActive(bool active);
    int GetRating() const { return rating; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleClick();
    void SetHighlighted(bool highlighted);

    Ref<CanvasGroup> alphaGroupEmpty;
    Ref<CanvasGroup> alphaGroupFilled;
    float alphaFadeDuration = 0.2f;
    float scaleDuration = 0.15f;
    float scaleUpMaxTarget = 1.3f;
    float scaleUpTarget = 1.2f;
    float scaleDownTarget = 1;

    bool _hovered = false;
    bool _active = false;
    bool _highlighted = false;
    Ref<Button> _button;
    Ref<HoverEventHandler> _hoverEventHandler;
    Sequence _animationSequence;
};

}  // namespace Velquor
