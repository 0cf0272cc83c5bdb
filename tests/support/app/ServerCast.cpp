/*
 * Turns the people in the local server's content file into character records, and builds bodies
 * from such records for tests. ServerCast walks the cities in file order and has ReadPerson
 * translate the entries one by one. GenerateBody takes a finished record and hands it to the
 * generator prefab. Before that, it puts a minimal GameManager in place if none exists; this stays
 * in GameManager::Instance, so later calls reuse it.
 */
#include "support/app/ServerCast.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "conversation/character/CharacterGenerator.h"

namespace Velquor {

using namespace VelquorShared;

namespace {

// The ages between which the elder effect grows: 40 gives 0, 57.5 gives 0.5 and 75 gives 1.
constexpr float FIRST_AGING_YEAR = 40;
constexpr float LAST_AGING_YEAR = 75;

// Parts that a body cannot do without are read with value(), so a person who lacks one ends the
// reading with an exception; the other parts stay empty.
CharacterGameDto ReadPerson(const XmlElement& person) {
    // A missing element and a missing attribute both give an empty result, so callers cannot tell
    // them apart.
    const auto text = [&](std::string_view element, std::string_view attribute) -> std::optional<std::string> {
        const auto child = std::ranges::find(person.children, element, &XmlElement::name);
        const std::string* value = child == person.children.end() ? nullptr : child->Find(attribute);
        return value ? std::optional(*value) : std::nullopt;
    };
    const auto head = [&](std::string_view attribute) { return std::stof(text("Head", attribute).value()); };

    CharacterGameDto character;
    character.CharacterSex = person.Get("sex") == "Female" ? CharacterSex::Female : CharacterSex::Male;
    character.CharacterLooks = {
        .HairStyleKey = text("Looks", "hair").value(),
        .HairColorHex = text("Looks", "hairColor").value(),
        .BeardStyleKey = text("Looks", "beard"),
        .SkinColorHex = text("Looks", "skin").value(),
        .EyeColorHex = text("Looks", "eyes").value(),
        .FacialDetailKey = text("Looks", "detail"),
        .HeadNoseSize = head("noseSize"),
        .HeadNoseLength = head("noseLength"),
        .HeadNosePointiness = head("nosePointiness"),
        .HeadCheekSize = head("cheeks"),
        .HeadChinSize = head("chin"),
        .HeadEarSize = head("ears"),
        .HeadLipsSize = head("lips"),
        .HeadEyebrowSize = head("eyebrows"),
        .HeadElderEffect = InverseLerp(FIRST_AGING_YEAR, LAST_AGING_YEAR, std::stof(person.Get("age")))};
    // Chest and feet need a key. Colours are read apart from their keys, so a garment may have a
    // key and no colour.
    character.CharacterOutfit = {.ChestKey = text("Chest", "key").value(),
                                 .ChestColorHex = text("Chest", "color"),
                                 .OuterwearKey = text("Outerwear", "key"),
                                 .OuterwearColorHex = text("Outerwear", "color"),
                                 .NeckAccessoryKey = text("NeckAccessory", "key"),
                                 .NeckAccessoryColorHex = text("NeckAccessory", "color"),
                                 .LegsKey = text("Legs", "key"),
                                 .LegsColorHex = text("Legs", "color"),
                                 .FeetKey = text("Feet", "key").value(),
                                 .FeetColorHex = text("Feet", "color"),
                                 .GlassesKey = text("Glasses", "key"),
                                 .GlassesColorHex = text("Glasses", "color"),
                                 .HatKey = text("Hat", "key"),
                                 .HatColorHex = text("Hat", "color"),
                                 .GlovesKey = text("Gloves", "key"),
                                 .GlovesColorHex = text("Gloves", "color")};
    return character;
}

/// The game manager lies on an inactive object, so that it holds the reference without starting the app.
void ProvideAssetLoading() {
    // The object is switched off before the manager is added; in the other order the manager would
    // join an active object.
    const Ref<Object> dormant = Object::Create("GameManager");
    dormant->SetActive(false);
    GameManager::Instance = dormant->Add<GameManager>();
    // Reached through Instance, which must therefore be set first.
    GameManager::Instance->AssetLoadingManager = Object::Create("AssetLoading")->Add<AssetLoadingManager>();
}

}  // namespace

std::vector<CharacterGameDto> ServerCast() {
    std::vector<CharacterGameDto> cast;
    for (const XmlElement& city : XmlElement::Load("server/people.xml").children) {
        for (const XmlElement& entry : city.children) {
            // Other elements of a city are passed over.
            if (entry.name == "Person") cast.push_back(ReadPerson(entry));
        }
    }
    return cast;
}

Ref<Object> GenerateBody(const CharacterGameDto& character, Ref<Object> parent) {
    if (!GameManager::Instance) ProvideAssetLoading();
    return Instantiate("characters/Generator", parent)->Find<CharacterGenerator>()->Generate(character);
}

}  // namespace Velquor
