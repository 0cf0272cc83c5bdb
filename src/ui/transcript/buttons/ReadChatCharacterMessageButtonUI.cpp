/*
 * Shows exactly one of the play icon, spinner and stop icon for each state, and passes taps on.
 */
#include "ui/transcript/buttons/ReadChatCharacterMessageButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ReadChatCharacterMessageButtonUI);

void ReadChatCharacterMessageButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, iconPlay, iconStop);
}

void ReadChatCharacterMessageButtonUI::Created() {
    ContextButtonUI::Created();
    iconStop->SetColor(activeForegroundColor);
    // Gives a new button a definite look before its cell sets a state.
    SetState(State::Idle);
    Listen(_button->OnButtonClicked, [this] { OnButtonClicked.Raise(); });
}

// Leaves the button's interactability alone, so a state change does not stop taps from being
// raised.
void ReadChatCharacterMessageButtonUI::SetState(State state) {
    SetShown(iconPlay, state == State::Idle);
    SetShown(loadingSpinnerImage, state == State::Loading);
    SetShown(iconStop, state == State::Playing);
    SetBackgroundActive(state != State::Idle);
}

}  // namespace Velquor
