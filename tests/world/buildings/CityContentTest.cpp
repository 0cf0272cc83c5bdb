/*
 * Checks how props, landmarks, signs and pictures choose what to show from the announced city,
 * season and events. In the CityTest cases an object is spawned first and Announce then raises the
 * environment built from the fixture's fields, so a test changes city or events between
 * announcements to see what is decided again. Props at a spot react to conversation events
 * instead. The artwork cases start their own managers against a local server and wait for textures
 * to arrive.
 */
#include "conversation/session/SessionState.h"
#include "conversation/stage/Spot.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextField.h"
#include "world/CityTest.h"
#include "world/buildings/signs/CityArtwork.h"

namespace Velquor {
namespace {

class CityContentTest : public CityTest {
protected:
    static std::vector<std::string> TextsOf(Ref<Object> root) {
        std::vector<std::string> texts;
        for (const Ref<TextField>& field : root->FindAllInChildren<TextField>()) texts.push_back(field->Text());
        return texts;
    }
};

TEST_F(CityContentTest, FiltersKnowACityByItsKeyAndSelectionsByItsName) {
    // DynamicContent matches the key madrid and rejects the name Madrid, while a multi-select does
    // the reverse. An empty filter admits everything, but an empty multi-select admits nothing. In
    // the last row the first selection fails and the second fits, which is enough.
    const std::pair<const char*, bool> cases[] = {
        {R"(<DynamicContent/>)", true},
        {R"(<DynamicContent onlyInCities="madrid" onlyInSeasons="Winter Spring" onlyDuringTimesOfDay="Midday"/>)",
         true},
        {R"(<DynamicContent onlyInCities="Madrid"/>)", false},
        {R"(<DynamicContent onlyInCityList="SnowyCities" onlyInSnowCoverages="Heavy"/>)", false},
        {R"(<DynamicContent onlyDuringSeasonalEvents="halloween"/>)", false},
        {R"(<DynamicContentMultiSelect/>)", false},
        {R"(<DynamicContentMultiSelect><selectionConfigs><C onlyInCities="madrid"/></selectionConfigs></DynamicContentMultiSelect>)",
         false},
        {R"(<DynamicContentMultiSelect><selectionConfigs><C onlyInSeasons="Wet"/><C onlyInCities="Madrid"/></selectionConfigs></DynamicContentMultiSelect>)",
         true},
    };
    for (const auto& [filter, isShown] : cases) {
        const Ref<Object> root = SpawnXml(std::string(filter) + R"(<Object name="Content"/>)");
        // Even content without conditions stays hidden until an environment has been announced.
        EXPECT_FALSE(Shows(root, "Content"));
        Announce(12);
        EXPECT_EQ(Shows(root, "Content"), isShown) << filter;
    }
}

TEST_F(CityContentTest, ALandmarkIsChosenOnceAndAnUnknownCityGetsTheGenericOne) {
    const Ref<Object> local = Spawn("town/Landmark");
    Announce(12);
    // Spawned after the first announcement, so the first city it hears of is Oslo. The other
    // landmark hears both, and its single child shows that the second neither replaced nor added
    // to its choice.
    const Ref<Object> generic = Spawn("town/Landmark");
    city.Key = "oslo";
    Announce(12);
    EXPECT_EQ(local->ChildCount(), 1);
    EXPECT_TRUE(local->FindDeep("CombinedMesh"));
    EXPECT_EQ(generic->ChildCount(), 1);
    EXPECT_FALSE(generic->FindDeep("CombinedMesh"));
}

TEST_F(CityContentTest, ASeasonalPropDecidesEachTimeThatItIsEnabled) {
    const Ref<Object> prop = Spawn("town/SeasonalProp");
    Announce(12);
    events = {{"halloween"}};
    Announce(12);
    // The prop had already decided when no event was on, so the later announcement of one changes
    // nothing while it stays enabled.
    EXPECT_EQ(prop->ChildCount(), 0);
    // Switching it off and on makes it decide afresh. The second round checks that a repeated
    // decision still leaves one child and does not pile up copies.
    for (int time = 0; time < 2; ++time) {
        prop->SetActive(false);
        prop->SetActive(true);
        Announce(12);
        EXPECT_EQ(prop->ChildCount(), 1);
    }
}

TEST_F(CityContentTest, RandomisersKeepOneOptionOrANumberOfObjects) {
    // The negative prevalence rules out the second option. Both is named by the winner and the
    // loser and must stay visible, Chosen starts inactive and must be switched on, and Never
    // starts active and must be switched off.
    const Ref<Object> root = SpawnXml(R"(
        <ObjectSpawnRandomizer><spawnOptions><O objectsToSpawn="#Both #Chosen"/><O objectsToSpawn="#Both #Never" prevalance="-10"/></spawnOptions></ObjectSpawnRandomizer>
        <RandomObjectsActivator objectsToManage="#A #B #C" minObjects="2" maxObjects="2"/>
        <Object name="Both"/><Object name="Chosen" active="false"/><Object name="Never"/>
        <Object name="A"/><Object name="B"/><Object name="C"/>)");
    RunFrames();
    EXPECT_TRUE(Shows(root, "Both") && Shows(root, "Chosen") && !Shows(root, "Never"));
    // Minimum and maximum are both 2, so the number is fixed although the choice among the three
    // is random. The sum counts each true as 1.
    EXPECT_EQ(Shows(root, "A") + Shows(root, "B") + Shows(root, "C"), 2);
}

TEST_F(CityContentTest, PropsFollowWhatHappensAtTheirSpot) {
    const Ref<Object> root = SpawnXml(R"(
        <Object name="Spot" template="stage/Spot"/>
        <DynamicContentOnCharacterSpawn spot="#Spot" content="#Cup"/>
        <ChangeToForegroundLayer relevantSpots="#Spot" objectToChangeLayerToForeground="#Cup"/>
        <Object name="Cup" active="false"/>)");
    const Ref<Spot> spot = root->FindInChildren<Spot>();
    spot->TriggerCharacterSpawned();
    EXPECT_TRUE(Shows(root, "Cup"));
    // The same event is raised twice, so the layer depends on whether the spot is used. The unused
    // case comes first, as the cup is still on its default layer then.
    for (const bool isUsed : {false, true}) {
        spot->SetUsedForConversation(isUsed);
        SessionState::OnBeginStartingConversation.Raise();
        EXPECT_EQ(Layers::Name(root->FindChild("Cup")->Layer()), isUsed ? "Foreground" : "Default");
    }
    SessionState::OnFinishedConversation.Raise();
    EXPECT_EQ(root->FindChild("Cup")->Layer(), 0);
    // A redraw of the characters takes the cup away again, which undoes what the character's
    // spawning did.
    SessionState::OnStartReDrawCharacters.Raise();
    EXPECT_FALSE(Shows(root, "Cup"));
}

TEST_F(CityContentTest, SignsSpeakTheCitysLanguageWithoutRepeats) {
    const Ref<Object> post = Spawn("town/signs/CityName");
    const Ref<Object> menu = Spawn("town/signs/Menu");
    const Ref<Object> aisles = Spawn("town/signs/GroceryAisles");
    Announce(12);
    EXPECT_THAT(TextsOf(post), testing::ElementsAre("Madrid", "Plaza Mayor"));
    // The dishes are drawn at random, so just membership is checked. IsSubsetOf pairs each text
    // with a different entry, which makes a dish that appears twice fail too.
    EXPECT_THAT(TextsOf(menu), testing::IsSubsetOf({"Café con leche", "Té verde", "Zumo", "Churros", "Tarta",
                                                    "Tortilla", "Chocolate"}));
    const std::vector<std::string> sides = TextsOf(aisles);
    // The first two texts belong together and must be equal. Counted without duplicates, all the
    // signs carry three different texts.
    EXPECT_EQ(sides[0], sides[1]);
    EXPECT_EQ(std::set(sides.begin(), sides.end()).size(), 3);
}

// Derives from AppTest directly because each test calls UseLocalServer before StartManagers, and
// the constructor of CityTest would already have started the managers.
class CityArtworkTest : public AppTest {};

TEST_F(CityArtworkTest, ComesFromTheBackendsStaticAssets) {
    UseLocalServer();
    StartManagers();
    const Ref<Renderer> picture = Instantiate("town/signs/Artwork")->FindChild("Picture")->Find<Renderer>();
    DynamicEnvironmentController::OnInitialized.Raise(EnvironmentInfo{{}, {.Key = "cairo"}});
    // The picture arrives some time after the event, so the test waits for a texture in slot 0
    // instead of checking at once.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(picture->ViewOfSlot(0).GetTexture("_MainTex")); }));
}

TEST_F(CityArtworkTest, AFixedPictureNeedsNoCityAndOneWithoutAnAddressStaysBlank) {
    UseLocalServer();
    StartManagers();
    WriteAsset("templates/Posters.xml", R"(<Object name="Posters">
        <Object name="Fixed"><CityArtwork pictureTransform="#Fixed/Picture" imageUrl="pictures/early-access.png"/>
          <Object name="Picture"><MeshRenderer mesh="Quad" materials="materials/Picture"/></Object></Object>
        <Object name="Blank"><CityArtwork pictureTransform="#Blank/Picture"/>
          <Object name="Picture"><MeshRenderer mesh="Quad" materials="materials/Picture"/></Object></Object></Object>)");
    const Ref<Object> posters = Instantiate("Posters");
    const auto loaded = [&](const char* poster) {
        return static_cast<bool>(
            posters->FindDeep(poster)->FindChild("Picture")->Find<Renderer>()->ViewOfSlot(0).GetTexture("_MainTex"));
    };
    // No environment is raised here, so the fixed address alone must be enough. Waiting for this
    // picture first also gives the blank one the same time to load something before it is checked.
    EXPECT_TRUE(RunUntil([&] { return loaded("Fixed"); }));
    EXPECT_FALSE(loaded("Blank"));
}

TEST_F(CityArtworkTest, AFrameWithoutItsDataStaysBlankWithoutStopping) {
    UseLocalServer();
    StartManagers();
    WriteAsset("templates/Frame.xml", R"(<Object name="Frame"><CityLocalizedArtwork pictureTransform="#Frame/Picture"/>
          <Object name="Picture"><MeshRenderer mesh="Quad" materials="materials/Picture"/></Object></Object>)");
    const Ref<Object> frame = Instantiate("Frame");
    // Checked before the announcement: the absent data must not keep the component from being
    // created. The event then has to pass without giving the picture a texture.
    EXPECT_TRUE(frame->Find<CityLocalizedArtwork>()->IsCreated());
    DynamicEnvironmentController::OnInitialized.Raise(EnvironmentInfo{{}, {.Key = "cairo"}});
    RunFrames(10);
    EXPECT_FALSE(frame->FindChild("Picture")->Find<Renderer>()->ViewOfSlot(0).GetTexture("_MainTex"));
}

}  // namespace
}  // namespace Velquor
