/*
 * Turns a button's input into events that carry the button, some on the instance and some static
 * for all buttons. A click reaches `HandleOnClick`, which raises the button's own event, then the
 * static one, and then plays the feedback for its type. Hovering comes from an optional relay and
 * is kept in `_isHovered`, so that a destroyed button can still report its exit.
 */
#include "ui/common/buttons/ButtonUI.h"

#include "app/GameManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "ui/common/buttons/HoverEventHandler.h"

namespace Velquor {

VQ_REGISTER(ButtonUI);

void ButtonUI::PlayClickFeedback(ButtonType type) {
    const Ref<GameManager> game = GameManager::Instance;
    // Without a game manager a click has no sound or haptic, but its events are still raised.
    if (!game) return;
    switch (type) {
        case ButtonType::Back: return game->AudioManager->PlayButtonClickBack();
        case ButtonType::Switch: return game->AudioManager->PlaySwitch();
        case ButtonType::Muted: return;
        case ButtonType::Important:
            game->AudioManager->PlayButtonClickImportant();
            game->HapticsManager->TriggerButtonImportantClicked();
            return;
        case ButtonType::Default:
        default: return game->AudioManager->PlayButtonClickDefault();
    }
}

void ButtonUI::PointerDown(const PointerEvent& event) {
    Button::PointerDown(event);
    // Asked after the base class has handled the press, so the state it leaves behind decides.
    if (IsInteractable()) OnButtonDown.Raise(this);
}

void ButtonUI::PointerUp(const PointerEvent& event) {
    Button::PointerUp(event);
    if (IsInteractable()) OnButtonUp.Raise(this);
}

void ButtonUI::Describe(Fields& fields) {
    Button::Describe(fields);
    VQ_FIELDS(fields, buttonType, hoverEventHandler);
}

void ButtonUI::Created() {
    Listen(OnClick, &ButtonUI::HandleOnClick);
    // Without a relay the static hover events are not raised for this button, and `_isHovered`
    // stays false.
    if (!hoverEventHandler) return;
    Listen(hoverEventHandler->OnPointerEnterEvent, &ButtonUI::HandlePointerEnter);
    Listen(hoverEventHandler->OnPointerExitEvent, &ButtonUI::HandlePointerExit);
}

void ButtonUI::Destroyed() {
    // Pairs the exit with the enter already raised, so that a listener does not go on treating
    // this button as hovered.
    if (_isHovered) HandlePointerExit();
}

void ButtonUI::HandleOnClick() {
    // Both come first, since a listener may destroy the button.
    const Ref<ButtonUI> self = this;
    // Not awaited, so the events below do not wait for the next frame.
    DeselectButtonAfterDelay();

    OnButtonClicked.Raise(self);
    OnAnyButtonClicked.Raise(self);
    PlayClickFeedback(buttonType);
}

void ButtonUI::HandlePointerEnter() {
    _isHovered = true;
    OnAnyButtonHoverEnter.Raise(this);
}

void ButtonUI::HandlePointerExit() {
    _isHovered = false;
    OnAnyButtonHoverExit.Raise(this);
}

Task<> ButtonUI::DeselectButtonAfterDelay() {
    co_await NextFrame();
    // Calls the button's own handler with an empty event, as if the pointer had left. The relay is
    // not involved, so `_isHovered` keeps its value while the pointer is still there.
    PointerExited({});
}

}  // namespace Velquor
