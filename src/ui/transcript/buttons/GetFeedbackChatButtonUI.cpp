/*
 * Turns one `State` into the look of the button and passes its taps on as its own event.
 */
#include "ui/transcript/buttons/GetFeedbackChatButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(GetFeedbackChatButtonUI);

void GetFeedbackChatButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, icon);
}

void GetFeedbackChatButtonUI::Created() {
    ContextButtonUI::Created();
    Listen(_button->OnButtonClicked, [this] { OnButtonClicked.Raise(); });
}

void GetFeedbackChatButtonUI::SetState(State state) {
    SetShown(icon, state == State::Idle);
    SetShown(loadingSpinnerImage, state == State::Loading);
    SetBackgroundActive(state != State::Idle);
    // Loading and Active both refuse taps, so a second request cannot start from here while one is
    // running.
    _button->SetInteractable(state == State::Idle);
}

}  // namespace Velquor
