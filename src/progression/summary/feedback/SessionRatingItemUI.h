#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// One face of the session rating. It is grey until it is hovered or chosen.
class SessionRatingItemUI : public Component {
public:
    Event<int> OnRatingSelected;

    int GetRating() const { return rating; }
    /// Marks the item as the chosen one, or not.
    void SetActive(bool active);
    void SetHovered(bool hovered);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void OnButtonClicked();
    void OnPointerEnter();
    void SetHighlighted(bool highlighted);

    int rating = 0;
    Ref<CanvasGroup> greyIconGroup;
    Ref<CanvasGroup> colorIconGroup;
    float alphaFadeDuration = 0.2f;
    float scaleDuration = 0.15f;
    float scaleUpMaxTarget = 1.3f;
    float scaleUpTarget = 1.2f;
    float scaleDownTarget = 1;

    bool _hovered = false;
    bool _active = false;
    Sequence _animationSequence;
};

}  // namespace Velquor
