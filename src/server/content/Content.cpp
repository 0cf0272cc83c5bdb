/*
 * Builds the content from the XML assets once, then answers lookups from memory. Load opens the
 * files and passes their nodes to the readers above it, which make one record each and fail with
 * an AssetError where something required is absent. Languages must be read before cities, since a
 * character's voice needs the locale of its city's language. Apart from SpokenTexts, which copies,
 * the lookups hand out pointers or references into the content itself, so these hold only while it
 * lives and its lists do not change.
 */
#include "server/content/Content.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "records/wire/Wire.h"
#include "server/content/ContentFile.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

using Node = ContentFile::Node;

/// Levels and characters have the id of their city in the hundreds.
constexpr int IDS_PER_CITY = 100;
constexpr float FIRST_AGING_YEAR = 40;
constexpr float LAST_AGING_YEAR = 75;

// The number becomes the first block of a UUID, which keeps character 101 and sample learner 101
// apart. Renumbering changes the UUIDs.
enum class UuidRange { Characters = 1, SampleLearners };

// Derived from its arguments alone, so a record has the same UUID after each start. Both numbers
// are written in decimal: range 1 and id 302 give 00000001-0000-4000-8000-000000000302.
std::string FixedUuid(UuidRange range, int id) {
    return fmt::format("{:08}-0000-4000-8000-{:012}", static_cast<int>(range), id);
}

Language ReadLanguage(const ContentFile& file, Node node) {
    return {.id = file.Integer(node, "id"),
            .key = file.Text(node, "key"),
            .locale = file.Text(node, "locale"),
            .englishName = file.Text(node, "englishName"),
            .nativeName = file.Text(node, "nativeName"),
            .name = file.ReadLine(file.Child(node, "Name")),
            .capitalizesNames = node.attribute("capitalizesNames").as_bool()};
}

City ReadCity(const ContentFile& file, Node node) {
    return {.id = file.Integer(node, "id"),
            .key = file.Text(node, "key"),
            .name = file.ReadLine(file.Child(node, "Name")),
            .language = file.Text(node, "language"),
            .latitude = file.Number(node, "latitude"),
            .longitude = file.Number(node, "longitude"),
            .climate = file.Choice<ClimateZone>(node, file.Text(node, "climate")),
            .units = file.Choice<UnitSystem>(node, file.Text(node, "units")),
            .clock = file.Choice<TimeSystem>(node, file.Text(node, "clock")),
            .winterCelsius = file.Factor(node, "winter"),
            .summerCelsius = file.Factor(node, "summer"),
            .shareOfWetDays = file.Factor(node, "rain")};
}

// Load passes the same Level nodes for each city, so all cities have the same levels under ids of
// their own: level 2 of city 3 becomes 302. The id in the file must stay below 100, or it would
// run into the next city's.
Level ReadLevel(const ContentFile& file, Node node, const City& city) {
    return {.id = city.id * IDS_PER_CITY + file.Integer(node, "id"),
            .cityId = city.id,
            .key = file.Text(node, "key"),
            .scene = file.Text(node, "scene"),
            .name = file.ReadLine(file.Child(node, "Name")),
            .description = file.ReadLine(file.Child(node, "Description")),
            .x = file.Integer(node, "x"),
            .y = file.Integer(node, "y"),
            .price = file.Integer(node, "price"),
            .requiredRank = file.Integer(node, "rank"),
            .hostsMeetups = node.attribute("meetups").as_bool(),
            .isIndoors = node.attribute("indoors").as_bool(),
            .roles = file.Keys(node, "roles")};
}

Role ReadRole(const ContentFile& file, Node node) {
    return {.id = file.Integer(node, "id"),
            .key = file.Text(node, "key"),
            .icon = file.Text(node, "icon"),
            .name = file.ReadLine(file.Child(node, "Name")),
            .femaleName = file.ReadLine(file.Child(node, "FemaleName")),
            .outerwear = file.OptionalText(node, "outerwear"),
            .outerwearColor = file.OptionalText(node, "color")};
}

RivalCity ReadRival(const ContentFile& file, Node node) {
    return {.id = file.Integer(node, "id"),
            .key = file.Text(node, "key"),
            .name = file.ReadLine(file.Child(node, "Name")),
            .weeklyPoints = file.Integer(node, "points")};
}

