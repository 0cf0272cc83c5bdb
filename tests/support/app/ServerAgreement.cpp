/*
 * Compares what the running app holds and shows with what the server has stored, by reading the
 * server's database directly. The app's profile leads to the account row, and the comparisons then
 * read from that row and query further tables by its id. Each difference becomes a sentence in a
 * list, so an empty list means that none was found. How much is compared depends on the requested
 * check, because data that the app fetched earlier may rightly be behind the server.
 */
#include "support/app/ServerAgreement.h"

#include "app/BaseGameState.h"
#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/leagues/FollowProfileButtonUI.h"
#include "engine/core/Strings.h"
#include "server/store/Database.h"
#include "support/ScreenTarget.h"
#include "ui/bookmarks/list/BookmarkWordCellUI.h"

namespace Velquor {
namespace {

using Server::Database;
using Server::Row;

/// How far the learner has come through a city's introduction, as the server counts.
enum class IntroStage { NotStarted, Started, FirstPartFinished, Finished };

/// The states of the introduction, which one who has finished it never meets again. Choosing the city once more is
/// another matter: an app that never heard that the introduction ended has forgotten the city, and the server offers
/// it again.
constexpr std::string_view INTRO_STATES[] = {"IntroStateOne", "IntroStateTwo"};
constexpr std::string_view HOME_STATE = "CityHomeState";
/// The offer to go on with an unfinished session.
constexpr const char* CONTINUE_OFFER = "ContinueSessionUI.continueVornButton";
/// How the server keeps a session that can still be continued: open, with a conversation begun.
constexpr int OPEN_SESSION = 0;

// Joins the words in quotes, so that an empty value still shows in a message: no words give "" and
// two give "a b".
std::string Quoted(const std::vector<std::string>& words) {
    return '"' + Strings::Join(words, " ") + '"';
}

// Collects the problems of one account. Its methods are independent of each other and only append,
// so the caller may leave some out, and one difference does not hide the next.
class Comparison {
public:
    // Both are kept by reference and must outlive this object.
    Comparison(Database& database, const Row& account) : _database(database), _account(account) {}

    std::vector<std::string> problems;

    // Both sides share one type, so callers convert enums and rounded numbers first. The type also
    // has to be printable by fmt.
    template <class Value>
    void Expect(std::string_view what, const Value& stored, const Value& held) {
        if (stored == held) return;
        problems.push_back(fmt::format("the server has {} {}, but the app holds {}", what, stored, held));
    }

    void Profile(const ProfileInfoDto& profile) {
        Expect("the name", Quoted({_account.Text("name")}), Quoted({profile.Name}));
        std::vector<std::string> stored = Strings::SplitWords(_account.Text("interests"));
        std::vector<std::string> held = profile.SelectedInterests;
        // The order of interests carries no meaning, so both copies are sorted before they are
        // compared.
        std::ranges::sort(stored);
        std::ranges::sort(held);
        Expect("the interests", Quoted(stored), Quoted(held));
        Expect("the early access confirmed", _account.Bool("confirmed_early_access"), profile.ConfirmedEarlyAccessInfo);
        Expect("the reminders", _account.Int("notification_frequency"),
               static_cast<int>(profile.NotificationFrequency));
        Expect("the experimental access", _account.Bool("has_experimental_access"), profile.HasExperimentalAccess);
        Expect("the advanced AI", _account.Bool("uses_advanced_ai"), profile.IsUsingAdvancedAi);
        Expect("the advanced voice", _account.Bool("uses_advanced_voice"), profile.IsUsingAdvancedVoice);
        Expect("the comedy mode", _account.Bool("uses_comedy_mode"), profile.IsUsingComedyMode);
        // The app is given the picture's address, which is the server's own followed by the path that it keeps.
        const std::optional<std::string> picture = _account.OptionalText("picture_path");
        const std::string heldPicture = profile.Picture ? profile.Picture->ImageUrl : "";
        // With a stored path, the held address must end in it; an app without a picture holds an
        // empty text here and fails that. Without a stored path, holding any picture is the
        // difference.
        if (picture ? !heldPicture.ends_with(*picture) : profile.Picture.has_value()) {
            problems.push_back(fmt::format("the server has the picture {}, but the app holds {}",
                                           picture.value_or("none"), heldPicture.empty() ? "none" : heldPicture));
        }
    }

    void InterfaceLanguage(const std::string& held) {
        // An empty language means that the app holds no choice to compare.
        if (!held.empty()) Expect("the interface language", Quoted({_account.Text("origin_language")}), Quoted({held}));
    }

