#include "support/app/ServerAgreement.h"

#include "app/BaseGameState.h"
#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/core/Strings.h"
#include "server/store/Database.h"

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

std::string Quoted(const std::vector<std::string>& words) {
    return '"' + Strings::Join(words, " ") + '"';
}

class Comparison {
public:
    Comparison(Database& database, const Row& account) : _database(database), _account(account) {}

    std::vector<std::string> problems;

    template <class Value>
    void Expect(std::string_view what, const Value& stored, const Value& held) {
        if (stored == held) return;
        problems.push_back(fmt::format("the server has {} {}, but the app holds {}", what, stored, held));
    }

    void Profile(const ProfileInfoDto& profile) {
        Expect("the name", Quoted({_account.Text("name")}), Quoted({profile.Name}));
        std::vector<std::string> stored = Strings::SplitWords(_account.Text("interests"));
        std::vector<std::string> held = profile.SelectedInterests;
        std::ranges::sort(stored);
        std::ranges::sort(held);
        Expect("the interests", Quoted(stored), Quoted(held));
        Expect("the early access confirmed", _account.Bool("confirmed_early_access"), profile.ConfirmedEarlyAccessInfo);
    }

    /// A finished introduction leads home; an unfinished one never does.
    void Introduction(std::string_view state) {
        const std::optional<int> city = _account.OptionalInt("city_id");
        const std::optional<Row> course =
            city ? _database.QueryOne("SELECT intro_stage FROM courses WHERE account_id = ? AND city_id = ?",
                                      _account.Long("id"), *city)
                 : std::nullopt;
        const auto stage = course ? course->As<IntroStage>("intro_stage") : IntroStage::NotStarted;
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
        const std::optional<Row> spoken = _database.QueryOne(
            "SELECT SUM(spoken_seconds) AS seconds FROM sessions JOIN results ON session_uuid = "
            "uuid WHERE account_id = ? AND city_id = ?",
            _account.Long("id"), overview.SelectedCity.Id);
        Expect("spoken seconds", static_cast<int>(std::lround(spoken->Double("seconds"))),
               overview.ProgressStatsV2.TimeSpokenSecondsTotal);
        std::set<int> unlocked;
        for (const Row& row :
             _database.Query("SELECT level_id FROM unlocked_levels WHERE account_id = ?", _account.Long("id"))) {
            unlocked.insert(row.Int("level_id"));
        }
        for (const LevelGameDto& level : overview.LevelsGame) {
            if (unlocked.contains(level.Id) && !level.IsUnlocked.value_or(false)) {
                problems.push_back(
                    fmt::format("the server has level {} unlocked, but the app shows it locked", level.Id));
            }
        }
    }

private:
    Database& _database;
    const Row& _account;
};

}  // namespace

std::vector<std::string> DisagreementsWithServer(const std::filesystem::path& databaseFile) {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->NetworkManager || game->NetworkManager->ProfileUuid.empty()) return {};
    Database database(databaseFile);
    const std::optional<Row> account =
        database.QueryOne("SELECT * FROM accounts WHERE profile_uuid = ?", game->NetworkManager->ProfileUuid);
    if (!account) return {"the server has no account for the app's profile " + game->NetworkManager->ProfileUuid};

    Comparison comparison(database, *account);
    if (game->ProfileManager && game->ProfileManager->Profile) comparison.Profile(*game->ProfileManager->Profile);
    if (game->CurrentState) comparison.Introduction(game->CurrentState->Name());
    if (game->CurrentState && game->CurrentState->Name() == HOME_STATE && game->CityHomeState) {
        if (const auto& overview = game->CityHomeState->GetLatestCityHomeOverviewData()) comparison.Home(*overview);
    }
    return std::move(comparison.problems);
}

}  // namespace Velquor
