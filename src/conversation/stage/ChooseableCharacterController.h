#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class CharacterAnimatorV2;
class CharacterGenerator;
class ChooseableCharacterClickDetector;
class EyeGaze;
class FacialExpressions;

/// A character who waits at a spot until the learner picks them. The template is stage/ChooseableCharacter.
class ChooseableCharacterController : public Component {
public:
    void Initialize(const VelquorShared::CharacterGameDto& characterDto, std::function<void()> onCharacterClicked);
    void ToggleShadows(bool shadowsOn);
    /// Looks at the learner at once, and smiles and waves after the delay.
    Task<> Wave(float delay);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleOnClick();

    Ref<ChooseableCharacterClickDetector> clickDetector;

    Ref<CharacterGenerator> _characterGenerator;
    VelquorShared::CharacterGameDto _characterDto;
    Ref<Object> _character;
    Ref<CharacterAnimatorV2> _characterAnimator;
    Ref<EyeGaze> _characterEyes;
    Ref<FacialExpressions> _characterExpressions;
    std::function<void()> _onCharacterClicked;
};

}  // namespace Velquor
