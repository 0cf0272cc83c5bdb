/*
 * Brings a database to its tables and fills it once with starting data. Each of the two entry
 * points works in one transaction of its own, so an exception on the way undoes that whole step.
 * Scripts that fill these tables need them to exist, so the definition comes first. It can be
 * repeated, while the initial data is guarded by a number that SQLite keeps in the database
 * itself. A column added to the table text does not reach a database that already has the table:
 * it needs a step of its own, like the one for portraits.
 */
#include "server/store/Schema.h"

#include <set>

#include "server/store/Database.h"

namespace Velquor::Server {
namespace {

// Times are Unix milliseconds. A day is counted from 1970 on the learner's clock, and a week from that of 29 December
// 1969. Enumerations have the numbers that they have on the wire.
constexpr const char* TABLES = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user_uuid TEXT NOT NULL UNIQUE, profile_uuid TEXT NOT NULL UNIQUE,
        invite_id TEXT NOT NULL UNIQUE, device_hash TEXT, created_at INTEGER NOT NULL,
        seen_at INTEGER NOT NULL DEFAULT 0, name TEXT, picture_path TEXT, interests TEXT NOT NULL DEFAULT '',
        origin_language TEXT NOT NULL, utc_offset INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL DEFAULT 0,
        city_id INTEGER, home_city_id INTEGER, active_intro INTEGER, notification_frequency INTEGER NOT NULL DEFAULT 1,
        confirmed_early_access INTEGER NOT NULL DEFAULT 0, has_experimental_access INTEGER NOT NULL DEFAULT 0,
        uses_advanced_ai INTEGER NOT NULL DEFAULT 0, uses_advanced_voice INTEGER NOT NULL DEFAULT 0,
        uses_comedy_mode INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identities (
        account_id INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, provider INTEGER NOT NULL,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE, secret_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        kind INTEGER NOT NULL, expires_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS follows (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, profile_uuid TEXT NOT NULL,
        PRIMARY KEY (account_id, profile_uuid));
    -- A character's portrait, or with character 0 the learner's own picture. A portrait keeps the digest of the looks
    -- that it shows, and is taken again when the character's differ; one without a digest is shown as it is.
    CREATE TABLE IF NOT EXISTS pictures (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, character_id INTEGER NOT NULL,
        uuid TEXT NOT NULL UNIQUE, background TEXT NOT NULL, bytes BLOB NOT NULL, looks TEXT,
        PRIMARY KEY (account_id, character_id));

    CREATE TABLE IF NOT EXISTS courses (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, city_id INTEGER NOT NULL,
        intro_stage INTEGER NOT NULL, skill INTEGER, motivation INTEGER, ambition INTEGER,
        difficulty INTEGER NOT NULL DEFAULT 0, highest_difficulty INTEGER NOT NULL DEFAULT 0,
        stars_towards_next INTEGER NOT NULL DEFAULT 0, speaking_speed INTEGER NOT NULL DEFAULT 0,
        response_timing INTEGER NOT NULL DEFAULT 0, suggestion_timing INTEGER NOT NULL DEFAULT 0,
        translation_behavior INTEGER NOT NULL DEFAULT 0, reviewed_week INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (account_id, city_id));
    CREATE TABLE IF NOT EXISTS unlocked_levels (
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, level_id INTEGER NOT NULL,
        PRIMARY KEY (account_id, level_id));
    CREATE TABLE IF NOT EXISTS sessions (
        uuid TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        city_id INTEGER NOT NULL, level_id INTEGER NOT NULL, state INTEGER NOT NULL, special_key TEXT,
        proposed_mission_id INTEGER, rank_at_start INTEGER NOT NULL DEFAULT 0,
        feedback_rating INTEGER, feedback_comment TEXT, feedback_at INTEGER);
    CREATE INDEX IF NOT EXISTS sessions_by_course ON sessions (account_id, city_id);
    -- The summary is the reply to the finish, kept for a client that asks again.
    CREATE TABLE IF NOT EXISTS results (
        session_uuid TEXT PRIMARY KEY REFERENCES sessions ON DELETE CASCADE, finished_at INTEGER NOT NULL,
        day INTEGER NOT NULL, character_id INTEGER NOT NULL, mission_id INTEGER NOT NULL, score INTEGER NOT NULL,
        stars REAL NOT NULL, fluency REAL NOT NULL, vocabulary REAL NOT NULL, seconds INTEGER NOT NULL,
        spoken_seconds REAL NOT NULL, delay REAL NOT NULL, words INTEGER NOT NULL, distinct_words INTEGER NOT NULL,
        mission_progress INTEGER NOT NULL, affection INTEGER NOT NULL, summary TEXT);
    CREATE INDEX IF NOT EXISTS results_by_time ON results (finished_at);

    CREATE TABLE IF NOT EXISTS bookmarks (
        uuid TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        language TEXT NOT NULL, type INTEGER NOT NULL, folded TEXT NOT NULL, text TEXT NOT NULL,
        score INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL, used_at INTEGER NOT NULL,
        is_archived INTEGER NOT NULL DEFAULT 0, UNIQUE (account_id, language, type, folded));
    CREATE TABLE IF NOT EXISTS bookmark_suggestions (
        uuid TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        language TEXT NOT NULL, text TEXT NOT NULL, is_dismissed INTEGER NOT NULL DEFAULT 0,
        UNIQUE (account_id, language, text));

    CREATE TABLE IF NOT EXISTS character_messages (
        id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE,
        account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, city_id INTEGER NOT NULL,
        character_id INTEGER NOT NULL, level_id INTEGER NOT NULL, mission_id INTEGER NOT NULL,
        is_read INTEGER NOT NULL DEFAULT 0);
    -- One that names a session answers the feedback on it.
    CREATE TABLE IF NOT EXISTS admin_messages (
        uuid TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, text TEXT NOT NULL,
        sender TEXT NOT NULL, email TEXT NOT NULL, session_uuid TEXT, is_read INTEGER NOT NULL DEFAULT 0);
    -- A request is made in one state of the app, or after the rating that another request asked for.
    CREATE TABLE IF NOT EXISTS feedback_requests (
        uuid TEXT PRIMARY KEY, account_id INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        type INTEGER NOT NULL, app_state INTEGER, after_uuid TEXT, url TEXT NOT NULL DEFAULT '', response INTEGER,
        rating INTEGER);
)";

// The set puts the paths in order, since a directory is listed in no particular one. Names compare
// character by character, so "10_b.sql" comes before "2_a.sql", while "02_a.sql" comes before
// both.
std::set<std::filesystem::path> ScriptsIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> scripts;
    // A folder that does not exist counts as one without scripts; the iterator below would throw.
    if (!std::filesystem::is_directory(folder)) return scripts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders are not entered, and the match is exact: "cities.SQL" is passed over.
        if (entry.path().extension() == ".sql") scripts.insert(entry.path());
    }
    return scripts;
}

}  // namespace

