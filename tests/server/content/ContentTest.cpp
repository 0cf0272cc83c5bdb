/*
 * Loads the server's real content and checks that its parts agree with one another: spoken lines
 * with the glossary, levels with missions, people with their cities, picture names with the asset
 * files. Most tests call Content::Load for themselves and walk the result, printing the offending
 * item with the failure, so that one run can list several faults. SpokenLines and LookOf first
 * reduce the content to what is to be compared. The tests at the end instead write a small faulty
 * XML file to a temporary folder, register it with AssetFiles::AddFolder, and expect an AssetError
 * that gives file, line and problem.
 */
#include "server/content/Content.h"

#include <regex>

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "records/wire/Wire.h"
#include "server/speech/Synthesizer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

// Copies the lines into one flat list, so that the glossary test needs no knowledge of where a
// line comes from. Duplicates are kept, as they cost only time. A new place for spoken lines has
// to be added here, or its words go unchecked.
std::vector<Line> SpokenLines(const Content& content) {
    std::vector<Line> lines;
    for (const Mission& mission : content.missions) {
        lines.push_back(mission.closing);
        if (mission.invitation) lines.push_back(*mission.invitation);
        for (const Mission::Turn& turn : mission.turns) {
            lines.push_back(turn.say);
            std::ranges::copy(turn.answers, std::back_inserter(lines));
        }
    }
    using enum PhraseKind;
    // The kinds are listed by hand: a new kind whose phrases are spoken must be added to this list
    // to be checked.
    for (const PhraseKind kind : {Nudge, NotRecognized, HelpRequest, Reassurance, Farewell, Goodbye}) {
        std::ranges::copy(content.phrases.at(kind), std::back_inserter(lines));
    }
    // The shorter ways to ask for help are heard as lines of every turn.
    for (const auto& [shortForm, card] : content.ShortHelpRequests()) lines.push_back(*shortForm);
    return lines;
}

TEST(ServerContent, EverySpokenWordIsInTheGlossaryAndSafeToHighlight) {
    const Content content = Content::Load();
    for (const Line& line : SpokenLines(content)) {
        for (const auto& [language, text] : line.texts) {
            // The first part refuses a space before a full stop, so that "Hola ." fails and
            // "Hola." passes; the second refuses an underscore anywhere.
            EXPECT_FALSE(Strings::Contains(text, " .") || Strings::Contains(text, "_")) << text;
            // The placeholder for a name is no word of any language, so it is cut out before the
            // text is split. The names that take its place are looked up in the test of the
            // characters' names.
            for (const auto& word : Tokenizer::Words(Strings::Replace(text, Mission::NAME_PLACEHOLDER, ""))) {
                // A word has to be found in the language of its own text; an entry in another
                // language does not count.
                EXPECT_TRUE(content.glossary.Find(word, language)) << language << ": " << word;
            }
        }
    }
}

TEST(ServerContent, AWordSpelledAsAnotherIsExplainedAsTheScriptsMeanIt) {
    // Arabic is written without its vowels, so that "أم" is both "or" and "mother"; the scripts mean "or".
    const Content content = Content::Load();
    const auto word = content.glossary.Find("أم", "ar");
    // Stops the test when the word is not found, since the next line dereferences the result.
    ASSERT_TRUE(word);
    EXPECT_EQ(word->DictionaryForm("en"), "or");
}

