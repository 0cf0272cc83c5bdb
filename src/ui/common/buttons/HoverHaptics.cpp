/*
 * Answers a pointer that enters a control with a controller pulse and, where both a source and a
 * clip are set, a sound. Exits are not followed, so each new entry sets it off again.
 */
#include "ui/common/buttons/HoverHaptics.h"

#include "app/GameManager.h"
#include "app/managers/VrManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "ui/common/buttons/HoverEventHandler.h"

namespace Velquor {

VQ_REGISTER(HoverHaptics);

void HoverHaptics::Describe(Fields& fields) {
    VQ_REQUIRED(fields, hoverEventHandler);
    VQ_FIELDS(fields, audioSource, hoverSound, hoverSoundVolume);
    fields.SetMissingText("HoverHaptics is missing needed references");
}

void HoverHaptics::Created() {
    Listen(hoverEventHandler->OnPointerEnterEvent, &HoverHaptics::HandlePointerEnter);
}

void HoverHaptics::HandlePointerEnter() {
    // Does not depend on the sound: a control without a clip still pulses, and one without a game
    // manager can still be heard.
    if (GameManager::Instance) GameManager::Instance->VrManager->TriggerHapticsHoverUI();
    if (!audioSource || !hoverSound) return;
    // Clip and volume are set at each hover, in case the source was given others in between.
    audioSource->SetClip(hoverSound);
    audioSource->SetVolume(hoverSoundVolume);
    audioSource->Play();
}

}  // namespace Velquor
