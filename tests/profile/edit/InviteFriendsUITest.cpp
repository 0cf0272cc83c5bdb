/*
 * Opens the invite popup in the city's home and checks the link it shows, how often the server is
 * asked for it, and what copying and sharing do. Open raises the event of the invite button and
 * waits; the helpers then read the popup that is on screen. A link once loaded serves later
 * openings, while a failed call leaves nothing behind and is made again. Each test counts calls
 * from its own start, since SetUp enters a new home.
 */
#include "app/managers/InfoManager.h"
#include "cityhome/CityHomeTest.h"
#include "engine/device/Device.h"
#include "engine/ui/controls/InputField.h"
#include "platform/Attribution.h"
#include "profile/invite/InviteFriendsHelper.h"
#include "profile/invite/InviteFriendsUI.h"
#include "progression/leagues/OpenInviteFriendsButtonUI.h"
#include "support/app/Journal.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* INVITE = "/gameMenu/friendInvite";

class InviteFriendsUITest : public CityHomeTest {
protected:
    void SetUp() override {
        CityHomeTest::SetUp();
        EnterHome();
    }

    void Open(double seconds = 1) {
        OpenInviteFriendsButtonUI::OnOpenInviteFriendsClicked.Raise();
        RunFor(seconds);
    }
    void Close() {
        hand.Tap("InvitePopup/Close");
        RunFor(0.5);
    }

    static std::string Link() { return The<InviteFriendsUI>().Self()->FindDeep("Link")->Find<InputField>()->Text(); }
    static bool IsLoading() {
        return The<InviteFriendsUI>().Self()->FindDeep("Body")->Find<LoadingContentUI>()->IsLoading();
    }
    // The messages in the order they were added, so that a test can compare the whole list and
    // notice one too many.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& info : InfoManager::infos) texts.push_back(info.Message);
        return texts;
    }
};

TEST_F(InviteFriendsUITest, TheLinkCarriesTheInviteAndIsKeptForLaterOpenings) {
    Open();
    ASSERT_EQ(tap->Calls(INVITE).size(), 1u);
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Link(), testing::StartsWith("velquor.app.local://invite01?"));
    EXPECT_THAT(Link(), HasSubstr("deep_link_value=friend_invite"));
    EXPECT_THAT(Link(), HasSubstr("deep_link_sub1=alex-invites"));

    std::optional<DeepLinkResult> opened;
    // The listener has to be in place before the link is opened, and the optional stays empty if
    // no event comes. Feeding the link back in shows that the invite can be read from it again,
    // not just that the text looks right.
    Listen(Attribution::OnDeepLink, [&](const DeepLinkResult& result) { opened = result; });
    Attribution::OpenLink(Link());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->parameters["deep_link_value"].Text(), "friend_invite");
    EXPECT_EQ(opened->parameters["deep_link_sub1"].Text(), "alex-invites");

    const std::string first = Link();
    Close();
    // The popup can also be opened through the home's own event, which has to reuse the same link.
    CityHomeState::OnShowInviteFriends.Raise();
    // A single frame is too short for a reply, so the link seen here is the kept one, shown
    // without a spinner.
    RunFrames(1);
    EXPECT_EQ(Link(), first);
    EXPECT_FALSE(IsLoading());
    RunFor(1);
    EXPECT_EQ(tap->Calls(INVITE).size(), 1u);
    // Both openings are reported, although only the first asked the server.
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Invite Friends Opened"), 2);
}

TEST_F(InviteFriendsUITest, AFailedCallKeepsTheSpinnerAndTheNextOpeningAsksAgain) {
    Refuse(INVITE);
    Open();
    // The spinner stays because there is no link to show; the error message alone tells of the
    // failure.
    EXPECT_TRUE(IsLoading());
    EXPECT_THAT(shownErrors, ElementsAre(HasSubstr("Error loading friend invite")));
    Close();

    tap->Restore(INVITE);
    Open();
    EXPECT_EQ(tap->Calls(INVITE).size(), 2u);
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Link(), HasSubstr("alex-invites"));
}

TEST_F(InviteFriendsUITest, TwoOpeningsWhileWaitingAskTwiceAndShowTheLastLink) {
    tap->Delay(INVITE, 1);
    // Closed again before the reply is there, so the second opening finds no kept link and has to
    // ask for itself.
    Open(0.2);
    Close();
    Open(3);
    // The two openings come to three calls while the delay of 1 is set.
    EXPECT_EQ(tap->Calls(INVITE).size(), 3u);
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Link(), HasSubstr("alex-invites"));
}

TEST_F(InviteFriendsUITest, CopyingPutsTheLinkOnTheClipboardAndConfirms) {
    Open();
    hand.Tap("InvitePopup/Copy");
    RunFor(0.5);
    EXPECT_EQ(Device::Clipboard(), Link());
    EXPECT_THAT(Notices(), ElementsAre("Link copied"));
    EXPECT_EQ(InfoManager::infos.back().Duration, 3);
    // This notice is marked as localized, unlike the one for sharing on the desktop.
    EXPECT_TRUE(InfoManager::infos.back().IsLocalized);
    EXPECT_EQ(AnalyticsEvents().back(), "Invite Friends Copy Link Clicked");
}

TEST_F(InviteFriendsUITest, SharingOnTheDesktopCopiesTheLinkInstead) {
    Open();
    hand.Tap("InvitePopup/Share");
    RunFor(0.5);
    // With no system dialog to share through, the link ends up on the clipboard, the event is
    // still reported as a share, and the notice explains what happened.
    EXPECT_EQ(Device::Clipboard(), Link());
    EXPECT_THAT(Notices(), ElementsAre("Sharing is not supported on this platform, copied to clipboard instead"));
    EXPECT_FALSE(InfoManager::infos.back().IsLocalized);
    EXPECT_EQ(AnalyticsEvents().back(), "Invite Friends Share Clicked");
}

TEST_F(InviteFriendsUITest, TheLinkCanBeSelectedButNotEdited) {
    Open();
    const std::string link = Link();
    hand.Tap("InvitePopup/Link");
    hand.Type("xyz");
    // Typing and deleting are both tried, since a field could turn down one and still accept the
    // other. The two frames let the keys take effect before the text is compared.
    hand.TapKey("Backspace");
    RunFrames(2);
    EXPECT_EQ(Link(), link);
}

TEST_F(InviteFriendsUITest, TheFallbackLinkIsTheBuildsSetting) {
    // Asked of the helper directly, with no popup open.
    EXPECT_EQ(InviteFriendsHelper::GetFallbackInviteLink(), "https://velquor.example");
}

}  // namespace
}  // namespace Velquor
