/*
 * Serves the league tables of the selected city and of all cities, together with public profiles
 * and the follows between learners. Accounts and sample learners are both turned into the same
 * PublicProfile, so placements, friends and profile details need not tell them apart. LookUp is
 * the way from a profile uuid to that form. GetLeague also reports a past week that the learner
 * has not reviewed, and MarkAsReviewed takes the uuid made by Division to settle it.
 */
#include "server/home/LeagueEndpoints.h"

#include "engine/core/Strings.h"
#include "records/progress/League.h"
#include "server/account/LearnerRouter.h"
#include "server/home/League.h"
#include "server/progress/Calendar.h"

namespace Velquor::Server {
namespace {

using LanguageProgress = ProfileDetailsPublicDto::LanguageProgressInfo;

// Division divides by this as integers: ranks 0 and 1 fall into tier 0, ranks 2 and 3 into tier 1.
constexpr int RANKS_PER_TIER = 2;
constexpr int ONLINE_MINUTES = 5;

// A sample learner has no sessions, so their figures are made from their weekly points and their rank.
constexpr int SAMPLE_WEEKS_PER_RANK = 2;
constexpr int SAMPLE_POINTS_PER_SPOKEN_SECOND = 10;
constexpr int SAMPLE_POINTS_PER_MISSION_LEVEL = 400;
constexpr int SAMPLE_POINTS_PER_STREAK_DAY = 150;

/// A language as the viewer names it.
const std::string& LanguageName(const Learner& viewer, const std::string& key) {
    return Require(viewer.content.languages, &Language::key, key).name.In(viewer.originLanguage);
}

/// What anyone may know of a learner.
struct PublicProfile {
    ProfileDetailsPublicDto details;
    bool isOnline = false;
};

/// Sample learners are met in every city, so they are shown in the viewer's.
PublicProfile Describe(const Learner& viewer, const SampleLearner& sample) {
    const City& city = viewer.SelectedCity();
    // Rank 0 stands for one week of points, and each further rank adds two. A sample with 600
    // weekly points and rank 2 has 600 * 5 = 3000 points, which gives 300 spoken seconds, mission
    // level 1 + 7 = 8 and, from the weekly points alone, a streak of 4 days.
    const int points = sample.weeklyPoints * (1 + sample.rank * SAMPLE_WEEKS_PER_RANK);
    const LanguageProgress progress{.LanguageCode = city.language,
                                    .LanguageName = LanguageName(viewer, city.language),
                                    .TotalPoints = points,
                                    .SpokenSeconds = points / SAMPLE_POINTS_PER_SPOKEN_SECOND,
                                    .TotalMissionLevel = 1 + points / SAMPLE_POINTS_PER_MISSION_LEVEL,
                                    .CurrentStreak = sample.weeklyPoints / SAMPLE_POINTS_PER_STREAK_DAY,
                                    .Rank = sample.rank,
                                    .DifficultyLevel = sample.rank};
    // The online flag is left at its default, so a sample learner is never shown as online.
    return {{.Uuid = sample.uuid,
             .PlayerName = sample.name,
             .Picture = viewer.StaticPicture(sample.picture),
             .SelectedCityKey = city.key,
             .SelectedCityName = city.name.In(viewer.originLanguage),
             .TotalMissionLevel = progress.TotalMissionLevel,
             .LanguageProgressInfos = {progress}}};
}

// Names are in the viewer's language, while the progress comes from the courses of the learner
// being described.
PublicProfile Describe(const Learner& viewer, const Learner& learner) {
    ProfileDetailsPublicDto details{
        .Uuid = learner.profileUuid, .PlayerName = learner.name.value_or(""), .Picture = learner.Picture()};
    for (const City& city : learner.content.cities) {
        const Course course(learner, city);
        // The selected city is listed even before the first result there. Any other city needs at
        // least one result, so untouched courses add nothing to the mission level or the
        // languages.
        if (city.id == learner.cityId) {
            details.SelectedCityKey = city.key;
            details.SelectedCityName = city.name.In(viewer.originLanguage);
        } else if (course.Results().empty()) {
            continue;
        }
        details.TotalMissionLevel += course.TotalMissionLevel();
        details.LanguageProgressInfos.push_back({city.language, LanguageName(viewer, city.language),
                                                 Sum(course.Results(), &SessionResult::score), course.SpokenSeconds(),
                                                 course.TotalMissionLevel(), course.GetStreak().Length(), course.Rank(),
                                                 course.difficulty.level});
    }
    // A learner last seen at 12:00 counts as online until just before 12:05.
    return {details, learner.seenAt.AddMinutes(ONLINE_MINUTES) > DateTime::UtcNow()};
}

/// Throws a 404.
PublicProfile LookUp(const Learner& viewer, const std::string& profileUuid) {
    // Accounts are tried first, and a uuid without an account must belong to a sample learner.
    const auto account = viewer.database.QueryOne("SELECT id FROM accounts WHERE profile_uuid = ?", profileUuid);
    if (account) return Describe(viewer, viewer.Other(account->Long("id")));
    return Describe(viewer, Require(viewer.content.sampleLearners, &SampleLearner::uuid, profileUuid));
}

std::vector<CityLeaguePlacement> CityPlacements(const Course& course, const League& league) {
    std::vector<CityLeaguePlacement> placements;
    // Each entry is described through its own LookUp, so the work grows with the length of the
    // table.
    for (const League::Entry& entry : league.Entries()) {
        const ProfileDetailsPublicDto details = LookUp(course.learner, entry.profileUuid).details;
        // Rank and streak are those for the language of this city. Describe lists the selected
        // city even without results, so the learner's own entry is found when they have not played
        // yet.
        const auto& here =
            Require(details.LanguageProgressInfos, &LanguageProgress::LanguageCode, course.city.language);
        placements.push_back({{details.Uuid, details.PlayerName, here.Rank, here.CurrentStreak, details.Picture},
                              entry.place,
                              entry.points});
    }
    return placements;
}

std::vector<GlobalLeaguePlacement> GlobalPlacements(const Learner& learner, int week) {
    std::vector<GlobalLeaguePlacement> placements;
    for (const City& city : learner.content.cities) {
        // The points of a city are the sum of its whole table, sample learners included, so the
        // table is built here for every city of the content.
        placements.push_back(
            {.City = Course(learner, city).CityRecord(), .Points = League(learner, city, week).TotalPoints()});
    }
    for (const RivalCity& rival : learner.content.rivalCities) {
        const CityGameDto city{.Id = rival.id, .Key = rival.key, .Name = rival.name.In(learner.originLanguage)};
        // Rival cities have no table, and their points are computed from a weekly figure that
        // grows through the week like that of a sample learner.
        placements.push_back({.City = city, .Points = League::PointsOf(rival, week)});
    }
    // On equal points the cities of the content stay ahead of the rivals, because they were added
    // first and the sort is stable.
    std::ranges::stable_sort(placements, std::greater(), &GlobalLeaguePlacement::Points);
    for (int place = 0; GlobalLeaguePlacement & placement : placements) placement.Rank = ++place;
    return placements;
}

std::vector<ProfileFriendInfoDto> Friends(const Learner& learner) {
    std::vector<ProfileFriendInfoDto> friends;
    for (const Row& row :
         learner.database.Query("SELECT profile_uuid FROM follows WHERE account_id = ? ORDER BY rowid", learner.id)) {
        // The follows table holds profile uuids, not account ids, so that sample learners can be
        // followed too.
        const auto [details, isOnline] = LookUp(learner, row.Text("profile_uuid"));
        ProfileFriendInfoDto info{
            .Uuid = details.Uuid, .PlayerName = details.PlayerName, .Picture = details.Picture, .IsOnline = isOnline};
        for (const LanguageProgress& progress : details.LanguageProgressInfos) {
            info.TotalSpokenSeconds += progress.SpokenSeconds;
            info.LanguagesSpoken.push_back({progress.LanguageCode, progress.SpokenSeconds});
        }
        friends.push_back(std::move(info));
    }
    return friends;
}

/// Its uuid is the city's key and the week.
CityLeagueDivisionGameDto Division(const Course& course, int week) {
    // MarkAsReviewed splits this uuid at the colon again, so both must change together. A city key
    // must not contain a colon, or the uuid would have three parts and be refused.
    return {fmt::format("{}:{}", course.city.key, week), course.city.name.In(course.learner.originLanguage),
            static_cast<LeagueTier>(course.Rank() / RANKS_PER_TIER), Calendar::StartOfWeek(week),
            Calendar::StartOfWeek(week + 1)};
}

GameMenuCityHomeLeagueResponseDto GetLeague(Learner& learner, const GetGameMenuCityHomeLeagueDto&) {
    const Course course(learner);
    const int week = League::ThisWeek();
    GameMenuCityHomeLeagueResponseDto reply{
        .CityLeagueDivision = Division(course, week),
        .CityLeaguePlacements = CityPlacements(course, League(learner, course.city, week)),
        .GlobalLeagueDivision = {fmt::format("world:{}", week),
                                 learner.content.Label(PhraseKind::GlobalLeague).In(learner.originLanguage),
                                 Calendar::StartOfWeek(week), Calendar::StartOfWeek(week + 1)},
        .GlobalLeaguePlacements = GlobalPlacements(learner, week),
        .Friends = Friends(learner)};
    // The same past week is reported on every call until MarkAsReviewed moves the reviewed week up
    // to it or beyond.
    if (const auto past = League::UnreviewedWeek(course)) {
        // The entry is copied, because OwnEntry returns a reference into a League that is
        // destroyed at the end of this statement.
        const League::Entry own = League(learner, course.city, *past).OwnEntry();
        reply.UnreadCityLeagueDivisionResult = {course.CityRecord(), Division(course, *past), own.place, own.points,
                                                own.spokenSeconds};
    }
    return reply;
}

MarkLeagueDivisionAsReviewedResponseDto MarkAsReviewed(Learner& learner, const MarkLeagueDivisionAsReviewedDto& body) {
    const std::vector<std::string> parts = Strings::Split(body.CityLeagueDivisionUuid, ":");
    // A uuid without exactly two parts, or with a week that is not a number, ends up in the same
    // 404 as an unfinished week.
    const auto week = parts.size() == 2 ? Strings::ParseInt(parts.back()) : std::nullopt;
    // The running week is refused because its points still change, and once marked its final
    // result would not be reported by UnreviewedWeek.
    if (!week || *week >= League::ThisWeek()) throw HttpError::NotFound("No such division has finished.");
    Course course(learner, Require(learner.content.cities, &City::key, parts.front()));
    // A late request for an older week does not reopen newer ones: with 12 reviewed, marking 11
    // leaves 12.
    course.reviewedWeek = std::max(course.reviewedWeek, *week);
    course.Save();
    return {};
}

// The join finds the follower's account by its profile uuid. A sample learner has no account, so
// as a follower they match no row and the answer is false.
bool Follows(Database& database, const std::string& followerUuid, const std::string& followedUuid) {
    const auto row = database.QueryOne(
        "SELECT 1 FROM follows JOIN accounts ON id = account_id WHERE accounts.profile_uuid = ? "
        "AND follows.profile_uuid = ?",
        followerUuid, followedUuid);
    return row.has_value();
}

GetProfileDetailsResponseDto GetDetails(Learner& learner, const GetProfileDetailsDto& body) {
    ProfileDetailsPublicDto details = LookUp(learner, body.ProfileUuid).details;
    details.IsFollowing = Follows(learner.database, learner.profileUuid, details.Uuid);
    details.IsFollowedBy = Follows(learner.database, details.Uuid, learner.profileUuid);
    return {details};
}

FollowProfileResponseDto Follow(Learner& learner, const FollowProfileDto& body) {
    if (body.ProfileUuid == learner.profileUuid) throw HttpError::BadRequest("Nobody follows themselves.");
    // LookUp runs before the insert, so an unknown uuid ends in a 404 and is not stored. Friends
    // depends on this, since one stored uuid that cannot be looked up would fail the whole league
    // reply. OR IGNORE skips a row that breaks a uniqueness constraint instead of raising an
    // error.
    learner.database.Execute("INSERT OR IGNORE INTO follows VALUES (?, ?)", learner.id,
                             LookUp(learner, body.ProfileUuid).details.Uuid);
    return {};
}

UnfollowProfileResponseDto Unfollow(Learner& learner, const UnfollowProfileDto& body) {
    // Unfollowing somebody who is not followed deletes no row and still succeeds.
    learner.database.Execute("DELETE FROM follows WHERE account_id = ? AND profile_uuid = ?", learner.id,
                             LookUp(learner, body.ProfileUuid).details.Uuid);
    return {};
}

}  // namespace

void LeagueEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/gameMenu/cityHomeLeague", GetLeague);
    router.Post("/gameMenu/markCityLeagueParticipationAsReviewed", MarkAsReviewed);
    router.Post("/gameMenu/getProfileDetails", GetDetails);
    router.Post("/gameMenu/followProfile", Follow);
    router.Post("/gameMenu/unfollowProfile", Unfollow);
}

}  // namespace Velquor::Server