TEST(ServerContent, WordsThatTurnASentenceAreGroupedByTheirKind) {
    // Kept by value, because the Content it is taken from is a temporary that is gone at the end
    // of this statement.
    const auto contrasts = Content::Load().glossary.Contrasts();
    // Gives the address of the first group that holds the word, or nullptr if none does. Comparing
    // two results therefore asks whether both words are in the very same group, not whether two
    // groups have equal words. The pointers lead into contrasts and are good only as long as it
    // lives.
    const auto groupOf = [&](const std::string& language, const std::string& word) -> const std::vector<std::string>* {
        for (const auto& group : contrasts.at(language).swappable) {
            if (std::ranges::find(group, word) != group.end()) return &group;
        }
        return nullptr;
    };
    // Two words without a group would both give nullptr and compare equal, so "bread" is first
    // shown to have one.
    ASSERT_TRUE(groupOf("en", "bread"));
    EXPECT_EQ(groupOf("en", "bread"), groupOf("en", "fruit"));
    EXPECT_EQ(groupOf("es", "pan"), groupOf("es", "fruta"));
    EXPECT_EQ(groupOf("en", "with"), groupOf("en", "without"));
    EXPECT_NE(groupOf("en", "bread"), groupOf("en", "without"));
    // A word that qualifies is grouped with its opposite alone.
    ASSERT_TRUE(groupOf("en", "good"));
    // The group has to hold just these words, in any order; one word more or less in the
    // glossary's group fails the test.
    EXPECT_THAT(*groupOf("en", "good"), testing::UnorderedElementsAre("good", "nice", "bad"));
    EXPECT_THAT(*groupOf("es", "bien"), testing::IsSupersetOf({"bien", "mal"}));
    // An adverb without an opposite is heard only against the words that turn a sentence, but for those that close a
    // sentence ("too"); a word of degree not even against those.
    ASSERT_TRUE(groupOf("en", "maybe"));
    EXPECT_THAT(*groupOf("en", "maybe"), testing::UnorderedElementsAre("maybe", "more", "else", "only", "never"));
    EXPECT_THAT(*groupOf("es", "quizás"), testing::Contains("también"));
    // False here means nullptr: the word is in no swappable group at all.
    EXPECT_FALSE(groupOf("en", "very"));
    EXPECT_FALSE(groupOf("en", "perfect"));
    // Verbs and pronouns, whose forms would stand for one another, and phrases are left out.
    EXPECT_FALSE(groupOf("en", "like"));
    EXPECT_FALSE(groupOf("en", "you"));
    EXPECT_FALSE(groupOf("en", "get well"));
    // Only a lower bound, so the glossary may gain further insertable words without a change here.
    EXPECT_THAT(contrasts.at("en").insertable, testing::IsSupersetOf({"yes", "no", "not"}));
    EXPECT_THAT(contrasts.at("es").insertable, testing::IsSupersetOf({"sí", "no", "también"}));
    // "too" goes at the end of a sentence, or before a word that it grades, and is put in only there.
    EXPECT_THAT(contrasts.at("en").insertable, testing::Not(testing::Contains("too")));
    EXPECT_THAT(contrasts.at("en").closing, testing::ElementsAre("too"));
    EXPECT_THAT(contrasts.at("en").intensifiers, testing::Contains("too"));
}

TEST(ServerContent, EveryLevelOffersAMissionAndEveryMissionIsOffered) {
    const Content content = Content::Load();
    // The intro mission counts as offered from the start, so that the total below comes out even
    // if no level lists it.
    std::set<int> offered = {content.IntroMission().id};
    for (const Level& level : content.levels) {
        size_t most = 0;
        for (const std::string& role : level.roles) {
            const auto missions = content.MissionsAt(level, Require(content.roles, &Role::key, role));
            for (const Mission* mission : missions) offered.insert(mission->id);
            most = std::max(most, missions.size() - 1);
        }
        // The figure is kept over all roles of the level, so one role can meet the bar for it: 3
        // for a level at price 0, 1 for any other.
        EXPECT_GE(most, level.price == 0 ? 3u : 1u) << level.key;
    }
    // Ids in the set count once, however many levels and roles offer the mission. The sizes differ
    // if a mission is offered nowhere, and also if two missions share an id.
    EXPECT_EQ(offered.size(), content.missions.size());
}

/// What tells people apart at a glance: the face, the hair and the clothes, each as the app receives it.
struct Look {
    std::string face;
    std::string hair;
    std::string clothes;
};

// Turns the looks into text, so that a single comparison covers all fields that ToJson writes,
// including ones added later. It works on copies, and the character itself stays as it was.
Look LookOf(const Character& character) {
    CharacterLooksDto face = character.looks;
    // The ids would make two equal faces look different, so they are set to the same value for
    // everyone.
    face.Id = face.CharacterId = 0;
    // Each exchange reads a hair field and blanks it in the same step. This has to happen before
    // the face is written as JSON: otherwise two people with the same face but different hair
    // would pass as having different faces. The beard counts as hair, and no beard reads as an
    // empty text.
    const std::string hair =
        fmt::format("{} {} {}", std::exchange(face.HairStyleKey, ""), std::exchange(face.HairColorHex, ""),
                    std::exchange(face.BeardStyleKey, std::nullopt).value_or(""));
    CharacterOutfitDto clothes = character.outfit;
    clothes.Id = clothes.CharacterId = 0;
    return {ToJson(face), hair, ToJson(clothes)};
}