    /// Each follow button on the screen tells whether the learner follows that profile.
    void Follows(const std::vector<ScreenTarget::Match>& shown) {
        for (const ScreenTarget::Match& match : shown) {
            const Ref<FollowProfileButtonUI> button = match.object->Find<FollowProfileButtonUI>();
            // Matches include everything on the screen, so other objects are passed over, as are
            // buttons not yet given a profile.
            if (!button || !button->ProfileUuid()) continue;
            const bool isStored =
                _database
                    .QueryOne("SELECT 1 AS found FROM follows WHERE account_id = ? AND profile_uuid = ?",
                              _account.Long("id"), *button->ProfileUuid())
                    .has_value();
            // Differences count both ways: a follow that the server lacks, and one that the button
            // does not show.
            if (isStored == button->IsFollowing()) continue;
            problems.push_back(fmt::format("the server has the learner {}following {}, but the app shows {}",
                                           isStored ? "" : "not ", *button->ProfileUuid(),
                                           button->IsFollowing() ? "following" : "not following"));
        }
    }

    /// Every saved word in the list on the screen is saved on the server.
    void SavedWords(const std::vector<ScreenTarget::Match>& shown) {
        for (const ScreenTarget::Match& match : shown) {
            const Ref<BookmarkWordCellUI> cell = match.object->Find<BookmarkWordCellUI>();
            if (!cell || cell->Bookmark().Uuid.empty()) continue;
            // The account is part of the condition, so a word saved by another learner counts as
            // never saved.
            const std::optional<Row> stored =
                _database.QueryOne("SELECT is_archived FROM bookmarks WHERE uuid = ? AND account_id = ?",
                                   cell->Bookmark().Uuid, _account.Long("id"));
            // A missing row and an archived one are both problems, told apart in the message.
            // Words that the server has but the list does not show are not looked for.
            if (stored && !stored->Bool("is_archived")) continue;
            problems.push_back(fmt::format("the app shows the saved word \"{}\", which the server {}",
                                           cell->Bookmark().CanonicalForm, stored ? "has archived" : "never saved"));
        }
    }

    /// The session that the home offers to go on with is open on the server; with `isFresh`, the home offers the one
    /// that the server has open too.
    void UnfinishedSession(const GameMenuCityHomeOverviewResponseDto& overview, bool isFresh) {
        // Limited to the city that the overview is about. A session without any conversation is
        // left out, since it cannot be continued yet.
        const std::optional<Row> open = _database.QueryOne(
            "SELECT uuid FROM sessions WHERE account_id = ? AND city_id = ? AND state = ? AND EXISTS (SELECT 1 FROM "
            "conversations WHERE session_uuid = sessions.uuid)",
            _account.Long("id"), overview.SelectedCity.Id, OPEN_SESSION);
        // The word serves the message, and also differs from any session's id, so an offer without
        // an open session is reported.
        const std::string stored = open ? open->Text("uuid") : "none";
        const auto& offered = overview.SessionToContinue;
        // The overview may still name a session while the screen no longer offers it, so only a
        // visible button counts.
        if (offered && ScreenTarget(CONTINUE_OFFER).IsVisible() && stored != offered->SessionUuid) {
            problems.push_back(fmt::format("the app offers to continue the session {}, but the server has {} open",
                                           offered->SessionUuid, stored));
        }
        // An overview fetched before the session began cannot name it, so a missing offer is a
        // problem only when the overview is fresh.
        if (isFresh && open && !offered) {
            problems.push_back(
                fmt::format("the server has the session {} to continue, but the app offers none", stored));
        }
    }

    /// A finished introduction leads home; an unfinished one never does.
    void Introduction(std::string_view state) {
        const std::optional<int> city = _account.OptionalInt("city_id");
        const std::optional<Row> course =
            city ? _database.QueryOne("SELECT intro_stage FROM courses WHERE account_id = ? AND city_id = ?",
                                      _account.Long("id"), *city)
                 : std::nullopt;
        // No chosen city, or no course for it, counts as not started. An app at home is then
        // reported with stage 0.
        const auto stage = course ? course->As<IntroStage>("intro_stage") : IntroStage::NotStarted;
        // States other than home and the introduction, such as a running session, pass both tests
        // below at any stage.
        const bool isInIntro = std::ranges::find(INTRO_STATES, state) != std::end(INTRO_STATES);
        if (stage == IntroStage::Finished && isInIntro) {
            problems.push_back(fmt::format("the server has the introduction finished, but the app is in {}", state));
        }
        if (stage != IntroStage::Finished && state == HOME_STATE) {
            problems.push_back(fmt::format("the server has the introduction at stage {}, but the app is at home",
                                           static_cast<int>(stage)));
        }
    }

