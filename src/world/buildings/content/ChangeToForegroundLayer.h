#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Spot;

/// Keeps something that a character stands behind, such as a counter, as sharp as them during their conversation.
class ChangeToForegroundLayer : public Component {
public:
    bool RelevantSpotIsUsedInConversation() const;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    std::vector<Ref<Spot>> relevantSpots;
    Ref<Object> objectToChangeLayerToForeground;
};

}  // namespace Velquor