TEST(ServerContent, NoTwoPeopleShareTheirFaceHairOrClothes) {
    const Content content = Content::Load();
    for (size_t one = 0; one < content.characters.size(); ++one) {
        const Look look = LookOf(content.characters[one]);
        // Starting after the outer index compares each pair once and nobody with themselves: four
        // people make 3 + 2 + 1 = 6 pairs.
        for (size_t other = one + 1; other < content.characters.size(); ++other) {
            SCOPED_TRACE(fmt::format("{} and {}", content.characters[one].id, content.characters[other].id));
            const Look otherLook = LookOf(content.characters[other]);
            EXPECT_NE(look.face, otherLook.face);
            EXPECT_NE(look.hair, otherLook.hair);
            EXPECT_NE(look.clothes, otherLook.clothes);
        }
    }
}

// A voice is told by its timbre, pitch and pace, whatever the language.
TEST(ServerContent, CharactersHaveNamesOfTheirCityAndVoicesOfTheirOwn) {
    const Content content = Content::Load();
    std::set<std::string> names;
    std::set<std::string> voices;
    for (const Character& character : content.characters) {
        const Voice voice = Voice::FromKey(character.voiceKey);
        EXPECT_TRUE(voice.Exists()) << character.voiceKey;
        // The insertion reports false when the combination is already there. Two people may share
        // a timbre, as long as their pitch or rate differs.
        EXPECT_TRUE(voices.insert(fmt::format("{} {} {}", voice.timbre, character.pitch, character.rate)).second)
            << character.voiceKey;
        EXPECT_TRUE(names.insert(character.name).second) << character.name;
        const City& city = Require(content.cities, &City::id, character.cityId);
        EXPECT_TRUE(content.glossary.Find(character.name, city.language)) << character.name;
    }
    for (const Language& language : content.languages) {
        EXPECT_TRUE(Voice::FromKey(language.AssistantVoice().AzureVoice.VoiceKey).Exists());
    }
}

// Sessions, relationships and messages name a person by city and number, so the number plays the same part everywhere.
TEST(ServerContent, EveryCityOffersTheSameParts) {
    const Content content = Content::Load();
    const auto parts = [&](const City& city) {
        std::vector<std::tuple<int, CharacterSex, std::vector<std::string>>> found;
        // Takes the city out of the id: person 203 of city 2 becomes 203 - 200 = 3, which can be
        // compared with person 103 of city 1.
        for (const Character* local : content.CharactersOf(city))
            found.emplace_back(local->id - city.id * 100, local->sex, local->interests);
        return found;
    };
    const auto first = parts(content.cities.front());
    size_t mostRoles = 0;
    for (const Level& level : content.levels) mostRoles = std::max(mostRoles, level.roles.size());
    // No level has more roles than a city has people.
    EXPECT_GE(first.size(), mostRoles);
    // The lists are compared in order, with number, sex and interests, so the same people listed
    // in another order would fail too.
    for (const City& city : content.cities) EXPECT_EQ(parts(city), first) << city.key;
}

TEST(ServerContent, EveryPictureThatItNamesExists) {
    const Content content = Content::Load();
    std::vector<std::string> pictures;
    for (const Mission& mission : content.missions) pictures.push_back("emojis/" + mission.icon + ".png");
    for (const Role& role : content.roles) pictures.push_back("emojis/" + role.icon + ".png");
    for (const City& city : content.cities) {
        for (const char* kind : {"map", "illustration"})
            pictures.push_back(fmt::format("cities/{}-{}.png", city.key, kind));
    }
    // A learner's picture already is a path below server/static, so neither folder nor ending is
    // added.
    for (const SampleLearner& learner : content.sampleLearners) pictures.push_back(learner.picture);
    for (const std::string& picture : pictures) EXPECT_TRUE(AssetFiles::Find("server/static/" + picture)) << picture;
}

