/*
 * Checks on an in-memory database that values bound to placeholders come back unchanged through a
 * row's typed getters, and that an outer transaction decides the fate of the work inside it.
 */
#include "server/store/Database.h"

namespace Velquor::Server {
namespace {

TEST(ServerDatabase, ValuesComeBackAsTheyWentIn) {
    Database database(Database::IN_MEMORY);
    database.Define("CREATE TABLE things (text, bytes, ratio, time, missing)");
    const std::string hostile = "'); DROP TABLE things; --";
    // The length is given because construction from the bare literal would stop at the first zero
    // byte and leave the string empty.
    const std::string bytes("\0\xFF\0", 3);
    const DateTime time(2026, 3, 11, 10);
    database.Insert("INSERT INTO things VALUES (?, ?, ?, ?, ?)", hostile, Blob{bytes}, 0.25f, time,
                    std::optional<int>());

    const Row row = database.QueryOne("SELECT * FROM things WHERE text = ?", hostile).value();
    EXPECT_EQ(row.Text("bytes"), bytes);
    // 0.25 has an exact binary form, so equality holds without a tolerance.
    EXPECT_EQ(row.Float("ratio"), 0.25f);
    EXPECT_EQ(row.Time("time"), time);
    EXPECT_EQ(row.OptionalInt("missing"), std::nullopt);
    // Empty bytes are a blob still, not a missing value.
    database.Insert("INSERT INTO things VALUES (?, ?, ?, ?, ?)", "empty", Blob{}, 0, time, std::optional<int>());
    EXPECT_FALSE(database.QueryOne("SELECT * FROM things WHERE text = ?", "empty").value().IsNull("bytes"));
    EXPECT_THROW(database.Query("SELECT * FROM things WHERE text = ?"), std::logic_error);
}

TEST(ServerDatabase, AnUncommittedTransactionIsUndoneWithThoseInsideIt) {
    Database database(Database::IN_MEMORY);
    database.Define("CREATE TABLE things (id INTEGER PRIMARY KEY)");
    {
        // Declared first and therefore destroyed last: the inner commit has already happened when
        // this one ends uncommitted and takes the row with it.
        const Transaction outer(database);
        Transaction inner(database);
        database.Insert("INSERT INTO things VALUES (1)");
        inner.Commit();
        EXPECT_THROW(database.Insert("INSERT INTO things VALUES (1)"), std::runtime_error);
    }
    EXPECT_TRUE(database.Query("SELECT * FROM things").empty());
}

}  // namespace
}  // namespace Velquor::Server
