/*
 * Drives the choosing part of a session through its screens: character cards first, then the
 * missions of the tapped character. The fixture keeps the latest offer of characters from the
 * session's event, and the tests compare it with the cards found in the scene. Most tests tap a
 * card and wait for the back button, which marks the mission screen as open. Replies to the
 * mission draw are edited before the session starts, because the draw follows the tap on a card.
 */
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/CameraManager.h"
#include "conversation/choosing/ChooseCharacterButtonUI.h"
#include "conversation/choosing/ChooseMissionUI.h"
#include "conversation/choosing/MissionButtonUI.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSpace.h"
#include "support/Picture.h"
#include "support/app/ConversationTest.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr const char* DRAW_MISSIONS = "/session/drawMissions";
constexpr const char* BACK = "ChooseMissionUI.backButton";

class ChoosingTest : public ConversationTest {
protected:
    ChoosingTest() {
        // Subscribed in the constructor, so the first offer is caught as well. Each offer replaces
        // the last, and the count of cards can therefore be checked against the newest draw alone.
        Listen(SessionState::OnChooseCharactersStart, [this](const auto& offered) { characters = offered; });
    }

    void ShowCharacters() {
        StartSession();
        WaitUntilSeen("ChooseCharacterUI.reDrawCharactersButton");
        // The button can be seen before the cards are at rest, and positions measured during the
        // fly-in would vary.
        RunFor(1.2);
    }

    void WaitUntilSeen(const ScreenTarget& target) {
        WaitUntil([&] { return target.IsVisible(); });
    }

    // Searches the scene on each call. A list kept from before a redraw would still name the old
    // cards.
    static auto Cards() { return Scenes::FindAll<ChooseCharacterButtonUI>(); }
    static bool Sees(std::string text) { return ScreenTarget::Text(std::move(text)).IsVisible(); }

    std::vector<SessionState::ChooseableCharacterInfo> characters;
};

TEST_F(ChoosingTest, CardsStayOnTheScreenApartAndKeepAStrangersName) {
    ShowCharacters();
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    std::vector<Rect> rects;
    const Ref<Camera> camera = Game().CameraManager->GetActiveCameraMain();
    for (const auto& card : cards) {
        const Rect rect = UiSpace::ScreenRect(*card->Self());
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.Max().x, UiSpace::Screen().size.x);
        // Over its own character: a card that makes room for another rises by one card's height at most.
        const Object& character = *card->GetCharacterInfo().CharacterSceneObject;
        // The point on the screen that the card hangs from. With a card 100 high, a lower edge 149
        // above this point passes and one 150 above it fails.
        const Vec2 hook =
            camera->WorldToScreenPoint(character.Position() + ChooseCharacterButtonUI::GetCharacterOffset());
        EXPECT_LT(rect.min.y - hook.y, rect.size.y * 1.5f) << character.Name();
        const auto& relationship = card->GetCharacterInfo().CharacterInfo.Relationship;
        // Exactly one of the two must hold. A stranger's name on the screen gives true and true, a
        // known name that is missing gives false and false, and both fail.
        EXPECT_NE(Sees(relationship.CharacterName),
                  relationship.RelationshipStatus == CharacterRelationshipStatus::Stranger);
        // Compared only with the cards before it, so each pair is checked once and no card is
        // compared with itself.
        for (const Rect& other : rects) EXPECT_FALSE(rect.Overlaps(other)) << character.Name();
        rects.push_back(rect);
    }

    // The character vanishes while its card is still up. The frames that follow and the way home
    // must cope with that.
    characters[0].CharacterSceneObject->Destroy();
    RunFor(0.2);
    hand.Tap("ChooseCharacterUI.homeButton");
    WaitForState("CityHomeState");
}

TEST_F(ChoosingTest, ARedrawDuringTheFlyInAndAQuickReturnLeaveNoOldCards) {
    StartSession();
    // Does not use ShowCharacters, whose extra wait would let the fly-in end before the redraw.
    WaitUntilSeen("Cards/Body");
    Session().HandleReDrawCharacters();
    WaitFor(SessionState::OnChooseCharactersStart);
    RunFor(2.5);
    EXPECT_EQ(Cards().size(), characters.size());

    hand.Tap(Cards().at(0)->Self());
    // Shorter than the 0.6 seconds that a mission draw takes, so the way back is taken before any
    // missions arrive.
    RunFor(0.2);
    Session().HandleBackFromChooseMission();
    RunFor(3);
    EXPECT_EQ(Cards().size(), characters.size());
    EXPECT_TRUE(ScreenTarget("Cards/Body").IsVisible());
}