SampleLearner ReadLearner(const ContentFile& file, Node node) {
    return {.id = file.Integer(node, "id"),
            .uuid = FixedUuid(UuidRange::SampleLearners, file.Integer(node, "id")),
            .name = file.Text(node, "name"),
            .picture = fmt::format("profiles/{}.png", file.Text(node, "picture")),
            .originLanguage = file.Text(node, "language"),
            .weeklyPoints = file.Integer(node, "points"),
            .rank = file.Integer(node, "rank"),
            .interests = file.Keys(node, "interests")};
}

CharacterLooksDto ReadLooks(const ContentFile& file, Node person, int id) {
    const Node looks = file.Child(person, "Looks");
    const Node head = file.Child(person, "Head");
    // Age 61 gives 21 / 35 = 0.6. Age 30 gives about -0.29, which the clamp below turns into 0,
    // and from 75 on the result stays at 1.
    const float aging = (file.Factor(person, "age") - FIRST_AGING_YEAR) / (LAST_AGING_YEAR - FIRST_AGING_YEAR);
    return {.Id = id,
            .HairStyleKey = file.Text(looks, "hair"),
            .HairColorHex = file.Text(looks, "hairColor"),
            .BeardStyleKey = file.OptionalText(looks, "beard"),
            .SkinColorHex = file.Text(looks, "skin"),
            .EyeColorHex = file.Text(looks, "eyes"),
            .FacialDetailKey = file.OptionalText(looks, "detail"),
            .HeadNoseSize = file.Factor(head, "noseSize"),
            .HeadNoseLength = file.Factor(head, "noseLength"),
            .HeadNosePointiness = file.Factor(head, "nosePointiness"),
            .HeadCheekSize = file.Factor(head, "cheeks"),
            .HeadChinSize = file.Factor(head, "chin"),
            .HeadEarSize = file.Factor(head, "ears"),
            .HeadLipsSize = file.Factor(head, "lips"),
            .HeadEyebrowSize = file.Factor(head, "eyebrows"),
            .HeadElderEffect = std::clamp(aging, 0.0f, 1.0f),
            .CharacterId = id};
}

CharacterOutfitDto ReadOutfit(const ContentFile& file, Node person, int id) {
    // A slot that the person lacks gives a null node, whose attributes read as empty, so its key
    // and color are simply absent. Chest and Feet go through Child and Text instead, which makes
    // their keys required.
    const auto key = [&](const char* slot) { return file.OptionalText(person.child(slot), "key"); };
    const auto color = [&](const char* slot) { return file.OptionalText(person.child(slot), "color"); };
    return {.Id = id,
            .ChestKey = file.Text(file.Child(person, "Chest"), "key"),
            .ChestColorHex = color("Chest"),
            .OuterwearKey = key("Outerwear"),
            .OuterwearColorHex = color("Outerwear"),
            .NeckAccessoryKey = key("NeckAccessory"),
            .NeckAccessoryColorHex = color("NeckAccessory"),
            .LegsKey = key("Legs"),
            .LegsColorHex = color("Legs"),
            .FeetKey = file.Text(file.Child(person, "Feet"), "key"),
            .FeetColorHex = color("Feet"),
            .GlassesKey = key("Glasses"),
            .GlassesColorHex = color("Glasses"),
            .HatKey = key("Hat"),
            .HatColorHex = color("Hat"),
            .GlovesKey = key("Gloves"),
            .GlovesColorHex = color("Gloves"),
            .CharacterId = id};
}

/// FNV-1a, in hexadecimal digits: the same text gives the same digest on every build.
std::string Digest(std::string_view text) {
    uint64_t hash = 14695981039346656037u;
    // The cast matters: where char is signed, a byte above 127 would spread its sign into the
    // upper bits and give another digest. The product is meant to wrap at 64 bits.
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211u;
    return fmt::format("{:016x}", hash);
}

Character ReadCharacter(const ContentFile& file, Node node, const City& city, const Language& language) {
    // The same scheme as for levels, so 302 may be both a level and a character: an id is unique
    // only within its own list.
    const int id = city.id * IDS_PER_CITY + file.Integer(node, "id");
    const Node voice = file.Child(node, "Voice");
    Character character{.id = id,
                        .uuid = FixedUuid(UuidRange::Characters, id),
                        .cityId = city.id,
                        .name = file.Text(node, "name"),
                        .sex = file.Choice<CharacterSex>(node, file.Text(node, "sex")),
                        .age = file.Integer(node, "age"),
                        .interests = file.Keys(node, "interests"),
                        .voiceKey = fmt::format("{}-{}", language.locale, file.Text(voice, "timbre")),
                        .pitch = file.Factor(voice, "pitch"),
                        .rate = file.Factor(voice, "rate"),
                        .looks = ReadLooks(file, node, id),
                        .outfit = ReadOutfit(file, node, id)};
    // Taken over both records together, so that a change to either the looks or the outfit shows
    // in the digest. It has to follow the initialiser that fills them.
    character.looksDigest = Digest(ToJson(character.looks) + ToJson(character.outfit));
    return character;
}

