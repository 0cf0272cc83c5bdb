/*
 * Shows the feedback popup and the team's message popup against a local server, answers them with
 * simulated taps and checks what reaches the server and which links open. Requests go through a
 * tap that records their bodies, and links end up in a list instead of a browser. A test first
 * shows a popup and keeps it in the fixture, since the helpers for height and visibility read it
 * from there. Two further tests check the building and filtering of links without starting the
 * app.
 */
#include "backend/NetworkManager.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "profile/feedback/AdminMessageReceivedUI.h"
#include "profile/feedback/AppRatingItemUI.h"
#include "profile/feedback/GiveFeedbackUI.h"
#include "records/wire/Wire.h"
#include "support/ServerTap.h"
#include "support/app/AppTest.h"
#include "support/app/DeepPath.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class FeedbackTest : public AppTest {
protected:
    // The order matters: the tap needs the server's address, and the managers have to start with
    // the tap's address, or their requests would go past the record.
    void SetUp() override {
        UseLocalServer("requests");
        options.server = tap.emplace(server->Address()).Address();
        StartManagers();
        SignIn();
        Device::SetDesktopServices({.openUrl = [this](const std::string& url) { opened.push_back(url); }});
    }

    // Raises the event that the popup listens to, so a test can choose any type, even one the
    // server would not offer. The half second lets the popup finish opening.
    void Request(std::string uuid, FeedbackRequestType type, RequestFeedbackContext context = {}) {
        GiveFeedbackUI::RequestFeedback.Raise({std::move(uuid), type, std::move(context)});
        RunFor(0.5);
    }

    /// Asks the server for its pending request, as the city home does, and passes it on. Returns its uuid.
    std::optional<std::string> RequestFromServer() {
        const auto response = Await(Game().NetworkManager->CheckForFeedbackRequest({}).Start());
        const auto& [uuid, type, context] = response.Body;
        // A reply without a uuid, a type or a context means that nothing is pending, and the popup
        // is left alone.
        if (!uuid || !type || !context) return std::nullopt;
        Request(*uuid, *type, *context);
        return uuid;
    }

    // Asks the server anew, so it tells what was stored there and not what the popup believes.
    bool IsReadOnServer() {
        return Await(Game().NetworkManager->GetAdminMessage({.AdminMessageUuid = "admin-message-1"}).Start())
            .Body.AdminMessage.IsRead;
    }

    // Keeps the order in which the calls were recorded, so tests can compare whole sequences.
    std::vector<std::string> Bodies(std::string_view path) const {
        std::vector<std::string> bodies;
        for (const auto& call : tap->Calls(path)) bodies.push_back(call.body);
        return bodies;
    }

    float Height() const { return FindDeepPath(popup, "Panel")->Height(); }
    bool IsOpen() const { return popup->Find<PopupUI>()->IsShown(); }

    // Optional because the tap can be built only once SetUp has started the server it forwards to.
    std::optional<ServerTap> tap;
    std::vector<std::string> opened;
    Ref<Object> popup;
};

