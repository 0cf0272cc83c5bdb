/*
 * Plays the account popups as a user would: anonymous start, sign-up, login, deletion and the
 * choice of language. The replies come from one of three places: a local server that really keeps
 * accounts, that server behind a ServerTap that spoils or delays calls, or a LoopbackServer with
 * scripted answers. The server address goes into the options before OpenPopups or Launch starts
 * the app. Results are read from the screen, the stored preferences, the sign-in journal and the
 * requests that arrived, so a test can tell a call that failed from one that was never sent.
 */
#include "app/auth/AuthHelper.h"
#include "app/managers/InfoManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/widgets/CityHomeRegisterAccountUI.h"
#include "conversation/stage/PlayerController.h"
#include "engine/assets/Templates.h"
#include "engine/text/Icon.h"
#include "engine/text/TextField.h"
#include "onboarding/FirstStartState.h"
#include "platform/ProviderSignIn.h"
#include "profile/settings/ProfileSettingsDeleteAccountButtonUI.h"
#include "support/LoopbackServer.h"
#include "support/ServerTap.h"
#include "support/app/AppTest.h"
#include "support/app/IdleGameManager.h"
#include "support/app/Journal.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared steps for the popup tests. The inherited hand taps and types, and Game() gives the
// managers, which exist once OpenPopups or Launch has run.
class AccountPopupsTest : public AppTest {
protected:
    static PreferencesManager& Stored() { return *Game().PreferencesManager; }
    // True while the teleport effect hides the scene, which would leave a popup open but out of
    // sight.
    static bool IsCovered() { return Game().PlayerController->GetTeleportEffectController()->IsActive(); }

    // Starts the managers before the scene that uses them, then gives the popups a moment to
    // settle. Options set after this call come too late for the start.
    void OpenPopups() {
        StartManagers();
        LoadSceneUncovered(*this, "Account");
        RunFor(0.1f);
    }

    // Looks the target up once and taps the same point twice. The second tap thus lands even if
    // the first one has already changed or closed what was there.
    void TapTwice(const ScreenTarget& target) {
        const Vec2 point = hand.Reach(target);
        hand.TapAt(point);
        hand.TapAt(point);
    }

    bool Appears(const ScreenTarget& target) {
        return RunUntil([&] { return target.IsVisible(); }, 10);
    }

    /// Signs in on the local server through a tap that can spoil its replies.
    ServerTap& SignInThroughTap() {
        // The order matters: the tap needs the address of the running server, and the app needs
        // the address of the tap before it starts.
        UseLocalServer();
        tap.emplace(server->Address());
        options.server = tap->Address();
        OpenPopups();
        SignIn();
        return *tap;
    }

    // Empty until SignInThroughTap, because the address it forwards to is known only once the
    // local server runs.
    std::optional<ServerTap> tap;

    // Scripted server, which takes part only in tests that put its Url into the options.
    LoopbackServer backend;
};

TEST_F(AccountPopupsTest, AStartScreenPartWithoutItsCanvasSaysWhatItLacks) {
    for (const char* part : {"FirstStartLogoUI", "FirstStartLoadingUI"}) {
        const std::string error = fmt::format("{} cannot find required components", part);
        ExpectError(error);
        WriteAsset(fmt::format("templates/Bare{}.xml", part),
                   fmt::format(R"(<Object name="Bare"><CanvasGroup/><FadeUI alphaGroup="."/><{}/></Object>)", part));
        // The template has a CanvasGroup and a FadeUI but no canvas, so the part must report the
        // lack, and do so once rather than again and again.
        Instantiate(fmt::format("Bare{}", part));
        EXPECT_EQ(CountInLog(error), 1) << part;
    }
}

