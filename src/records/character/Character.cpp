/*
 * Copies a stored character, together with looks, outfit and voices that the caller supplies, into
 * the record the app receives.
 */
#include "records/character/Character.h"

namespace VelquorShared {

CharacterGameDto CharacterGameDto::From(const CharacterDto& character, CharacterLooksDto looks,
                                        CharacterOutfitDto outfit, CharacterVoiceGameV2Dto voices) {
    // `ExtraPausesMs` and `CharacterProfilePicture` are not set here, so they stay 0 and none
    // until the caller fills them.
    return {
        .Id = character.Id,
        .Uuid = character.Uuid,
        .CharacterSex = character.CharacterSex,
        .Age = character.Age,
        .CharacterVoiceV2 = std::move(voices),
        .CharacterVoice = character.CharacterVoice,
        .VoicePitch = character.VoicePitch,
        .VoiceRate = character.VoiceRate,
        .CharacterLooks = std::move(looks),
        .CharacterOutfit = std::move(outfit),
    };
}

}  // namespace VelquorShared
