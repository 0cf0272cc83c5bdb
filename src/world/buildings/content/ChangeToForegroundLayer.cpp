/*
 * Moves an object to the foreground layer when a conversation begins at one of the listed spots,
 * and back when it ends. Both handlers share the layer index, which is looked up once.
 */
#include "world/buildings/content/ChangeToForegroundLayer.h"

#include "conversation/session/SessionState.h"
#include "conversation/stage/Spot.h"

namespace Velquor {

VQ_REGISTER(ChangeToForegroundLayer);

void ChangeToForegroundLayer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, objectToChangeLayerToForeground);
    VQ_FIELDS(fields, relevantSpots);
}

void ChangeToForegroundLayer::Created() {
    const int foreground = Layers::Index("Foreground");
    Listen(SessionState::OnBeginStartingConversation, [this, foreground] {
        if (RelevantSpotIsUsedInConversation()) objectToChangeLayerToForeground->SetLayerRecursively(foreground);
    });
    Listen(SessionState::OnFinishedConversation, [this, foreground] {
        // The layer itself tells whether the object was moved, so no flag is needed. It returns to
        // layer 0, whichever layer it had before.
        if (objectToChangeLayerToForeground->Layer() == foreground)
            objectToChangeLayerToForeground->SetLayerRecursively(0);
    });
}

bool ChangeToForegroundLayer::RelevantSpotIsUsedInConversation() const {
    // Empty entries are skipped, and without any spots the object is never moved.
    return std::ranges::any_of(relevantSpots, [](Ref<Spot> spot) { return spot && spot->IsUsedForConversation(); });
}

}  // namespace Velquor