TEST_F(AccountPopupsTest, GetStartedRegistersOnceAndReturnsAfterAFailure) {
    ExpectError("400");
    options.server = backend.Url();
    backend.On("/auth/anonymous/register", {.status = 400});
    Launch();
    hand.Tap("GetStarted");
    RunFor(2);
    // The refused registration leads back to the start: the button can be used again and the
    // spinner is gone.
    EXPECT_EQ(StateName(), "FirstStartState");
    EXPECT_TRUE(ScreenTarget("GetStarted").IsVisible());
    EXPECT_FALSE(ScreenTarget("StartScreen/Spinner").IsVisible());

    // The first call is not awaited, so the second one arrives while it is still under way.
    // Together they send one request, which with the failed one above makes 2.
    Game().FirstStartState->HandleGetStartedClicked();
    Await(Game().FirstStartState->HandleGetStartedClicked());
    RunFor(2);
    EXPECT_EQ(backend.Requests("/auth/anonymous/register").size(), 2u);
}

TEST_F(AccountPopupsTest, AnExpiredLoginOverTheGlobeUncoversTheStartScreenAndOpensTheLogin) {
    UseLocalServer();
    Launch();
    hand.Tap("GetStarted");
    hand.Tap(ScreenTarget::Text("Spanish"));
    // Raised by hand in place of a server reply, while the choice of language is still open.
    AuthHelper::OnAuthLoginRequired.Raise();

    ASSERT_TRUE(Appears("AuthenticationUI.buttonGoogleLogin"));
    // A login popup under the teleport effect could not be used, so the effect must have ended and
    // the city list must be gone.
    EXPECT_FALSE(IsCovered());
    EXPECT_FALSE(ScreenTarget("SelectCityListUI.continueButton").IsVisible());
    EXPECT_THAT(InfoManager::infos.back().Message, HasSubstr("expired"));
}

TEST_F(AccountPopupsTest, ASignUpKeepsTheAccountAndALaterLoginFindsItAgain) {
    UseLocalServer();
    OpenPopups();
    SignIn();
    // The id of the anonymous account, kept to compare with the one that the later login brings
    // back.
    const std::string user = Stored().GetUserUuid();
    hand.Tap("AskSignUp");
    TapTwice("AuthenticationUI.buttonGoogleSignup");
    WaitForState("SelectCityState");
    EXPECT_FALSE(Stored().GetUserIsAnonymous());
    // Two taps on the sign-up button lead to one sign-in at the provider.
    EXPECT_EQ(JournalLines("sign-in", "sign-in").size(), 1u);

    hand.Reach(ScreenTarget::Text("Spanish"));
    // The account is registered by now, so asking to register again must not open the popup.
    CityHomeRegisterAccountUI::OnRegisterClicked.Raise();
    RunFor(1);
    EXPECT_FALSE(ScreenTarget("AuthenticationUI.closeButton").IsVisible());

    Await(Game().HandleLogout());
    // Logging out clears the stored id, so the match below can only come from the server.
    EXPECT_EQ(Stored().GetUserUuid(), "");
    hand.Tap("FirstStartButtonsUI.buttonLogin");
    hand.Tap("AuthenticationUI.buttonGoogleLogin");
    WaitForState("SelectCityState");
    EXPECT_EQ(Stored().GetUserUuid(), user);
    // The provider's token is a credential and must not turn up in the log.
    EXPECT_EQ(CountInLog(Await(ProviderSignIn::SignIn(AuthProviderType::Google)).idToken), 0);
}

TEST_F(AccountPopupsTest, ATakenAddressLeadsThroughBothNoticesToThatAccountsCity) {
    UseLocalServer("home");
    OpenPopups();
    SignIn();
    const std::string token = Await(ProviderSignIn::SignIn(AuthProviderType::Apple)).idToken;
    // Ties the Apple account to this user first; without that the address would not be taken when
    // the sign-up below tries it.
    ASSERT_TRUE(Await(AuthHelper::RegisterApple(GameManager::Instance, token, false)).IsSuccess);
    const std::string owner = Stored().GetUserUuid();
    AuthHelper::Logout(GameManager::Instance);

    // The path of the user: the sign-up meets the existing account, both notices are confirmed,
    // and the popup ends at the login, where the same provider account now gets in.
    for (const char* button :
         {"AskSignUp", "Signup/Apple", "AccountExists/Confirm", "DiscardWarning/Confirm", "Login/Apple"})
        hand.Tap(button);
    WaitForState("CityHomeState");
    // The login must lead to the first owner, not to an account made along the way.
    EXPECT_EQ(Stored().GetUserUuid(), owner);
}

