#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class Spot;

class SessionCharacterPlacementHelper {
public:
    /// Where one of a session's characters stands.
    struct CharacterPlacement {
        Ref<Velquor::Spot> Spot;
        VelquorShared::SessionCharacterInfoDto SessionCharacterInfoDto;
    };
};

}  // namespace Velquor