// On a new database the tables are made complete and the second step is skipped. On one whose
// pictures lack the digest column that step adds it, and the next call finds it there.
void Schema::Define(Database& database) {
    Transaction transaction(database);
    // IF NOT EXISTS leaves a present table as it is, with its rows and its old columns. This has
    // to run before the check below: without a pictures table that check would find no column, and
    // the ALTER would fail.
    database.Define(TABLES);
    // Portraits from before the digest may show faces that their characters no longer have: the app takes them again.
    if (!database.QueryOne("SELECT 1 FROM pragma_table_info('pictures') WHERE name = 'looks'")) {
        // Rows that stay get null in the new column. A portrait without a digest would be shown as
        // it is and not taken again, which is why portraits are deleted here rather than kept. The
        // learner's own picture, character 0, stays.
        database.Define("ALTER TABLE pictures ADD COLUMN looks TEXT; DELETE FROM pictures WHERE character_id != 0;");
    }
    // Without this the destructor would undo the new tables as well as the change to pictures.
    transaction.Commit();
}

// The guard, user_version, is 0 in a new database and 1 once this has run. A missing or empty
// folder sets it too, so scripts added afterwards are not run on that database.
void Schema::LoadInitialData(Database& database, const std::filesystem::path& folder) {
    // Begun before the guard is read, so that no other thread with the same Database can load the
    // data between the check and the scripts.
    Transaction transaction(database);
    if (database.QueryOne("PRAGMA user_version")->Bool("user_version")) return;
    // A script that fails throws out of the loop, and the destructor takes back what the earlier
    // ones wrote: if a.sql succeeds and b.sql fails, neither leaves rows, and the next call starts
    // again at a.sql. A script must not commit by itself, as that would end the transaction early.
    for (const std::filesystem::path& script : ScriptsIn(folder)) database.RunFile(script);
    // SQLite writes this number as part of the transaction, so it is kept together with the data
    // or not at all.
    database.Define("PRAGMA user_version = 1");
    transaction.Commit();
}

}  // namespace Velquor::Server
