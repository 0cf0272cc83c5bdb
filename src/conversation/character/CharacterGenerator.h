#pragma once

// Turns a character record into a person in the scene. Main thread only.
//
//   <Object template="characters/Generator"/>        a generator that knows the bodies
//   Ref<Object> body = generator->Generate(record);
//
// The body is a child of the generator's object, with its feet at the origin, and faces forwards. It stands still until
// its `CharacterAnimatorV2` is told to play an idle. docs/characters.md describes the bodies.

#include "engine/Engine.h"

namespace VelquorShared {
struct CharacterGameDto;
}

namespace Velquor {

class CharacterGenerator : public Component {
public:
    /// A new body each time; an earlier one stays.
    Ref<Object> Generate(const VelquorShared::CharacterGameDto& characterDto);

private:
    void Describe(Fields& fields) override;

    std::vector<Ref<Object>> maleCharacterTemplates;
    std::vector<Ref<Object>> femaleCharacterTemplates;

    Ref<Object> _character;
};

}  // namespace Velquor
