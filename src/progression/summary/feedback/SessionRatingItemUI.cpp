/*
 * Turns clicks on one rating item into an event that carries its rating, and drives its highlight.
 * Hover and selection are stored separately, and both end in one animation, so the item stays
 * coloured as long as either holds. The owner decides on the selection through SetActive; a click
 * alone does not set it.
 */
#include "progression/summary/feedback/SessionRatingItemUI.h"

#include "app/GameManager.h"
#include "app/managers/VrManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/HoverEventHandler.h"
#include "ui/common/buttons/RatingStar.h"

namespace Velquor {
VQ_REGISTER(SessionRatingItemUI);

void SessionRatingItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, greyIconGroup, colorIconGroup);
    VQ_FIELDS(fields, rating, alphaFadeDuration, scaleDuration, scaleUpMaxTarget, scaleUpTarget, scaleDownTarget);
}

void SessionRatingItemUI::Created() {
    const Ref<HoverEventHandler> hover = Find<HoverEventHandler>();
    const Ref<Button> button = Find<Button>();
    if (!hover || !button) throw std::runtime_error("SessionRatingItemUI is missing required components");
    Listen(button->OnClick, &SessionRatingItemUI::OnButtonClicked);
    Listen(hover->OnPointerEnterEvent, &SessionRatingItemUI::OnPointerEnter);
    Listen(hover->OnPointerExitEvent, [this] { SetHovered(false); });
    greyIconGroup->SetAlpha(1);
    colorIconGroup->SetAlpha(0);
}

void SessionRatingItemUI::OnButtonClicked() {
    // Sound and haptics are left out once the item is the chosen one, but the event is still
    // raised, so listeners must cope with repeats.
    if (!_active) {
        GameManager::Instance->AudioManager->PlaySwitch();
        GameManager::Instance->VrManager->TriggerHapticsButtonImportantClickUI();
    }
    OnRatingSelected.Raise(rating);
}

void SessionRatingItemUI::OnPointerEnter() {
    SetHovered(true);
    GameManager::Instance->VrManager->TriggerHapticsHoverUI();
}

void SessionRatingItemUI::SetActive(bool active) {
    _active = active;
    // An item that loses the selection under the pointer stays highlighted until SetHovered(false)
    // turns it grey.
    if (active || !_hovered) SetHighlighted(active);
}

void SessionRatingItemUI::SetHovered(bool hovered) {
    _hovered = hovered;
    // Leaving the chosen item must not remove its highlight.
    if (hovered || !_active) SetHighlighted(hovered);
}

void SessionRatingItemUI::SetHighlighted(bool highlighted) {
    // The running animation is stopped first, or two would work on the same alpha and scale.
    _animationSequence.Kill();
    _animationSequence =
        AnimateRatingStar(*this, Self(), colorIconGroup, highlighted, _active,
                          {alphaFadeDuration, scaleDuration, scaleUpMaxTarget, scaleUpTarget, scaleDownTarget});
}

}  // namespace Velquor
