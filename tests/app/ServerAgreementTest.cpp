#include "support/app/ServerAgreement.h"

#include "cityhome/CityHomeState.h"
#include "server/store/Database.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerAgreementTest : public AppTest {};

TEST_F(ServerAgreementTest, AnAppAtHomeAgreesWithItsServerUntilTheServerKeepsSomethingElse) {
    UseLocalServer("home");
    Launch();
    WaitForState("CityHomeState");
    ASSERT_TRUE(RunUntil([] { return Game().CityHomeState->GetLatestCityHomeOverviewData().has_value(); }, 20));
    const std::filesystem::path file = folder / "server" / "server.sqlite";
    EXPECT_THAT(DisagreementsWithServer(file), IsEmpty());

    Server::Database database(file);
    database.Execute("UPDATE accounts SET name = 'Someone else', coins = coins + 5");
    database.Execute("UPDATE courses SET intro_stage = 2");
    EXPECT_THAT(DisagreementsWithServer(file),
                ElementsAre(HasSubstr("the name \"Someone else\""), HasSubstr("at stage 2, but the app is at home"),
                            HasSubstr("coins")));

    database.Execute("DELETE FROM accounts");
    EXPECT_THAT(DisagreementsWithServer(file), ElementsAre(HasSubstr("no account for the app's profile")));
}

}  // namespace
}  // namespace Velquor
