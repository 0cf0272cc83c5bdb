/*
 * Opens players' profiles from the city's home and checks what the panel shows while the server's
 * replies are edited, delayed, refused or lost. Edits and faults are set on the tap before the
 * opening or tap they are meant for. The panel keeps the details it loaded last for some ten
 * seconds, so a test that needs a new reply switches to another profile, waits, or reports a new
 * picture.
 */
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeTest.h"
#include "engine/net/ImageDownloader.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "profile/details/ProfileDetailsUI.h"
#include "profile/edit/ProfileUpdatePictureUI.h"
#include "progression/leagues/FriendsEntryUI.h"

namespace Velquor {
namespace {

using Details = GetProfileDetailsResponseDto;

constexpr const char* DETAILS = "/gameMenu/getProfileDetails";
// Not followed when a test begins, so the panel offers "Follow".
constexpr const char* MIKA = "00000002-0000-4000-8000-000000000001";
constexpr const char* JONAS = "00000002-0000-4000-8000-000000000005";

class ProfileDetailsUITest : public CityHomeTest {
protected:
    void SetUp() override {
        CityHomeTest::SetUp();
        EnterHome();
    }

    // Raises the event of a clicked friend entry, so no list has to be on screen, and then gives
    // the panel time to load and grow. A short time leaves it in the middle of that.
    void Open(std::string profileUuid, double seconds = 1) {
        FriendsEntryUI::OnFriendClicked.Raise({200, 300}, {.Uuid = std::move(profileUuid)});
        RunFor(seconds);
    }

