/*
 * Runs one short session in each listed level, from the offer of characters through a card and the
 * random mission to the first turn. The table gives each level's id with the scene and the number
 * of characters it must lead to.
 */
#include "support/app/ConversationTest.h"

namespace Velquor {
namespace {

struct Offer {
    int levelId;
    const char* scene;
    size_t characters;
};

// GoogleTest finds this by argument-dependent lookup and names the scene when a case fails,
// instead of printing the bytes of the struct.
void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.scene;
}

const Offer OFFERS[] = {
    {103, "Level_Park", 3}, {104, "Level_GroceryStore", 2}, {105, "Level_Restaurant", 2}, {106, "Level_Downtown", 3},
    {107, "Level_Gym", 2},  {108, "Level_Office", 2},       {109, "Level_Hospital", 2},
};

class LevelSessionTest : public ConversationTest, public testing::WithParamInterface<Offer> {
protected:
    LevelSessionTest() { fixture = "all-levels"; }
};

TEST_P(LevelSessionTest, OffersItsCharactersAndStartsAConversation) {
    std::vector<SessionState::ChooseableCharacterInfo> characters;
    Listen(SessionState::OnChooseCharactersStart, [&](const auto& offered) { characters = offered; });
    StartSession({.LevelId = GetParam().levelId});
    WaitFor(SessionState::OnChooseCharactersStart);
    EXPECT_EQ(Scenes::ActiveName(), GetParam().scene);
    // Ends the case on a wrong count, before any card is tapped.
    ASSERT_EQ(characters.size(), GetParam().characters);

    RunFor(2);
    hand.Tap("Cards/Body");
    WaitFor(SessionState::OnMissionsDrawn);
    RunFor(2);
    hand.Tap("RandomMission");
    WaitForTurn();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSessionTest, testing::ValuesIn(OFFERS));

}  // namespace
}  // namespace Velquor
