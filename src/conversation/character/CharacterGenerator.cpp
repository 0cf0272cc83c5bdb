/*
 * Picks a random template, instantiates it under the generator's own object, and has the looks and
 * outfit components fit it to the record before the face components are switched on. The
 * components are used without a test, so each template must carry all five of them.
 */
#include "conversation/character/CharacterGenerator.h"

#include "conversation/character/looks/CharacterLooksCustomizer.h"
#include "conversation/character/looks/CharacterOutfitCustomizer.h"
#include "engine/animation/face/EyeGaze.h"
#include "engine/animation/face/FacialExpressions.h"
#include "engine/animation/face/LipSync.h"
#include "engine/core/Random.h"
#include "records/character/Character.h"

namespace Velquor {

using namespace VelquorShared;

VQ_REGISTER(CharacterGenerator);

void CharacterGenerator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, maleCharacterTemplates, femaleCharacterTemplates);
    fields.SetMissingText("CharacterGenerator does not have enough character templates defined");
}

Ref<Object> CharacterGenerator::Generate(const CharacterGameDto& characterDto) {
    // A record with any value other than `Female` gets one of the male templates.
    const bool isFemale = characterDto.CharacterSex == CharacterSex::Female;
    // The member is overwritten at each call, so it refers to the newest body only.
    _character = Instantiate(Random::Pick(isFemale ? femaleCharacterTemplates : maleCharacterTemplates), Self());

    // In this order, so that a hat can hide the hair.
    _character->Find<CharacterLooksCustomizer>()->AdaptToCharacter(characterDto);
    _character->Find<CharacterOutfitCustomizer>()->AdaptToCharacter(characterDto);

    _character->Find<LipSync>()->SetEnabled(true);
    _character->Find<EyeGaze>()->SetEnabled(true);
    _character->Find<FacialExpressions>()->SetEnabled(true);
    return _character;
}

}  // namespace Velquor