    // A function and not a constant, because the active profile is known only after the sign-in.
    static std::string OwnUuid() { return Game().PreferencesManager->GetActiveProfileUuid(); }
    static Ref<Object> Piece(std::string_view name) { return The<ProfileDetailsUI>().Self()->FindDeep(name); }
};

TEST_F(ProfileDetailsUITest, ThePanelGrowsWithTheLanguagesAndThenScrolls) {
    // On the own profile two more languages add 280, so 140 each. Mika's panel is 560 with none,
    // and three would bring it to 980, but it stops at 820 and scrolls. The two profiles take
    // turns so that every opening fetches its new number of languages.
    const struct {
        std::string uuid;
        size_t languages;
        float panel;
        bool scrolls;
    } cases[] = {{MIKA, 3, 820, true}, {OwnUuid(), 3, 780, false}, {MIKA, 0, 560, false}, {OwnUuid(), 1, 500, false}};
    for (const auto& test : cases) {
        EditReply<Details>(DETAILS, [count = test.languages](Details& reply) {
            auto& languages = reply.ProfileDetails.LanguageProgressInfos;
            // The new list is built in full before it is assigned, so the first language is still
            // there to copy, even for a count of 0.
            languages = std::vector(count, languages.front());
        });
        Open(test.uuid);
        EXPECT_EQ(Piece("Panel")->Height(), test.panel);
        EXPECT_EQ(Piece("List")->Find<ScrollView>()->IsEnabled(), test.scrolls);
        // The copies all carry the same name, so the number of times it is seen is the number of
        // rows.
        EXPECT_EQ(ScreenTarget::Text("Spanish").Find().size(), test.languages);
        EXPECT_EQ(Sees("Follow"), test.uuid == MIKA);
    }
}

TEST_F(ProfileDetailsUITest, ALanguagesNameBoxFitsTheName) {
    // A profile opened again soon is not fetched again, so each name comes with another.
    for (const auto& [profile, name] : {std::pair<std::string, std::string>{MIKA, "Spanish"},
                                        {JONAS, "Brazilian Portuguese"},
                                        {OwnUuid(), "Portugués de Brasil y de las Azores"}}) {
        EditReply<Details>(DETAILS, [name](Details& reply) {
            auto& languages = reply.ProfileDetails.LanguageProgressInfos;
            languages.resize(1);
            languages[0].LanguageName = name;
        });
        Open(profile);
        const Ref<Object> box = Piece("Language")->FindChild("Name");
        const Ref<TextField> text = box->Find<TextField>();
        // The box grows with the name up to 300, and the drawn text must fill it to within 2
        // units, for the short name as for the longest.
        EXPECT_LE(box->Width(), 300) << name;
        EXPECT_NEAR(text->TextBounds().size.x, box->Width(), 2) << name;
    }
}

TEST_F(ProfileDetailsUITest, TheSameProfileLoadsAgainOnlyWhenOldFailedOrGivenANewPicture) {
    // The second opening comes 9 seconds after the first and uses the kept details; the third
    // comes after 11 and loads again.
    Open(OwnUuid(), 9);
    Open(OwnUuid(), 2);
    EXPECT_EQ(CallCount(DETAILS), 1u);
    Open(OwnUuid());
    EXPECT_EQ(CallCount(DETAILS), 2u);

    // The details were loaded a second ago and would still be used, but a new picture makes them
    // outdated, so the next opening asks the server and meets the refusal.
    ProfileUpdatePictureUI::OnProfilePictureUpdated.Raise();
    Refuse(DETAILS);
    Open(OwnUuid());
    EXPECT_THAT(shownErrors, testing::ElementsAre(testing::HasSubstr("Error loading profile details")));
    EXPECT_FALSE(Shows("ProfileDetailsUI.closeButton"));

    tap->Restore(DETAILS);
    // A failed load is not kept, so this opening asks again at once.
    Open(OwnUuid());
    EXPECT_TRUE(Sees("Spanish"));
}

TEST_F(ProfileDetailsUITest, NothingOfAnEarlierPlayerShowsForALaterOne) {
    tap->Delay(DETAILS, 1);
    // Mika's reply is still held back when Jonas is opened, and it must not overwrite his panel
    // when it arrives.
    Open(MIKA, 0.1);
    Open(JONAS, 3);
    EXPECT_EQ(CallCount(DETAILS), 3u);
    EXPECT_TRUE(Sees("Jonas"));
    EXPECT_TRUE(Piece("Illustration")->Find<Image>()->IsRunning());

    // Mika's languages are still waiting for the panel to grow.
    Open(MIKA, 0.1);
    tap->Delay(DETAILS, 1);
    Open(JONAS, 0.5);
    // Neither the rows nor their parent may be switched on while Jonas is loading, or Mika's
    // languages would show under his name.
    EXPECT_FALSE(Piece("Rows")->IsActive() || Piece("Rows")->Parent()->IsActiveSelf());
    RunFor(2);

    // A city without an illustration must leave the picture stopped, not running on with the one
    // shown for Jonas.
    EditReply<Details>(DETAILS, [](Details& reply) { reply.ProfileDetails.SelectedCityKey = "atlantis"; });
    Open(MIKA);
    EXPECT_FALSE(Piece("Illustration")->Find<Image>()->IsRunning());
}

TEST_F(ProfileDetailsUITest, FollowingAndUnfollowingReloadTheFriendsAtOnce) {
    // Mika already follows the player, so the button reads "Follow back", and returns to that
    // after unfollowing.
    EditReply<Details>(DETAILS, [](Details& reply) { reply.ProfileDetails.IsFollowedBy = true; });
    Open(MIKA);
    const auto isFriend = [] {
        // Looks in the league data held by the home and not in the panel, so it shows that the
        // friends were reloaded.
        return std::ranges::count(Home().GetLatestLeagueData().value().Friends, MIKA, &ProfileFriendInfoDto::Uuid) > 0;
    };
    hand.Tap(ScreenTarget::Text("Follow back"));
    RunFor(0.5);
    EXPECT_TRUE(isFriend());

    hand.Tap(ScreenTarget::Text("Unfollow"));
    RunFor(0.5);
    EXPECT_FALSE(isFriend());
    EXPECT_TRUE(Sees("Follow back"));
}

TEST_F(ProfileDetailsUITest, ARefusedFollowOrUnfollowTurnsTheButtonBack) {
    Open(MIKA);
    // The order matters: the second round starts from the "Unfollow" that the first one leaves
    // behind. In each round the refused tap comes first and must restore the old label, and the
    // same tap then succeeds.
    for (const auto& [path, before, after] : {std::tuple("/gameMenu/followProfile", "Follow", "Unfollow"),
                                              std::tuple("/gameMenu/unfollowProfile", "Unfollow", "Follow")}) {
        Refuse(path);
        hand.Tap(ScreenTarget::Text(before));
        RunFor(1);
        EXPECT_TRUE(Sees(before)) << path;
        tap->Restore(path);
        hand.Tap(ScreenTarget::Text(before));
        RunFor(1);
        EXPECT_TRUE(Sees(after)) << path;
    }
}

// The server carried the change out, but its answer was lost: the button shows what the server now holds, also on a
// profile opened again later, which asks the server anew.
TEST_F(ProfileDetailsUITest, AFollowOrUnfollowWhoseReplyIsLostKeepsItsNewLabel) {
    ExpectError("NetworkManager | OnError");
    Open(MIKA);
    // Each row starts from the label the row before it ended with. The three faults lose the reply
    // in different ways, after the server has already acted on the request.
    const struct {
        const char* path;
        ServerTap::Fault fault;
        const char* before;
        const char* after;
    } cases[] = {{"/gameMenu/followProfile", ServerTap::Fault::Drop, "Follow", "Unfollow"},
                 {"/gameMenu/unfollowProfile", ServerTap::Fault::Truncation, "Unfollow", "Follow"},
                 {"/gameMenu/followProfile", ServerTap::Fault::WrongShape, "Follow", "Unfollow"}};
    for (const auto& test : cases) {
        const size_t sent = CallCount(test.path);
        tap->Fail(1, test.fault);
        hand.Tap(ScreenTarget::Text(test.before));
        RunFor(1);
        // One tap sends one request: a lost reply must not cause the change to be sent again.
        ASSERT_EQ(CallCount(test.path), sent + 1);
        EXPECT_TRUE(Sees(test.after)) << test.path;
        EXPECT_EQ(shownErrors.size(), 1u) << test.path;
        shownErrors.clear();

        hand.Tap("ProfileDetailsUI.closeButton");
        // Longer than the details are kept, so that opening Mika again really asks the server and
        // the label cannot come from memory.
        RunFor(11);
        const size_t loads = CallCount(DETAILS);
        Open(MIKA, 2);
        EXPECT_EQ(CallCount(DETAILS), loads + 1);
        EXPECT_TRUE(Sees(test.after)) << test.path << " reopened";
    }
}

}  // namespace

}  // namespace Velquor
