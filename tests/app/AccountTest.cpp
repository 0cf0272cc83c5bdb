/*
 * Follows an anonymous account through the running app, from sign-in to logout, against a local
 * server. It checks that the account survives a reload of the stored files and a rejected token,
 * and that tokens turn up only in the secrets file.
 */
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Files.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountTest : public AppTest {};

TEST_F(AccountTest, AnAnonymousAccountIsStoredRenewedAndGivenUpWithoutLeakingATokenAnywhere) {
    UseLocalServer();
    Launch();
    WaitForState("FirstStartState");
    SignIn();
    const PreferencesManager& stored = *Game().PreferencesManager;
    const std::string user = stored.GetUserUuid();
    const std::string firstToken = stored.GetAuthAccessToken();

    // Reads the files again, as a new start does.
    options.Apply();
    EXPECT_EQ(stored.GetAuthAccessToken(), firstToken);
    // An invalid token makes the next request renew it. The request must still succeed, for the
    // same user but with a new stored token.
    Game().NetworkManager->AuthToken = "expired";
    EXPECT_TRUE(Await(Game().NetworkManager->GetCities({}).Start()).IsSuccess());
    EXPECT_EQ(stored.GetUserUuid(), user);
    EXPECT_NE(stored.GetAuthAccessToken(), firstToken);

    std::string written;
    for (const LogEntry& entry : LogSoFar()) written += entry.message;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir)) {
        // The secrets file is left out because the tokens belong there.
        if (file.path().filename() != "secrets.json") written += Files::Read(file).value_or("");
    }
    // Shows that the log and the files were really gathered; on an empty text the token checks
    // below would pass for nothing.
    ASSERT_THAT(written, HasSubstr(user));
    // An empty token would fail here too, since every text contains the empty one.
    for (const std::string& token : {firstToken, stored.GetAuthAccessToken(), stored.GetAuthRefreshToken()}) {
        EXPECT_THAT(written, Not(HasSubstr(token)));
    }

    Await(Game().HandleLogout());
    EXPECT_FALSE(AuthHelper::HasStoredUser(GameManager::Instance));
    EXPECT_EQ(stored.GetAuthRefreshToken(), "");
    EXPECT_EQ(StateName(), "FirstStartState");
}

}  // namespace
}  // namespace Velquor
