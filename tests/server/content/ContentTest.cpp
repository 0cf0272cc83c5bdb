#include "server/content/Content.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "server/speech/Synthesizer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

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
    for (const PhraseKind kind : {Nudge, NotRecognized, HelpRequest, Reassurance, Farewell, Goodbye}) {
        std::ranges::copy(content.phrases.at(kind), std::back_inserter(lines));
    }
    return lines;
}

TEST(ServerContent, EverySpokenWordIsInTheGlossaryAndSafeToHighlight) {
    const Content content = Content::Load();
    for (const Line& line : SpokenLines(content)) {
        for (const auto& [language, text] : line.texts) {
            EXPECT_FALSE(Strings::Contains(text, " .") || Strings::Contains(text, "_")) << text;
            for (const auto& word : Tokenizer::Words(Strings::Replace(text, Mission::NAME_PLACEHOLDER, ""))) {
                EXPECT_TRUE(content.glossary.Find(word, language)) << language << ": " << word;
            }
        }
    }
}

TEST(ServerContent, EveryLevelOffersAMissionAndEveryMissionIsOffered) {
    const Content content = Content::Load();
    std::set<int> offered = {content.IntroMission().id};
    for (const Level& level : content.levels) {
        size_t most = 0;
        for (const std::string& role : level.roles) {
            const auto missions = content.MissionsAt(level, Require(content.roles, &Role::key, role));
            for (const Mission* mission : missions) offered.insert(mission->id);
            most = std::max(most, missions.size() - 1);
        }
        EXPECT_GE(most, level.price == 0 ? 3u : 1u) << level.key;
    }
    EXPECT_EQ(offered.size(), content.missions.size());
}

TEST(ServerContent, CharactersOfACityHaveVoicesOfTheirOwn) {
    const Content content = Content::Load();
    std::set<std::string> voices;
    for (const Character& character : content.characters) {
        EXPECT_TRUE(Voice::FromKey(character.voiceKey).Exists()) << character.voiceKey;
        EXPECT_TRUE(voices.insert(character.voiceKey).second) << character.voiceKey;
        const City& city = Require(content.cities, &City::id, character.cityId);
        EXPECT_TRUE(content.glossary.Find(character.name, city.language)) << character.name;
    }
    for (const Language& language : content.languages) {
        EXPECT_TRUE(Voice::FromKey(language.AssistantVoice().AzureVoice.VoiceKey).Exists());
    }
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
    for (const SampleLearner& learner : content.sampleLearners) pictures.push_back(learner.picture);
    for (const std::string& picture : pictures) EXPECT_TRUE(AssetFiles::Find("server/static/" + picture)) << picture;
}

TEST(ServerContent, AMissingTranslationIsReportedWithItsLine) {
    const TemporaryFolder folder;
    Files::WriteAtomically(folder / "server/phrases.xml", "<Phrases>\n<Nudge en='Sorry?' es='¿Cómo?'/>\n</Phrases>");
    AssetFiles::AddFolder(folder.Path());
    EXPECT_THAT([] { Content::Load(); }, testing::ThrowsMessage<AssetError>("server/phrases.xml:2: Nudge lacks ar"));
}

}  // namespace
}  // namespace Velquor::Server