/// Characters repeat single sentences, and those must translate too.
Line ReadSpokenLine(const ContentFile& file, Node node) {
    Line line = file.ReadLine(node);
    // English sets the number. If it has two sentences and the Spanish text joins them into one,
    // the load fails at this node.
    const size_t count = Tokenizer::Sentences(line.In("en")).size();
    for (const auto& [language, text] : line.texts) {
        if (Tokenizer::Sentences(text).size() != count) file.Fail(node, "the languages differ in their sentences");
    }
    return line;
}

// Only Say and Closing have their sentences counted; names, answers and the invitation are read as
// plain lines. Without a use the mission is Regular, and without a role it belongs to the
// civilian.
Mission ReadMission(const ContentFile& file) {
    const Node node = file.Root();
    Mission mission{.id = file.Integer(node, "id"),
                    .key = file.Text(node, "key"),
                    .icon = file.Text(node, "icon"),
                    .use = file.Choice<MissionUse>(node, node.attribute("use").as_string("Regular")),
                    .role = node.attribute("role").as_string(CharacterRoleGameDto::ROLE_KEY_CIVILIAN),
                    .disclaimer = file.OptionalText(node, "disclaimer"),
                    .levels = file.Keys(node, "levels"),
                    .interests = file.Keys(node, "interests"),
                    .name = file.ReadLine(file.Child(node, "Name")),
                    .description = file.ReadLine(file.Child(node, "Description")),
                    .closing = ReadSpokenLine(file, file.Child(node, "Closing"))};
    if (const Node invitation = node.child("Invitation")) mission.invitation = file.ReadLine(invitation);
    // Child throws when there is none, so a mission has at least one turn, and a turn at least one
    // answer. After that, next_sibling skips elements of other names and ends the loop with a null
    // node.
    for (Node turn = file.Child(node, "Turn"); turn; turn = turn.next_sibling("Turn")) {
        mission.turns.push_back({ReadSpokenLine(file, file.Child(turn, "Say"))});
        for (Node answer = file.Child(turn, "Answer"); answer; answer = answer.next_sibling("Answer")) {
            mission.turns.back().answers.push_back(file.ReadLine(answer));
        }
    }
    return mission;
}

std::map<PhraseKind, std::vector<Line>> ReadPhrases(const ContentFile& file) {
    std::map<PhraseKind, std::vector<Line>> phrases;
    for (const Node node : file.Root().children()) {
        // The element's name is the kind, so an unknown element fails in Choice. Within a kind the
        // lines keep the order of the file, on which the pairing of short help requests relies.
        phrases[file.Choice<PhraseKind>(node, node.name())].push_back(file.ReadLine(node));
    }
    // Called only for its throw: a kind without a line stops the load, so Label and DrawPhrase
    // need no check of their own.
    for (const PhraseKind kind : EnumValues<PhraseKind>()) file.Child(file.Root(), EnumName(kind).c_str());
    return phrases;
}

// Keeps the order of the items. The pointers go into the given vector, not into a copy.
template <class Item>
std::vector<const Item*> InCity(const std::vector<Item>& items, const City& city) {
    std::vector<const Item*> found;
    for (const Item& item : items) {
        if (item.cityId == city.id) found.push_back(&item);
    }
    return found;
}

}  // namespace