    /// What the city home shows of the learner's finished sessions and their coins.
    void Home(const GameMenuCityHomeOverviewResponseDto& overview) {
        Expect("coins", _account.Int("coins"), overview.CoinInfo.CoinsAmount);
        // A sum without grouping yields one row even when no session matches, so the result is
        // read without a check. Only sessions that have results are counted.
        const std::optional<Row> spoken = _database.QueryOne(
            "SELECT SUM(spoken_seconds) AS seconds FROM sessions JOIN results ON session_uuid = "
            "uuid WHERE account_id = ? AND city_id = ?",
            _account.Long("id"), overview.SelectedCity.Id);
        // The server keeps fractions and the app whole seconds: 12.4 is compared as 12, and 59.5
        // as 60.
        Expect("spoken seconds", static_cast<int>(std::lround(spoken->Double("seconds"))),
               overview.ProgressStatsV2.TimeSpokenSecondsTotal);
        // These are the account's levels in all cities; only those in the overview are compared.
        std::set<int> unlocked;
        for (const Row& row :
             _database.Query("SELECT level_id FROM unlocked_levels WHERE account_id = ?", _account.Long("id"))) {
            unlocked.insert(row.Int("level_id"));
        }
        for (const LevelGameDto& level : overview.LevelsGame) {
            // Reported in one direction only: a level that the app shows unlocked without a stored
            // row passes. A level that does not say whether it is unlocked counts as locked.
            if (unlocked.contains(level.Id) && !level.IsUnlocked.value_or(false)) {
                problems.push_back(
                    fmt::format("the server has level {} unlocked, but the app shows it locked", level.Id));
            }
        }
    }

private:
    Database& _database;
    // Read once by the caller, so the profile and the coins are compared with one moment, while
    // the other tables are queried as each method runs.
    const Row& _account;
};

}  // namespace

// True only when the app holds a profile that the server does not know. An app without a profile,
// or signed out, lacks nothing and gives false, before the database is opened.
bool LacksServerAccount(const std::filesystem::path& databaseFile) {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->NetworkManager || game->NetworkManager->ProfileUuid.empty()) return false;
    if (game->PreferencesManager && game->PreferencesManager->GetActiveProfileUuid().empty()) return false;
    Database database(databaseFile);
    return !database.QueryOne("SELECT id FROM accounts WHERE profile_uuid = ?", game->NetworkManager->ProfileUuid);
}

// The account check only asks whether the account exists. What the app shows adds the screen, the
// introduction and the offered session. Other checks add the profile and the language, and the
// fullest one also expects the home's figures to be up to date.
std::vector<std::string> DisagreementsWithServer(const std::filesystem::path& databaseFile, ServerCheck check) {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->NetworkManager || game->NetworkManager->ProfileUuid.empty()) return {};
    // A learner who signed out has no account on this device, whatever the client still holds.
    if (game->PreferencesManager && game->PreferencesManager->GetActiveProfileUuid().empty()) return {};
    Database database(databaseFile);
    const std::optional<Row> account =
        database.QueryOne("SELECT * FROM accounts WHERE profile_uuid = ?", game->NetworkManager->ProfileUuid);
    // The comparisons below all need this row, so its absence is the only problem reported.
    if (!account) return {"the server has no account for the app's profile " + game->NetworkManager->ProfileUuid};

    if (check == ServerCheck::Account) return {};

    const bool isFresh = check == ServerCheck::Everything;
    Comparison comparison(database, *account);
    if (check != ServerCheck::WhatTheAppShows) {
        if (game->ProfileManager && game->ProfileManager->Profile) comparison.Profile(*game->ProfileManager->Profile);
        if (game->PreferencesManager)
            comparison.InterfaceLanguage(game->PreferencesManager->GetSelectedOriginLanguage());
    }
    // Both screen comparisons use this one list, and so judge the same moment.
    const std::vector<ScreenTarget::Match> shown = ScreenTarget::All();
    comparison.Follows(shown);
    comparison.SavedWords(shown);
    if (game->CurrentState) comparison.Introduction(game->CurrentState->Name());
    // The overview is compared only while the home is the current state; one kept from an earlier
    // visit says nothing about the present screen.
    if (game->CurrentState && game->CurrentState->Name() == HOME_STATE && game->CityHomeState) {
        // Empty as long as the home has received no overview, and then there is nothing to
        // compare.
        if (const auto& overview = game->CityHomeState->GetLatestCityHomeOverviewData()) {
            comparison.UnfinishedSession(*overview, isFresh);
            if (isFresh) comparison.Home(*overview);
        }
    }
    // A member of a local object is not moved on return by itself, so the move avoids copying the
    // list.
    return std::move(comparison.problems);
}

}  // namespace Velquor
