#pragma once

// The characters, the parts they play, and the other learners.

#include "records/character/Character.h"
#include "server/content/Line.h"

namespace Velquor::Server {

struct Role {
    int id;
    std::string key;
    std::string icon;
    Line name;
    Line femaleName;
    /// Working clothes, worn in place of the character's own outerwear.
    std::optional<std::string> outerwear;
    std::optional<std::string> outerwearColor;

    CharacterRoleGameDto ToRecord(std::string_view language) const;
};

/// A person of one city.
struct Character {
    int id;
    std::string uuid;
    int cityId;
    std::string name;
    CharacterSex sex;
    int age;
    std::vector<std::string> interests;
    std::string voiceKey;
    float pitch;
    float rate;
    CharacterLooksDto looks;
    CharacterOutfitDto outfit;
    /// Changes with the looks and the outfit, so that a portrait of other looks is known for what it is.
    std::string looksDigest;

    /// `speed` multiplies the character's own rate, and the pause falls after each word.
    CharacterVoiceGameV2Dto Voices(float speed = 1, int extraPausesMs = 0) const;
    /// Dressed for the role, without a portrait.
    CharacterGameDto ToRecord(const Role& role, float speed = 1, int extraPausesMs = 0) const;
};

struct SampleLearner {
    int id;
    std::string uuid;
    std::string name;
    /// Below the static files, such as "profiles/fox.png".
    std::string picture;
    std::string originLanguage;
    int weeklyPoints;
    int rank;
    std::vector<std::string> interests;
};

}  // namespace Velquor::Server
