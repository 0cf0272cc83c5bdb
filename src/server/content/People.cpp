/*
 * Builds the game's records of roles and characters, with a role's names in one language and with
 * the requested speed and the role's outerwear laid over the character's own voice and outfit.
 */
#include "server/content/People.h"

namespace Velquor::Server {

CharacterRoleGameDto Role::ToRecord(std::string_view language) const {
    // Each name falls back to English on its own, and `Line::In` throws if that is missing too.
    return {.Id = id,
            .Name = name.In(language),
            .NameFemale = femaleName.In(language),
            .Key = key,
            .IconKey = icon,
            .ShowRole = key != CharacterRoleGameDto::ROLE_KEY_CIVILIAN};
}

// `speed` scales the character's own rate: 0.8 at speed 0.5 gives 0.4 for both providers. Only
// Azure gets the character's pitch.
CharacterVoiceGameV2Dto Character::Voices(float speed, int extraPausesMs) const {
    return {.CharacterUuid = uuid,
            .AzureVoice = {VoiceProvider::Azure, voiceKey, pitch, rate * speed, extraPausesMs},
            .ElevenLabsVoice = {{VoiceProvider::ElevenLabs, voiceKey, 1, rate * speed, extraPausesMs}}};
}

CharacterGameDto Character::ToRecord(const Role& role, float speed, int extraPausesMs) const {
    // `VoiceRate` repeats the product made in `Voices`, so the two must change together.
    CharacterGameDto record{.Id = id,
                            .Uuid = uuid,
                            .CharacterSex = sex,
                            .Age = age,
                            .CharacterVoiceV2 = Voices(speed, extraPausesMs),
                            .VoicePitch = pitch,
                            .VoiceRate = rate * speed,
                            .ExtraPausesMs = extraPausesMs,
                            .CharacterLooks = looks,
                            .CharacterOutfit = outfit};
    // Without outerwear in the role, the character's own stays.
    if (role.outerwear) {
        record.CharacterOutfit.OuterwearName = role.outerwear;
        record.CharacterOutfit.OuterwearKey = role.outerwear;
        record.CharacterOutfit.OuterwearColorHex = role.outerwearColor;
    }
    return record;
}

}  // namespace Velquor::Server
