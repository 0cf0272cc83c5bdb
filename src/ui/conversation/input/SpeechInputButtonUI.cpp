/*
 * Turns the state of the speech input into the look of the talk button: which face or icon is
 * visible, whether it can be pressed and whether it pulsates. SetState updates the look first and
 * then raises the static event, so listeners find the button already changed.
 */
#include "ui/conversation/input/SpeechInputButtonUI.h"

#include "engine/ui/graphics/Image.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/input/SpeechInputButtonContentUI.h"

namespace Velquor {

VQ_REGISTER(SpeechInputButtonUI);

void SpeechInputButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, defaultContentUI, lockedActiveContentUI, background, iconRecognized, iconNotRecognized);
    VQ_REQUIRED(fields, loadingSpinner, pulsatingEffect);
    VQ_FIELDS(fields, colorSpeakInConversation, colorGetCustomSuggestion);
}

void SpeechInputButtonUI::SetState(SpeechInputState state) {
    Log::Info("SpeechInputButtonUI: SetState to {}", state);
    // The comparison relies on the order of the enum. A value outside the range leaves the look as
    // it is but is still announced.
    if (state >= SpeechInputState::Default && state <= SpeechInputState::NotRecognized) ShowState(state);
    OnSpeechInputStateChanged.Raise(state);
}

void SpeechInputButtonUI::ShowState(SpeechInputState state) {
    using enum SpeechInputState;
    // Default and Speaking share a face, so going from one to the other causes no fade; what
    // changes is the pulse.
    const bool hasDefaultFace = state == Default || state == Speaking;
    const bool hasLockedFace = state == SpeakingLocked;
    hasDefaultFace ? defaultContentUI->Show() : defaultContentUI->Hide();
    hasLockedFace ? lockedActiveContentUI->Show() : lockedActiveContentUI->Hide();
    iconRecognized->SetActive(state == Recognized);
    iconNotRecognized->SetActive(state == NotRecognized);
    loadingSpinner->SetActive(state == Loading);
    Require<ButtonUI>()->SetInteractable(hasDefaultFace || hasLockedFace);
    pulsatingEffect->SetEnabled(state == Default || state == SpeakingLocked);
}

// Other types leave the present colour.
void SpeechInputButtonUI::SetSpeechType(SpeechToTextType type) {
    if (type == SpeechToTextType::SpeakInConversation) background->SetColor(colorSpeakInConversation);
    if (type == SpeechToTextType::GetCustomSuggestion) background->SetColor(colorGetCustomSuggestion);
}

}  // namespace Velquor
