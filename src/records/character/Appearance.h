/*
 * Describes a character's body and clothes as two flat records, each tied to its character by
 * `CharacterId`. Parts that a character can lack are optionals, while those needed for display are
 * plain strings that start empty. A part's name, key and colour are separate members, so changing
 * its look means updating them together.
 */
#pragma once

// How a character looks. Names are for display, keys choose models, and colours are HTML colour texts.

#include "records/wire/Record.h"

namespace VelquorShared {

// Listed from the lightest to the warmest, an order that a new level should respect.
VQ_ENUM(OutfitWarmthLevel, Breezy, Casual, Cozy, Warm, Toasty);

struct CharacterLooksDto {
    // `IsBald` compares with this text exactly, including case, so it must equal the key used in
    // the character data.
    static constexpr const char* HairStyleKeyBald = "HairNone";

    int Id = 0;
    std::string HairStyleName;
    std::string HairStyleKey;
    std::string HairColorName;
    /// Also the beard's colour.
    std::string HairColorHex;
    // Name and key are separate optionals; test the key, since it is the one that selects a model.
    std::optional<std::string> BeardStyleName;
    std::optional<std::string> BeardStyleKey;
    std::string SkinColorName;
    std::string SkinColorHex;
    std::string EyeColorName;
    std::string EyeColorHex;
    std::optional<std::string> FacialDetailName;
    std::optional<std::string> FacialDetailKey;
    float AgeModifier = 0;
    /// The `Head` members are blend factors of the head model.
    float HeadNoseSize = 0;
    float HeadNoseLength = 0;
    float HeadNosePointiness = 0;
    float HeadCheekSize = 0;
    float HeadChinSize = 0;
    float HeadEarSize = 0;
    float HeadLipsSize = 0;
    float HeadEyebrowSize = 0;
    float HeadElderEffect = 0;
    int CharacterId = 0;

    // Compares contents, not pointers, because `HairStyleKey` is a `std::string`. An empty key
    // therefore counts as not bald. A bald character can still have a beard, so `HairColorHex`
    // remains in use even when this returns true.
    bool IsBald() const { return HairStyleKey == HairStyleKeyBald; }

    VQ_MEMBERS(Id, HairStyleName, HairStyleKey, HairColorName, HairColorHex, BeardStyleName, BeardStyleKey,
               SkinColorName, SkinColorHex, EyeColorName, EyeColorHex, FacialDetailName, FacialDetailKey, AgeModifier,
               HeadNoseSize, HeadNoseLength, HeadNosePointiness, HeadCheekSize, HeadChinSize, HeadEarSize, HeadLipsSize,
               HeadEyebrowSize, HeadElderEffect, CharacterId);
};

/// A slot without a key is empty.
struct CharacterOutfitDto {
    int Id = 0;
    std::string ChestName;
    // Chest and feet have plain string keys, while the other slots have optional ones. An unfilled
    // chest or feet key is thus an empty text, not an empty optional.
    std::string ChestKey;
    // Optional although the key is not, so a garment can come without a colour; a key is no proof
    // that a colour is present.
    std::optional<std::string> ChestColorHex;
    std::optional<std::string> OuterwearName;
    std::optional<std::string> OuterwearKey;
    std::optional<std::string> OuterwearColorHex;
    std::optional<std::string> NeckAccessoryName;
    std::optional<std::string> NeckAccessoryKey;
    std::optional<std::string> NeckAccessoryColorHex;
    std::optional<std::string> LegsName;
    // Optional, unlike the chest and feet keys, so an outfit may have nothing in this slot and the
    // key must be checked before a model is looked up.
    std::optional<std::string> LegsKey;
    std::optional<std::string> LegsColorHex;
    std::string FeetName;
    std::string FeetKey;
    std::optional<std::string> FeetColorHex;
    std::optional<std::string> GlassesName;
    std::optional<std::string> GlassesKey;
    std::optional<std::string> GlassesColorHex;
    std::optional<std::string> HatName;
    std::optional<std::string> HatKey;
    std::optional<std::string> HatColorHex;
    std::optional<std::string> GlovesName;
    std::optional<std::string> GlovesKey;
    std::optional<std::string> GlovesColorHex;
    // The only link to the character; the outfit and the looks do not refer to each other.
    int CharacterId = 0;

    VQ_MEMBERS(Id, ChestName, ChestKey, ChestColorHex, OuterwearName, OuterwearKey, OuterwearColorHex,
               NeckAccessoryName, NeckAccessoryKey, NeckAccessoryColorHex, LegsName, LegsKey, LegsColorHex, FeetName,
               FeetKey, FeetColorHex, GlassesName, GlassesKey, GlassesColorHex, HatName, HatKey, HatColorHex,
               GlovesName, GlovesKey, GlovesColorHex, CharacterId);
};

}  // namespace VelquorShared
