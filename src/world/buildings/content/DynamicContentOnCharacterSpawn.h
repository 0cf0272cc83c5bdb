#pragma once

#include "engine/Engine.h"
#include "engine/assets/ActionList.h"

namespace Velquor {

class Spot;

/// Shows a character's belongings when one appears at a spot, until a session starts or the characters are redrawn.
class DynamicContentOnCharacterSpawn : public Component {
public:
    void HandleSpotCharacterSpawned();
    void DisableContent();

private:
    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    Ref<Spot> spot;
    std::vector<Ref<Object>> content;
    ActionList OnReset;
};

}  // namespace Velquor