TEST_F(AccountPopupsTest, AFailedLoginStaysInThePopupAndSaysWhyWhenItKnows) {
    options.server = backend.Url();
    OpenPopups();
    hand.Tap("AskLogIn");
    // Going to the login gives up the present account, so the warning has to be confirmed before
    // the provider buttons can be reached.
    hand.Tap("DiscardWarning/Confirm");

    const std::string unknown = "We could not log you in. Please try again.";
    const struct {
        std::string account;
        LoopbackServer::Reply reply;
        std::string message;
        size_t signOutsSoFar;
    } cases[] = {
        {"", {.status = 400}, "Google sign in failed: ", 0},
        // Without a reason the login is not refused as such, so the provider keeps its session.
        {"a@b.example", {.status = 400}, unknown, 0},
        {"a@b.example", {.body = R"(["unexpected"])"}, unknown, 0},
        {"a@b.example", {.body = R"({"AccessToken":"abc)"}, unknown, 0},
        {"a@b.example", {.status = 400, .body = ToJson(ErrorDetailsDto{"OTHER", "why"})}, "Login failed: ", 1},
    };
    // The cases share one open popup, so each also shows that the failure before it left the login
    // usable.
    for (const auto& test : cases) {
        ProviderSignIn::ChooseAccount(test.account);
        backend.On("/auth/google/login", test.reply);
        hand.Tap("Login/Google");
        RunFor(2);
        // Taking the errors out empties the list for the next case; otherwise the second case
        // would find two messages. Only the start is compared, since a reason may follow the
        // prefix.
        EXPECT_THAT(std::exchange(shownErrors, {}), ElementsAre(testing::StartsWith(test.message))) << test.reply.body;
        // The journal keeps growing through the loop, so the number is a running total: it stays 0
        // for four cases and becomes 1 with the refusal that gives a reason.
        EXPECT_EQ(JournalLines("sign-in", "sign-out").size(), test.signOutsSoFar);
        EXPECT_TRUE(ScreenTarget("Login/Google").IsVisible());
    }
}

TEST_F(AccountPopupsTest, ASignUpStopsAtAFailedAnonymousRegistrationAndCanBeTriedAgain) {
    ExpectError("400");
    options.server = backend.Url();
    backend.On("/auth/anonymous/register", {.status = 400});
    OpenPopups();
    hand.Tap("AskSignUp");
    // The second round shows that the first failure does not block the button: one more tap sends
    // exactly one more request.
    for (const size_t attempts : {1u, 2u}) {
        hand.Tap("Signup/Google");
        RunFor(2);
        EXPECT_EQ(backend.Requests("/auth/anonymous/register").size(), attempts);
        EXPECT_TRUE(ScreenTarget("Signup/Google").IsVisible());
    }
    EXPECT_THAT(shownErrors, ElementsAre("Error while registering you with our servers.",
                                         "Error while registering you with our servers."));
    // The anonymous registration comes first. When it fails, neither the provider nor the Google
    // registration is reached.
    EXPECT_THAT(JournalLines("sign-in", "sign-in"), IsEmpty());
    EXPECT_THAT(backend.Requests("/auth/google/register"), IsEmpty());
}

TEST_F(AccountPopupsTest, ASignUpThatFailsWithoutAReasonSaysSoInTheInterfacesLanguage) {
    options.language = "ar";
    options.server = backend.Url();
    backend.On("/auth/google/register", {.status = 400});
    OpenPopups();
    // With a token stored, the sign-up passes over the anonymous registration and goes on to the
    // Google request that is scripted to fail. The preferences exist only after OpenPopups, hence
    // the place of this line.
    Stored().SetAuthAccessToken("token");
    hand.Tap("AskSignUp");
    hand.Tap("Signup/Google");
    RunFor(2);
    EXPECT_THAT(shownErrors, ElementsAre("تعذّر إنشاء حسابك. يُرجى المحاولة مرة أخرى."));
    EXPECT_TRUE(ScreenTarget("Signup/Google").IsVisible());
    // A refused sign-up ends the provider session even without a reason, unlike a login that fails
    // without one.
    EXPECT_EQ(JournalLines("sign-in", "sign-out").size(), 1u);
}

TEST_F(AccountPopupsTest, OnlyTheWordDeletesTheAccountOnTheServerAndTheDevice) {
    UseLocalServer();
    OpenPopups();
    SignIn();
    const std::string token = Await(ProviderSignIn::SignIn(AuthProviderType::Google)).idToken;
    // The account is tied to a provider so that the end of the test can ask the server for it
    // again.
    ASSERT_TRUE(Await(AuthHelper::RegisterGoogle(GameManager::Instance, token, false)).IsSuccess);

    hand.Tap("AskDelete");
    hand.Tap("DeleteAccountUI.confirmTextField");
    const Ref<ButtonUI> confirm = Scenes::FindObject("DeleteAccountPopup")->FindDeep("Delete")->Find<ButtonUI>();
    // The trailing space makes the text differ from the word, so the button stays locked;
    // Backspace leaves exactly "delete" and unlocks it.
    hand.Type("delete ");
    EXPECT_FALSE(confirm->IsInteractable());
    hand.TapKey("Backspace");
    hand.Tap(confirm->Self());

    WaitForState("FirstStartState");
    EXPECT_EQ(Stored().GetUserUuid(), "");
    // The same token found an account before. Its failure now shows that the server dropped the
    // account and not just the device.
    EXPECT_FALSE(Await(AuthHelper::LoginGoogle(GameManager::Instance, token)).IsSuccess);
}

// The server deleted the account, but its answer never came: the next call finds the account gone and signs out.
TEST_F(AccountPopupsTest, ADeletionWhoseReplyIsLostEndsSignedOutAtTheStartAtTheNextCall) {
    ExpectError("Error deleting account");
    ExpectError("user not found");
    ServerTap& tap = SignInThroughTap();
    hand.Tap("AskDelete");
    hand.Tap("DeleteAccountUI.confirmTextField");
    hand.Type("delete");
    // Armed right before the confirming tap, so that the one spoiled call is the deletion and not
    // an earlier request.
    tap.Fail(1, ServerTap::Fault::Drop);
    hand.Tap(Scenes::FindObject("DeleteAccountPopup")->FindDeep("Delete"));
    RunFor(3);
    ASSERT_EQ(tap.Calls("/gameMenu/deleteAccount").size(), 1u);
    // Without a reply the app cannot know that the account is gone, so it keeps the stored user
    // for now.
    EXPECT_TRUE(AuthHelper::HasStoredUser(GameManager::Instance));

    EXPECT_TRUE(Await(Game().NetworkManager->GetCities({}).Start()).HasError());
    WaitForState("FirstStartState");
    EXPECT_FALSE(AuthHelper::HasStoredUser(GameManager::Instance));
    // The app starts afresh and does not ask for a login, since there is no account left to log in
    // to.
    EXPECT_FALSE(AuthHelper::IsLoginRequired());
    EXPECT_TRUE(Await(AuthHelper::HandleAuth(GameManager::Instance))) << "a new account can begin";
}

// A profile update waits out the server's unavailability while the learner deletes the account. Its next attempt
// finds the account gone, and must not register another in its place.
TEST_F(AccountPopupsTest, AnUpdateThatOutlastsADeletionBringsNoAccountBack) {
    ServerTap& tap = SignInThroughTap();
    ASSERT_EQ(tap.Calls("/auth/anonymous/register").size(), 1u);
    hand.Tap("AskDelete");
    hand.Tap("DeleteAccountUI.confirmTextField");
    hand.Type("delete");
    // Holds back the first two attempts of the update, which leaves time for the deletion to
    // finish between them.
    tap.Delay("/gameMenu/profile", 2);
    // Started before the deletion and awaited only at the end, so both are under way at once.
    const auto update = Game().NetworkManager->UpdateProfile({.PlayerName = "Late"}).Start();
    hand.Tap(Scenes::FindObject("DeleteAccountPopup")->FindDeep("Delete"));
    WaitForState("FirstStartState");
    ASSERT_EQ(tap.Calls("/gameMenu/profile").size(), 1u) << "the update is still to be tried again";

    const auto response = Await(update);
    // Two attempts were put off and the third reached the server, which answers that the user is
    // unknown.
    EXPECT_EQ(tap.Calls("/gameMenu/profile").size(), 3u);
    EXPECT_EQ(response.ResponseCode, HttpStatus::UNAUTHORIZED);
    // Still the one registration from the sign-in: the 401 must not make the app create a new
    // account for the waiting update.
    EXPECT_EQ(tap.Calls("/auth/anonymous/register").size(), 1u);
    EXPECT_FALSE(AuthHelper::HasStoredUser(GameManager::Instance));
    EXPECT_THAT(shownErrors, IsEmpty());
}

TEST_F(AccountPopupsTest, ReopeningSendsNoSecondDeletionAndARefusalAllowsAnother) {
    ExpectError("400");
    options.server = backend.Url();
    backend.On("/gameMenu/deleteAccount", {.status = 400});
    OpenPopups();
    hand.Tap("AskDelete");
    hand.Tap("DeleteAccountUI.confirmTextField");
    // Capitals are accepted as well: the confirmation below sends its request with this text.
    hand.Type("DELETE");

    const Ref<ButtonUI> confirm = Scenes::FindObject("DeleteAccountPopup")->FindDeep("Delete")->Find<ButtonUI>();
    for (const size_t requests : {1, 2}) {
        // Confirms, opens the popup again and confirms once more while the first request is still
        // out. Each round adds one request, and the second round can add its own only because the
        // first was refused.
        confirm->OnButtonClicked.Raise(confirm);
        ProfileSettingsDeleteAccountButtonUI::OnDeleteAccountButtonClicked.Raise();
        confirm->OnButtonClicked.Raise(confirm);
        RunFor(2);
        EXPECT_EQ(backend.Requests("/gameMenu/deleteAccount").size(), requests);
    }
    EXPECT_FALSE(ScreenTarget("DeleteAccountUI.confirmButtonLoadingSpinner").IsVisible());
}

TEST_F(AccountPopupsTest, TheLanguagesAreFetchedOnceAndAChoiceReachesTheProfile) {
    const auto language = [](std::string code, std::string nativeName, std::optional<DevStatus> status = {}) {
        return LanguageGameDto{
            .ShortName = code, .NativeName = nativeName, .Iso6391LanguageCode = code, .OriginDevStatus = status};
    };
    // Covers four kinds of entry: one in beta, one whose native name differs from its English name
    // only in case, one still in development, and one without a status.
    const GameMenuLanguagesResponseDto offered{{language("es", "Español", DevStatus::Beta), language("en", "english"),
                                                language("ar", "العربية", DevStatus::Dev), language("fi", "Suomi")}};
    options.server = backend.Url();
    backend.On("/gameMenu/languages", {.body = ToJson(offered)});
    backend.On("/gameMenu/profile", {.body = "{}"});
    OpenPopups();
    int announcements = 0;
    Listen(ProfileManager::OnOriginLanguageUpdated, [&] { ++announcements; });
    // Opens the sheet and returns the texts in their order on the screen. The wait lets the list
    // arrive and the rows be built.
    const auto openList = [&] {
        hand.Tap("LanguageButton");
        RunFor(1);
        std::vector<std::string> texts;
        const Ref<Object> list = Scenes::FindObject("LanguagePopup")->FindDeep("List");
        for (const auto& field : list->FindAllInChildren<TextField>()) texts.push_back(field->Text());
        return texts;
    };

    // The language in use is marked, and only it.
    const auto marked = [] {
        std::vector<std::string> names;
        const Ref<Object> list = Scenes::FindObject("LanguagePopup")->FindDeep("List");
        for (const auto& icon : list->FindAllInChildren<Icon>()) {
            if (icon->Glyph() != "check_circle") continue;
            const Ref<Object> row = icon->Self()->Parent();
            names.push_back(row->FindChild("ContentWrapper/TextWrapper/LabelLocalized")->Find<TextField>()->Text());
        }
        return names;
    };

    // English has one label because its localized and native names match apart from case, and it
    // comes before Spanish although the server named it second. Arabic, marked Dev, and Finnish do
    // not appear.
    EXPECT_THAT(openList(), ElementsAre("English", "Spanish", "Español", "BETA"));
    EXPECT_THAT(marked(), ElementsAre("English"));
    hand.Tap(ScreenTarget::Text("Spanish"));
    // The choice changes the language of the interface too: Spanish now has the single label, and
    // English shows both "Inglés" and its native name.
    EXPECT_THAT(openList(), ElementsAre("Español", "BETA", "Inglés", "english"));
    EXPECT_THAT(marked(), ElementsAre("Español"));
    // The list was opened twice but fetched once, so the names are translated anew from the data
    // already held.
    EXPECT_EQ(backend.Requests("/gameMenu/languages").size(), 1u);
    EXPECT_THAT(backend.Requests("/gameMenu/profile").at(0).body, HasSubstr(R"("OriginLanguageShortName":"es")"));
    EXPECT_EQ(announcements, 1);
}

TEST_F(AccountPopupsTest, AFailedListClosesTheLanguageSheetAndARefusedLanguageIsTakenBack) {
    ExpectError("400");
    const auto language = [](std::string code, std::string nativeName) {
        return LanguageGameDto{.ShortName = code, .NativeName = nativeName, .Iso6391LanguageCode = code};
    };
    const GameMenuLanguagesResponseDto offered{{language("es", "Español"), language("en", "English")}};
    options.server = backend.Url();
    // Replies in turn: the first opening fails, the second gets the list. This also shows that a
    // failure is not kept as the result.
    backend.OnEach("/gameMenu/languages", {{.status = 400}, {.body = ToJson(offered)}});
    backend.On("/gameMenu/profile", {.status = 400});
    OpenPopups();
    const Ref<PopupUI> sheet = Scenes::FindObject("LanguagePopup")->Find<PopupUI>();

    hand.Tap("LanguageButton");
    RunFor(1);
    EXPECT_FALSE(sheet->IsShown());
    hand.Tap("LanguageButton");
    RunFor(1);
    EXPECT_TRUE(sheet->IsShown());
    hand.Tap(ScreenTarget::Text("Spanish"));
    RunFor(2);
    EXPECT_EQ(backend.Requests("/gameMenu/profile").size(), 1u);
    // The server refused the change, so the selection returns to the one before it.
    EXPECT_EQ(Game().PreferencesManager->GetSelectedOriginLanguage(), "en");
    hand.Tap("LanguageButton");
    RunFor(1);
    EXPECT_TRUE(ScreenTarget::Text("Spanish").IsVisible()) << "the list speaks English again";
}

// The server stored the language, but its reply could not be read: the app keeps it, as the server now does.
TEST_F(AccountPopupsTest, ALanguageWhoseReplyIsLostStaysAsTheServerMayHaveStoredIt) {
    ExpectError("Unreadable reply");
    ServerTap& tap = SignInThroughTap();
    hand.Tap("LanguageButton");
    RunFor(1);
    // Set only after the list has loaded, since the one spoiled reply must be that of the profile
    // update.
    tap.Fail(1, ServerTap::Fault::WrongShape);
    hand.Tap(ScreenTarget::Text("Spanish"));
    RunFor(2);
    ASSERT_EQ(tap.Calls("/gameMenu/profile").size(), 1u);
    // Asks the server itself what it stored, as the spoiled reply says nothing about it.
    const auto stored = Await(Game().NetworkManager->GetProfile().Start()).Body.Profile.SelectedOriginLanguage;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ShortName, "es");
    // Unlike a refusal with status 400, an unreadable reply does not undo the choice; undoing it
    // would leave app and server with different languages.
    EXPECT_EQ(Game().PreferencesManager->GetSelectedOriginLanguage(), "es");
}

}  // namespace

}  // namespace Velquor