TEST(FeedbackLinksTest, OnlyWebLinksOpen) {
    std::vector<std::string> opened;
    Device::SetDesktopServices({.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    for (const char* link : {"", "javascript:alert(1)", "file:///etc/passwd", "mailto:a@b.c", "--help"})
        EXPECT_FALSE(GiveFeedbackUI::OpenWebLink(link)) << link;
    EXPECT_TRUE(GiveFeedbackUI::OpenWebLink("https://example.org/a b"));
    EXPECT_TRUE(GiveFeedbackUI::OpenWebLink("HTTP://example.org"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/a b", "HTTP://example.org"));
}

TEST(AdminReplyLinkTest, TheAddressCannotAddHeadersAndTheBodyIsEncoded) {
    AdminMessageGameDto message{
        .Message = "Thanks \"Alex\"", .AdminUserName = "Robin", .AdminEmail = "robin@example.org"};
    EXPECT_EQ(AdminMessageReceivedUI::BuildReplyLink(message),
              "mailto:robin@example.org?subject=RE%3A%20Feedback&body=Hello%20Robin%2C%20%0A%0A%20In%20response%20to%3A"
              "%20%22Thanks%20%22Alex%22%22%0A%0A");
    // A raw "?" or "&" in the address would begin mail fields of its own, so both are encoded, as
    // are the space, "%", "#" and line breaks; "@", "=" and ":" stay. The first plain "?" is thus
    // the one before the subject.
    message.AdminEmail = "a@b.c?bcc=x@y.z&cc=q 100%#\r\nX: y";
    const std::string link = AdminMessageReceivedUI::BuildReplyLink(message);
    EXPECT_TRUE(link.starts_with("mailto:a@b.c%3Fbcc=x@y.z%26cc=q%20100%25%23%0D%0AX:%20y?subject=")) << link;
}

TEST_F(FeedbackTest, AnUnknownTypeShowsNothingAndTheOthersOpenAtTheirHeight) {
    popup = Show("account/FeedbackPopup");
    // The value 9 matches none of the types below, so the popup stays closed even though the uuid
    // is a usual one.
    Request("rating", static_cast<FeedbackRequestType>(9));
    EXPECT_FALSE(IsOpen());
    const std::vector<std::pair<FeedbackRequestType, float>> table{
        {FeedbackRequestType::AppFeedback, 400},   {FeedbackRequestType::StoreReview, 570},
        {FeedbackRequestType::Survey, 570},        {FeedbackRequestType::Roadmap, 570},
        {FeedbackRequestType::InviteFriends, 570}, {FeedbackRequestType::Discord, 570}};
    for (const auto& [type, height] : table) {
        // The uuid stays the same for every row, which shows that the type alone picks the content
        // and its height.
        Request("roadmap", type);
        EXPECT_TRUE(IsOpen()) << EnumName(type);
        EXPECT_FLOAT_EQ(Height(), height) << EnumName(type);
        hand.Tap(FindDeepPath(popup, "Close"));
        RunFor(0.5);
    }
    RunFor(1);
    // Closing without an answer is reported too: six rows give six responses, and the unknown type
    // gave none.
    EXPECT_THAT(Bodies("/gameMenu/respondToFeedbackRequest"), SizeIs(6));
}

TEST_F(FeedbackTest, HoverLightsTheStarsUpToItAndTheChosenOnesStayLit) {
    popup = Show("account/FeedbackPopup");
    Request("rating", FeedbackRequestType::AppFeedback);
    // Scale and the filled star's alpha of the stars rated 1 to 5.
    const auto looks = [&] {
        std::vector<std::pair<float, float>> result;
        for (int rating = 1; rating <= 5; ++rating) {
            const Ref<Object> item = FindDeepPath(popup, "Rating" + std::to_string(rating));
            result.emplace_back(item->LocalScale().x, FindDeepPath(item, "Filled")->Find<CanvasGroup>()->Alpha());
        }
        return result;
    };
    using Look = std::pair<float, float>;
    const Look unlit{1, 0}, hovered{1.2f, 0.8f}, chosen{1.3f, 1};

    hand.Hover(FindDeepPath(popup, "Rating3"));
    RunFor(0.5);
    EXPECT_THAT(looks(), ElementsAre(hovered, hovered, hovered, unlit, unlit));
    // Moving to the title takes the pointer off the stars, so what stays lit is due to a choice
    // and not to hovering. After the tap below this is needed as well, because the hand is still
    // on the fourth star.
    hand.Hover(FindDeepPath(popup, "AppFeedback/Title"));
    RunFor(0.5);
    EXPECT_THAT(looks(), ElementsAre(unlit, unlit, unlit, unlit, unlit));

    hand.Tap(FindDeepPath(popup, "Rating4"));
    hand.Hover(FindDeepPath(popup, "AppFeedback/Title"));
    RunFor(0.5);
    EXPECT_THAT(looks(), ElementsAre(chosen, chosen, chosen, chosen, unlit));
}

TEST_F(FeedbackTest, ARatingIsSentOnceAndItsFollowUpTakesItsPlace) {
    popup = Show("account/FeedbackPopup");
    Request("rating", FeedbackRequestType::AppFeedback);
    hand.Tap(FindDeepPath(popup, "Rating4"));
    // The second tap comes before the first rating's follow-up is shown and is ignored: one body
    // is sent, with the rating 4.
    hand.Tap(FindDeepPath(popup, "Rating2"));
    RunFor(2);
    EXPECT_THAT(Bodies("/gameMenu/sendAppFeedback"), ElementsAre(ToJson(SendAppFeedbackDto{"rating", 4})));
    EXPECT_TRUE(FindDeepPath(popup, "StoreReview")->IsActive());
    EXPECT_FLOAT_EQ(Height(), 570);

    // Without a review prompt on this platform the store's page opens instead.
    hand.Tap(FindDeepPath(popup, "StoreReview/Confirm"));
    RunFor(1);
    EXPECT_THAT(opened, ElementsAre("https://example.org/store"));
    EXPECT_THAT(Bodies("/gameMenu/respondToFeedbackRequest"),
                ElementsAre(ToJson(RespondToFeedbackRequestDto{"store-review", FeedbackRequestResponse::Yes})));
    EXPECT_FALSE(IsOpen());

    // A new request may be rated afresh, and the stars chosen for the last one are no longer lit.
    Request("survey", FeedbackRequestType::AppFeedback);
    hand.Hover(FindDeepPath(popup, "AppFeedback/Title"));
    RunFor(0.5);
    // Scale 1 and alpha 0 are the look of an unlit star; a chosen one would still have 1.3 and 1.
    EXPECT_FLOAT_EQ(FindDeepPath(popup, "Rating4")->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(FindDeepPath(popup, "Rating4/Filled")->Find<CanvasGroup>()->Alpha(), 0);
    hand.Tap(FindDeepPath(popup, "Rating5"));
    RunFor(2);
    EXPECT_THAT(Bodies("/gameMenu/sendAppFeedback"), SizeIs(2));
}

// The server offers a request until it has its answer, so each answer that arrives lets the next one come.
TEST_F(FeedbackTest, EachKindIsShownAndItsAnswerReachesTheServer) {
    popup = Show("account/FeedbackPopup");
    ASSERT_EQ(RequestFromServer(), "rating");
    EXPECT_TRUE(FindDeepPath(popup, "AppFeedback")->IsActive());
    hand.Tap(FindDeepPath(popup, "Rating2"));
    RunFor(2);
    ASSERT_TRUE(FindDeepPath(popup, "StoreReview")->IsActive());
    hand.Tap(FindDeepPath(popup, "StoreReview/Confirm"));
    RunFor(1);

    // The order is the one in which the server hands out its requests, so an answer that got lost
    // would bring the same uuid again and stop the loop at its first line.
    const std::vector<std::pair<std::string, std::string>> table{
        {"survey", "Survey"}, {"roadmap", "Roadmap"}, {"invite", "InviteFriends"}, {"discord", "Discord"}};
    for (const auto& [uuid, content] : table) {
        ASSERT_EQ(RequestFromServer(), uuid);
        EXPECT_TRUE(IsOpen()) << uuid;
        EXPECT_TRUE(FindDeepPath(popup, content)->IsActive()) << uuid;
        if (uuid == "survey") {
            // After a low rating the survey asks what went wrong.
            EXPECT_EQ(FindDeepPath(popup, "Survey/Text")->Find<TextField>()->Text(),
                      "Sorry to hear that. What should we do better?");
        }
        hand.Tap(FindDeepPath(popup, content + "/Confirm"));
        RunFor(1);
        EXPECT_FALSE(IsOpen()) << uuid;
    }
    EXPECT_EQ(RequestFromServer(), std::nullopt);
    // Confirming the invitation opens no web link, so five confirmations leave four addresses.
    EXPECT_THAT(opened, ElementsAre("https://example.org/store", "https://example.org/survey",
                                    "https://example.org/roadmap", "https://example.org/chat"));
    // The five are the store review and the four rows of the table; the rating itself went to
    // another endpoint.
    EXPECT_THAT(Bodies("/gameMenu/respondToFeedbackRequest"), SizeIs(5));
}

TEST_F(FeedbackTest, TheTeamsMessageIsMarkedReadOnlyOnceShown) {
    popup = Show("account/AdminMessagePopup");
    AdminMessageReceivedUI::TriggerShowAdminMessage({"admin-message-1"});
    // After 0.2 seconds the message has not been shown yet, so "Later" leaves it unread, and the
    // two seconds that follow prove that no late mark is sent.
    RunFor(0.2);
    hand.Tap(FindDeepPath(popup, "Later"));
    RunFor(2);
    EXPECT_THAT(Bodies("/gameMenu/markAdminMessageAsRead"), IsEmpty());
    EXPECT_FALSE(IsReadOnServer());

    AdminMessageReceivedUI::TriggerShowAdminMessage({"admin-message-1"});
    RunFor(2);
    EXPECT_THAT(Bodies("/gameMenu/markAdminMessageAsRead"), SizeIs(1));
    EXPECT_TRUE(IsReadOnServer());
    EXPECT_TRUE(FindDeepPath(popup, "YourFeedback")->IsActive());
    // The reply wraps, and its block grows with it.
    const float replyText = FindDeepPath(popup, "Reply/Text")->Height();
    EXPECT_GT(replyText, AdminMessageReceivedUI::TextDefaultHeight);
    // The block is always 76 higher than its text, so a longer reply moves its lower edge down
    // instead of being cut off.
    EXPECT_FLOAT_EQ(FindDeepPath(popup, "Reply")->Height(), replyText + 76);
    EXPECT_GE(Height(), AdminMessageReceivedUI::ModalHeightLoading);
    hand.Tap(FindDeepPath(popup, "ReplyButton"));
    ASSERT_THAT(opened, SizeIs(1));
    EXPECT_TRUE(opened[0].starts_with("mailto:robin@example.org?subject=")) << opened[0];
}

}  // namespace
}  // namespace Velquor