TEST_F(ChoosingTest, AfterTheWindowChangesShapeThePromptAndTheMissionsStandWhereAFreshOpeningPutsThem) {
    // A window of 450x1000 is taller than a phone's 9:16, where the prompt sits lower and is taller.
    Device::SetScreenSize({450, 1000});
    RunFrames(2);
    ShowCharacters();
    const auto openMissions = [&] {
        hand.Tap(Cards().at(0)->Self());
        WaitUntilSeen(BACK);
        RunFor(1);
    };
    // Rounds to whole pixels, so that small float differences between a resized and a new layout
    // don't count: 99.8 and 100.4 both become 100. The screen is looked up on each call, as the
    // one from an earlier opening is gone.
    const auto places = [] {
        const Ref<Object> screen = Scenes::FindAll<ChooseMissionUI>().at(0)->Self();
        std::vector<std::array<long, 4>> places;
        for (const char* name : {"Prompt", "List"}) {
            const Rect rect = UiSpace::ScreenRect(*screen->FindDeep(name));
            places.push_back(
                {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x), std::lround(rect.size.y)});
        }
        return places;
    };
    openMissions();
    // Goes from the tall shape to a wide one, back to the tall one and then to exactly 9:16 (540 /
    // 960 = 0.5625), so each step changes the shape under an open screen.
    for (const ScreenSize size : {ScreenSize{1280, 800}, {450, 1000}, {540, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        // Must be measured before going back, while the screen that lived through the change still
        // exists.
        const auto resized = places();
        // Each opening makes the screen anew.
        hand.Tap(BACK);
        WaitUntil([] { return ScreenTarget("ChooseCharacterUI.reDrawCharactersButton").IsVisible(); });
        RunFor(1.2);
        openMissions();
        EXPECT_EQ(resized, places());
    }
}

TEST_F(ChoosingTest, TheRandomCardPicksAnAvailableMission) {
    EditReply<DrawMissionsResponseDto>(DRAW_MISSIONS, [](DrawMissionsResponseDto& reply) {
        // Copied before the erase below, which may remove this very mission from the available
        // ones.
        reply.StrangerLockedMissions = {reply.AvailableMissions.back()};
        // Leaves one mission to pick from, which makes the outcome of the random card certain.
        std::erase_if(reply.AvailableMissions, [](const MissionGameDto& mission) { return mission.Key != "weather"; });
        reply.LockedSlots = {{7}};
    });
    ShowCharacters();
    hand.Tap(Cards().at(0)->Self());
    WaitUntilSeen(BACK);
    EXPECT_FALSE(ScreenTarget("ChooseMissionUI.homeButton").IsVisible());
    EXPECT_TRUE(Sees("Opens when your mission levels add up to 7."));
    EXPECT_TRUE(Sees("Get to know this person first."));
    TakePicture("locked-missions");
    hand.Tap("RandomMission");
    EXPECT_EQ(Session().GetActiveMission().value().Key, "weather");
}

TEST_F(ChoosingTest, WithoutMissionsNeitherStaticCardCanBeChosen) {
    EditReply<DrawMissionsResponseDto>(DRAW_MISSIONS, [](DrawMissionsResponseDto& reply) { reply = {}; });
    ShowCharacters();
    hand.Tap(Cards().at(0)->Self());
    WaitUntilSeen(BACK);
    const auto cards = Scenes::FindAll<MissionButtonUI>();
    // Stops here if the cards are missing, since the loop below would pass on an empty list.
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) EXPECT_FALSE(card->Find<ButtonUI>()->IsInteractable());
}

TEST_F(ChoosingTest, ASlowDrawOffersTheWayBackAndShowsNothingAfterIt) {
    int shown = 0;
    Listen(ChooseMissionUI::OnShowMissions, [&] { ++shown; });
    ShowCharacters();
    // An unfinished download holds the mission screen back. It has to be registered before the tap
    // that starts the draw.
    Game().AssetLoadingManager->TrackUrlDownloadProgress("slow picture", 10);
    hand.Tap(Cards().at(0)->Self());
    RunFor(1.7);
    EXPECT_FALSE(ScreenTarget(BACK).IsVisible());
    // Brings the wait to 2.9 seconds after the tap. By then the loading disc must show, and the
    // back button tapped next must work.
    RunFor(1.2);
    EXPECT_TRUE(ScreenTarget("Loading/Disc").IsVisible());

    hand.Tap(BACK);
    // The download ends only after the way back was taken, so a screen that was still waiting for
    // it would now show itself and raise the count.
    Game().AssetLoadingManager->TrackFinishUrlDownload("slow picture");
    RunFor(3);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(ScreenTarget("Cards/Body").IsVisible());
}

}  // namespace
}  // namespace Velquor
