/*
 * Switches the listed objects on when the spot reports a character, and off at either of two
 * session events, listening only while enabled.
 */
#include "world/buildings/content/DynamicContentOnCharacterSpawn.h"

#include "conversation/session/SessionState.h"
#include "conversation/stage/Spot.h"

namespace Velquor {

VQ_REGISTER(DynamicContentOnCharacterSpawn);

void DynamicContentOnCharacterSpawn::Describe(Fields& fields) {
    VQ_FIELDS(fields, spot, content, OnReset);
}

void DynamicContentOnCharacterSpawn::Enabled() {
    if (spot) Listen(spot->OnCharacterSpawned, &DynamicContentOnCharacterSpawn::HandleSpotCharacterSpawned);
    Listen(SessionState::OnSessionStarted, &DynamicContentOnCharacterSpawn::DisableContent);
    Listen(SessionState::OnStartReDrawCharacters, &DynamicContentOnCharacterSpawn::DisableContent);
}

// Undoes the subscriptions of Enabled. The objects keep the state they have, and OnReset does not
// run.
void DynamicContentOnCharacterSpawn::Disabled() {
    if (spot) StopListening(spot->OnCharacterSpawned);
    StopListening(SessionState::OnSessionStarted);
    StopListening(SessionState::OnStartReDrawCharacters);
}

void DynamicContentOnCharacterSpawn::HandleSpotCharacterSpawned() {
    for (const Ref<Object>& object : content) object->SetActive(true);
}

void DynamicContentOnCharacterSpawn::DisableContent() {
    for (const Ref<Object>& object : content) object->SetActive(false);
    // Runs after the objects are off, at both session events, even if no character had appeared
    // since the last one.
    OnReset.Invoke();
}

}  // namespace Velquor