// What learners read in English is spelled one way. The spoken lines keep the spelling of New York, whose words they
// are, and which the recogniser knows.
TEST(ServerContent, TheEnglishThatLearnersReadIsSpelledOneWay) {
    // The word boundary stands only at the front and the rest of the word is open, so
    // "Neighborhood" and "colors" are found but "discolor" is not.
    static const std::regex OTHER_SPELLING(
        R"(\b(neighbor|color|favorite|behavior|flavor|practiced|practicing|traveled|traveling|canceled|gray)\w*)",
        std::regex::icase);
    std::vector<std::string> texts;
    const Content content = Content::Load();
    for (const Level& level : content.levels) texts.push_back(level.description.In("en"));
    for (const Mission& mission : content.missions) texts.push_back(mission.description.In("en"));
    using enum PhraseKind;
    for (const PhraseKind kind : {Stranger, Acquaintance, Friend, BestFriend, Enemy, Nemesis, TierSeen, TierFamiliar,
                                  TierPracticed, TierMastered, PhraseCategory, GlobalLeague}) {
        texts.push_back(content.Label(kind).In("en"));
    }
    // The pattern itself contains a bracket followed by a quote, which would end a plain raw
    // string; hence the delimiter "re". The group captures the value of an en attribute without
    // its quotes.
    static const std::regex ENGLISH(R"re(\ben="([^"]*)")re");
    for (const std::string& file : AssetFiles::List("strings", ".xml")) {
        // Needs a name of its own, because the regex iterators point into this text while the loop
        // runs.
        const std::string table = AssetFiles::Read(file);
        for (std::sregex_iterator found(table.begin(), table.end(), ENGLISH); found != std::sregex_iterator(); ++found)
            texts.push_back((*found)[1]);
    }
    for (const std::string& text : texts) EXPECT_FALSE(std::regex_search(text, OTHER_SPELLING)) << text;
}

TEST(ServerContent, TheGlossaryGivesEachNounItsFieldAndRefusesAnUnknownOne) {
    const auto contrasts = Content::Load().glossary.Contrasts();
    // A word that has no entry gives an empty set, so that a missing field shows as a failed
    // comparison and not as an exception.
    const auto fieldsOf = [&](const std::string& language, const std::string& noun) {
        const auto& fields = contrasts.at(language).fields;
        const auto found = fields.find(noun);
        return found == fields.end() ? std::set<std::string>{} : found->second;
    };
    EXPECT_EQ(fieldsOf("es", "café"), std::set<std::string>{"drink"});
    EXPECT_EQ(fieldsOf("es", "té"), fieldsOf("es", "café"));
    EXPECT_EQ(fieldsOf("en", "winter"), std::set<std::string>{"weather"});
    EXPECT_EQ(fieldsOf("en", "oranges"), std::set<std::string>{"food"});
    EXPECT_EQ(fieldsOf("en", "sunday"), std::set<std::string>{"day"});
    // Only nouns have one.
    EXPECT_TRUE(fieldsOf("en", "good").empty());

    // Each faulty word is put on the third line of the file, after the Glossary and Noun tags,
    // which is why both messages say 3.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Word en="tea" field="drinks" es="té" ar="شاي">)", "server/glossary.xml:3: unknown field drinks"},
        {R"(<Word en="tea" es="té" ar="شاي">)", "server/glossary.xml:3: a noun without a field"},
    };
    for (const auto& [word, problem] : faults) {
        const TemporaryFolder folder;
        Files::WriteAtomically(folder / "server/glossary.xml",
                               fmt::format("<Glossary>\n<Noun en=\"Noun\" es=\"Sustantivo\" ar=\"اسم\">\n{}\n"
                                           "<Means en=\"A drink.\" es=\"Una bebida.\" ar=\"مشروب.\"/>\n"
                                           "</Word>\n</Noun>\n</Glossary>",
                                           word));
        // The written glossary has to be found ahead of the real one; if the real one were loaded,
        // nothing would be thrown and the test would fail.
        AssetFiles::AddFolder(folder.Path());
        // The message is compared as a whole, so a change to its wording has to be made here too.
        EXPECT_THAT([] { Glossary::Load(); }, testing::ThrowsMessage<AssetError>(problem));
    }
}

TEST(ServerContent, AMissingTranslationIsReportedWithItsLine) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder / "server/phrases.xml", "<Phrases>\n<Nudge en='Sorry?' es='¿Cómo?'/>\n</Phrases>");
    AssetFiles::AddFolder(folder.Path());
    EXPECT_THAT([] { Content::Load(); }, testing::ThrowsMessage<AssetError>("server/phrases.xml:2: Nudge lacks ar"));
}

}  // namespace
}  // namespace Velquor::Server
