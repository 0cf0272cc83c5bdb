/*
 * Drives the relationships page of the city home through taps and scripted replies. A test first
 * edits or refuses the page's reply, then enters the home and opens the page, since the list is
 * requested when the page opens and not on entering. What the learner sees, the events raised and
 * the number of calls are then checked.
 */
#include "cityhome/CityHomeTest.h"
#include "engine/scene/FrameLoop.h"

namespace Velquor {
namespace {

using Relationships = GameMenuCityHomeRelationshipsResponse;

constexpr const char* RELATIONSHIPS = "/gameMenu/cityHomeRelationships";

class RelationshipsTest : public CityHomeTest {
protected:
    // Needs the page to be open already, because it leaves by the map button before opening the
    // page again.
    void Reopen() {
        hand.Tap("MapButton");
        Open();
    }

    void Open() {
        hand.Tap("RelationshipsButton");
        RunFor(0.5);
    }
};

TEST_F(RelationshipsTest, TheUnreadButtonReachesTheUnreadMessageBehindAReadOne) {
    EditReply<Relationships>(RELATIONSHIPS, [](Relationships& reply) {
        reply.Relationships.resize(1);
        const std::string character = reply.Relationships[0].CharacterUuid;
        // The read message comes first and another sender's unread one last, so taking simply the
        // first or the last message would open the wrong one.
        reply.NotificationMessages = {{character, "character-message-1", true},
                                      {character, "character-message-2", false},
                                      {"stranger", "other", false}};
    });
    std::vector<std::string> opened;
    Listen(CityHomeState::OnViewNotificationCharacterMessageClicked,
           [&](const auto& args) { opened.push_back(args.NotificationCharacterMessageUuid); });
    EnterHome();
    Open();
    // While an unread message waits, the entry offers no Talk button.
    EXPECT_FALSE(Shows("Relationships/Talk"));

    hand.Tap("Relationships/ReadNew");
    RunFor(1);
    hand.Tap("CharacterMessage/Close");
    hand.Tap("Relationships/Read");
    EXPECT_THAT(opened, testing::ElementsAre("character-message-2", "character-message-1"));
}

TEST_F(RelationshipsTest, TalkStartsASessionWithThatCharacter) {
    EditReply<Relationships>(RELATIONSHIPS, [](Relationships& reply) {
        // With a single entry left, the path of the Talk button can mean hers alone.
        std::erase_if(reply.Relationships, [](const auto& known) { return known.CharacterName != "Carmen"; });
    });
    EnterHome();
    Open();
    hand.Tap("Relationships/Talk");
    WaitForState("SessionState");
    WaitUntil([] { return Sees("Carmen"); });
}

TEST_F(RelationshipsTest, ItLoadsAgainAfterAFailureAndAfterAMinuteButNotSooner) {
    EnterHome();
    EXPECT_EQ(CallCount(RELATIONSHIPS), 0u);
    Refuse(RELATIONSHIPS);
    Open();
    EXPECT_THAT(shownErrors, testing::ElementsAre(testing::HasSubstr("Error loading relationships.")));
    EXPECT_TRUE(Shows("Relationships/Spinner"));

    tap->Restore(RELATIONSHIPS);
    RunFor(10);
    Reopen();
    EXPECT_TRUE(Sees("Lucía"));
    RunFor(55);
    Reopen();
    // The two calls are the refused one and the retry, so the visit 55 seconds after the
    // successful load made none.
    EXPECT_EQ(CallCount(RELATIONSHIPS), 2u);

    EditReply<Relationships>(RELATIONSHIPS, [](Relationships& reply) { reply = {}; });
    // By now at least 0.5 + 55 + 0.5 + 5 = 61 seconds have passed since the list was loaded, so
    // regaining the focus fetches the emptied reply without the page being reopened.
    RunFor(5);
    FrameLoop::SetFocused(false);
    RunFrames();
    FrameLoop::SetFocused(true);
    RunFor(0.5);
    EXPECT_FALSE(Sees("Lucía"));
    EXPECT_TRUE(Sees("No one here yet"));
}

}  // namespace

}  // namespace Velquor