Content Content::Load() {
    Content content;
    const ContentFile world("server/world.xml");
    const ContentFile people("server/people.xml");
    for (const Node node : world.Root().children("Language")) content.languages.push_back(ReadLanguage(world, node));
    for (const Node node : world.Root().children("Role")) content.roles.push_back(ReadRole(world, node));
    for (const Node node : world.Root().children("Learner")) content.sampleLearners.push_back(ReadLearner(world, node));
    for (const Node node : world.Root().children("Rival")) content.rivalCities.push_back(ReadRival(world, node));
    content.interests = world.Keys(world.Child(world.Root(), "Interests"), "keys");

    for (const Node node : world.Root().children("City")) {
        const City& city = content.cities.emplace_back(ReadCity(world, node));
        // The pointer stays valid because the languages are complete before this loop. Fail does
        // not return, so the language is never null further down.
        const Language* language = Find(content.languages, &Language::key, city.language);
        if (!language) world.Fail(node, "unknown language");
        for (const Node level : world.Root().children("Level")) content.levels.push_back(ReadLevel(world, level, city));
        // The people are matched to their city by key, not by id. An element without any Person is
        // accepted, a missing one is not.
        const Node cast = people.Root().find_child_by_attribute("City", "key", city.key.c_str());
        if (!cast) people.Fail(people.Root(), fmt::format("{} has no people", city.key));
        for (const Node person : cast.children("Person")) {
            content.characters.push_back(ReadCharacter(people, person, city, *language));
        }
    }

    for (const std::string& name : AssetFiles::List("server/missions", ".xml")) {
        content.missions.push_back(ReadMission(ContentFile(name)));
    }
    // Makes the order independent of how the files are listed. MissionsAt offers the missions in
    // this order, and Require takes the first that matches in it.
    std::ranges::sort(content.missions, {}, &Mission::id);
    const ContentFile phrases("server/phrases.xml");
    content.phrases = ReadPhrases(phrases);
    // Kept in a variable because the range below holds on to the pointer from c_str() while it
    // runs.
    const std::string helpRequest = EnumName(PhraseKind::HelpRequest);
    for (const Node request : phrases.Root().children(helpRequest.c_str())) {
        // A list is added for each request, even one without short forms, so that place n here
        // matches line n of the HelpRequest phrases.
        auto& shortForms = content.shortHelpRequests.emplace_back();
        for (const Node shortForm : request.children("Short")) shortForms.push_back(phrases.ReadLine(shortForm));
    }
    content.glossary = Glossary::Load();
    return content;
}

std::vector<const Level*> Content::LevelsOf(const City& city) const {
    return InCity(levels, city);
}

std::vector<const Character*> Content::CharactersOf(const City& city) const {
    return InCity(characters, city);
}

std::vector<const Mission*> Content::MissionsAt(const Level& level, const Role& role) const {
    std::vector<const Mission*> offered;
    for (const Mission& mission : missions) {
        // Missions name their levels by key, which all cities share, so a mission offered at a
        // level in one city is offered there in every city.
        const bool isHere = std::ranges::count(mission.levels, level.key) > 0;
        if (mission.use == MissionUse::Regular && mission.role == role.key && isHere) offered.push_back(&mission);
    }
    // Added whatever its own role and levels say, so the result has at least this one. Require
    // throws NotFound when no mission has this use.
    offered.push_back(&Require(missions, &Mission::use, MissionUse::FreeTalk));
    return offered;
}

const Mission& Content::IntroMission() const {
    return Require(missions, &Mission::use, MissionUse::Intro);
}

const Role& Content::CivilianRole() const {
    return Require(roles, &Role::key, CharacterRoleGameDto::ROLE_KEY_CIVILIAN);
}

// After Load each kind has at least one line, so there is always one to draw. In a content that
// Load did not fill, at() throws.
const Line& Content::DrawPhrase(PhraseKind kind) const {
    const auto& lines = phrases.at(kind);
    return lines[Random::Range(0, static_cast<int>(lines.size()))];
}

std::vector<std::pair<const Line*, const Line*>> Content::ShortHelpRequests() const {
    std::vector<std::pair<const Line*, const Line*>> requests;
    const auto& lines = phrases.at(PhraseKind::HelpRequest);
    // Pairs by place, the short form first. If the first request has two short forms and the
    // second none, the result is two pairs, both with the first request.
    for (size_t index = 0; index < lines.size() && index < shortHelpRequests.size(); ++index) {
        for (const Line& shortForm : shortHelpRequests[index]) requests.emplace_back(&shortForm, &lines[index]);
    }
    return requests;
}

std::map<std::string, std::vector<std::string>> Content::SpokenTexts() const {
    std::vector<const Line*> lines;
    for (const Mission& mission : missions) std::ranges::copy(mission.SpokenLines(), std::back_inserter(lines));
    for (const auto& [kind, list] : phrases) {
        for (const Line& line : list) lines.push_back(&line);
    }
    std::map<std::string, std::vector<std::string>> texts;
    for (const Line* line : lines) {
        for (const auto& [language, text] : line->texts) {
            // Tested text by text, so a line may be left out in one language and kept in another.
            // A text that occurs twice is listed twice.
            if (!Strings::Contains(text, "{")) texts[language].push_back(text);
        }
    }
    return texts;
}

}  // namespace Velquor::Server
