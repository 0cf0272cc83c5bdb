/*
 * Compares what the running app holds with what its local server has stored. The fixture launches
 * the app as far as its home and finds the server's SQLite file; the tests open that file
 * themselves, change rows behind the app's back and read the list of disagreements. The list has
 * to be empty before the first change, or a later entry could not be put down to that change. The
 * first test shows which differences the kinds of ServerCheck report, the second goes through
 * further columns and an unfinished session.
 */
#include "support/app/ServerAgreement.h"

#include "cityhome/CityHomeState.h"
#include "server/store/Database.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServerAgreementTest : public AppTest {
protected:
    /// The app at home on a local server, with its overview in.
    void LaunchAtHome() {
        // The server has to be chosen before the launch.
        UseLocalServer("home");
        Launch();
        WaitForState("CityHomeState");
        // Being in the home state does not mean that the overview has arrived, and without it
        // there is nothing to compare. A failed ASSERT only leaves this helper, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(RunUntil([] { return Game().CityHomeState->GetLatestCityHomeOverviewData().has_value(); }, 20));
    }

    std::filesystem::path ServerDatabase() const { return folder / "server" / "server.sqlite"; }
};

TEST_F(ServerAgreementTest, AnAppAtHomeAgreesWithItsServerUntilTheServerKeepsSomethingElse) {
    ASSERT_NO_FATAL_FAILURE(LaunchAtHome());
    const std::filesystem::path file = ServerDatabase();
    EXPECT_THAT(DisagreementsWithServer(file), IsEmpty());

    Server::Database database(file);
    // The app has already loaded its data, so these updates make the two sides differ in three
    // ways: name, coins and intro stage.
    database.Execute("UPDATE accounts SET name = 'Someone else', coins = coins + 5");
    database.Execute("UPDATE courses SET intro_stage = 2");
    // The matcher also fixes the order of the report: the name, then the stage, then the coins.
    EXPECT_THAT(DisagreementsWithServer(file),
                ElementsAre(HasSubstr("the name \"Someone else\""), HasSubstr("at stage 2, but the app is at home"),
                            HasSubstr("coins")));
    // After a fault the home may show coins from before the journey earned more; the account is all that a call that
    // the server carried out must leave.
    EXPECT_THAT(DisagreementsWithServer(file, ServerCheck::ProfileAndWhatTheAppShows),
                ElementsAre(HasSubstr("the name \"Someone else\""), HasSubstr("at stage 2, but the app is at home")));
    // The name belongs to the profile, so it drops out here and the stage alone is left.
    EXPECT_THAT(DisagreementsWithServer(file, ServerCheck::WhatTheAppShows),
                ElementsAre(HasSubstr("at stage 2, but the app is at home")));
    // The account row still exists and its coins only went up, which this narrowest check accepts.
    EXPECT_THAT(DisagreementsWithServer(file, ServerCheck::Account), IsEmpty());

    // Without an account there is nothing to compare, so all four checks report that one problem
    // and no others after it.
    database.Execute("DELETE FROM accounts");
    for (const ServerCheck check : {ServerCheck::Everything, ServerCheck::ProfileAndWhatTheAppShows,
                                    ServerCheck::WhatTheAppShows, ServerCheck::Account}) {
        EXPECT_THAT(DisagreementsWithServer(file, check), ElementsAre(HasSubstr("no account for the app's profile")));
    }
}

TEST_F(ServerAgreementTest, SettingsPictureLanguageAndTheSessionToContinueAreTheServersToo) {
    ASSERT_NO_FATAL_FAILURE(LaunchAtHome());
    const std::filesystem::path file = ServerDatabase();
    ASSERT_THAT(DisagreementsWithServer(file), IsEmpty());

    // Each change, and how to take it back.
    struct Change {
        Server::Database::Sql statements;
        Server::Database::Sql undoing;
        const char* problem;
    };
    // An undo has to restore the exact old value. The prefix elsewhere/ has 10 characters, so
    // SUBSTR from 11 returns the old path, and a path that was null goes to elsewhere/, to an
    // empty text and back to null. For the language, en becomes xen and then en again. The flags
    // are their own inverse, since 1 - (1 - x) is x. The conversation names its session, so it is
    // inserted after it and deleted before it.
    const Change changes[] = {
        {"UPDATE accounts SET notification_frequency = 4 + notification_frequency",
         "UPDATE accounts SET notification_frequency = notification_frequency - 4", "the reminders"},
        {"UPDATE accounts SET has_experimental_access = 1 - has_experimental_access",
         "UPDATE accounts SET has_experimental_access = 1 - has_experimental_access", "the experimental access"},
        {"UPDATE accounts SET uses_comedy_mode = 1 - uses_comedy_mode",
         "UPDATE accounts SET uses_comedy_mode = 1 - uses_comedy_mode", "the comedy mode"},
        {"UPDATE accounts SET picture_path = 'elsewhere/' || IFNULL(picture_path, '')",
         "UPDATE accounts SET picture_path = NULLIF(SUBSTR(picture_path, 11), '')", "the picture elsewhere/"},
        {"UPDATE accounts SET origin_language = 'x' || origin_language",
         "UPDATE accounts SET origin_language = SUBSTR(origin_language, 2)", "the interface language \"x"},
        {"INSERT INTO sessions (uuid, account_id, city_id, level_id, state) SELECT 'unfinished', id, city_id, 1, 0 "
         "FROM accounts; INSERT INTO conversations (uuid, account_id, session_uuid, language, character_id, role_id, "
         "mission_id) SELECT 'begun', id, 'unfinished', 'es', 1, 1, 1 FROM accounts",
         "DELETE FROM conversations WHERE uuid = 'begun'; DELETE FROM sessions WHERE uuid = 'unfinished'",
         "the server has the session unfinished to continue, but the app offers none"},
    };
    Server::Database database(file);
    for (const Change& change : changes) {
        database.Define(change.statements);
        // Exactly one entry may appear, so a change that also upset another comparison would fail
        // here.
        EXPECT_THAT(DisagreementsWithServer(file), ElementsAre(HasSubstr(change.problem))) << change.statements.text;
        database.Define(change.undoing);
        // An undo that left something behind would be noticed here, before it could blur the next
        // change.
        EXPECT_THAT(DisagreementsWithServer(file), IsEmpty()) << change.undoing.text;
    }
}

}  // namespace
}  // namespace Velquor
