#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class Spot;

class ChooseCharacterUI : public Component {
public:
    /// A character whom the learner may choose. One who was not placed has neither object nor spot.
    struct ChooseableCharacterInfo {
        SessionCharacterInfoDto CharacterInfo;
        Ref<Object> CharacterSceneObject;
        Ref<Velquor::Spot> Spot;
    };
};

}  // namespace Velquor
