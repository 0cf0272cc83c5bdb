/*
 * Draws one item of a rating row and reports clicks and hovers together with its rating. A click
 * does not light the item by itself: the listener decides and calls SetActive and SetHovered back.
 * An item stays lit as long as at least one of the two states holds, and SetHighlighted animates
 * each change.
 */
#include "profile/feedback/AppRatingItemUI.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/HoverEventHandler.h"
#include "ui/common/buttons/RatingStar.h"

namespace Velquor {

VQ_REGISTER(AppRatingItemUI);

void AppRatingItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroupEmpty, alphaGroupFilled);
    VQ_FIELDS(fields, rating, alphaFadeDuration, scaleDuration, scaleUpMaxTarget, scaleUpTarget, scaleDownTarget);
}

void AppRatingItemUI::Created() {
    _button = Find<Button>();
    _hoverEventHandler = Find<HoverEventHandler>();
    if (!_button || !_hoverEventHandler) throw std::runtime_error("AppRatingItemUI is missing required components");
    alphaGroupEmpty->SetAlpha(1);
    alphaGroupFilled->SetAlpha(0);
    _active = false;
    Listen(_button->OnClick, &AppRatingItemUI::HandleClick);
    Listen(_hoverEventHandler->OnPointerEnterEvent, [this] { OnRatingHovered.Raise(rating, true); });
    Listen(_hoverEventHandler->OnPointerExitEvent, [this] { OnRatingHovered.Raise(rating, false); });
}

void AppRatingItemUI::HandleClick() {
    // The switch sound is left out for an item that is already active, but the selection is still
    // reported.
    if (!_active) GameManager::Instance->AudioManager->PlaySwitch();
    OnRatingSelected.Raise(rating);
}

void AppRatingItemUI::SetHovered(bool hovered) {
    _hovered = hovered;
    // When the pointer leaves an active item, nothing is animated and it stays lit.
    if (hovered || !_active) SetHighlighted(hovered);
}

void AppRatingItemUI::SetActive(bool active) {
    _active = active;
    // The mirror case: an item that is deactivated under the pointer stays lit until the hover
    // ends.
    if (active || !_hovered) SetHighlighted(active);
}

void AppRatingItemUI::SetHighlighted(bool highlighted) {
    // A fast series of hovers would otherwise leave several animations working on the same scale
    // and alpha.
    _animationSequence.Kill();
    _animationSequence =
        AnimateRatingStar(*this, Self(), alphaGroupFilled, highlighted, _active,
                          {alphaFadeDuration, scaleDuration, scaleUpMaxTarget, scaleUpTarget, scaleDownTarget});
    _highlighted = highlighted;
}

}  // namespace Velquor
