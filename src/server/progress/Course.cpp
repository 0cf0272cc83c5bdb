/*
 * Joins two stores into a learner's state in a city. The settings are one row of the courses
 * table, which the constructor reads and which changes only in memory until Save writes it back.
 * The finished sessions are loaded by Results on first use and kept, and AddResult extends the
 * table and, once loaded, the list, so that both stay in step. Points, missions and affections are
 * added up from that list again on each call, so a new result shows at once, and the record
 * methods combine these figures with texts from the content.
 */
#include "server/progress/Course.h"

#include <cmath>

namespace Velquor::Server {
namespace {

// Total points needed for ranks 1 to 5. The number of entries is also the highest rank, since Rank
// counts the thresholds that were reached.
constexpr int POINTS_FOR_RANK[] = {500, 1500, 4000, 8000, 15000};
// Both the size of a mission level and the limit of a liking, which runs from -100 to 100.
constexpr int PERCENT = 100;
// The most players shown for a level, and the length of the cycle in which their number changes.
constexpr int RECENT_PLAYERS = 3;

// A relationship is counted in hundredths, so that it meets its thresholds exactly.
constexpr int LIKING_PER_AFFECTION = 3;
// Both thresholds also hold below zero, for enemies. At 3 per point of affection it takes 17
// points to become a friend, as 16 give only 48.
constexpr int STRONG_LIKING = 50;
constexpr int STRONGEST_LIKING = 75;

// The stronger threshold of each sign is tested first, because a liking of 80 would also pass the
// test for a friend. Having met is asked separately: a liking of 0 can belong to a stranger or,
// after a neutral session, to an acquaintance.
std::pair<CharacterRelationshipStatus, PhraseKind> StatusOf(int liking, bool hasMet) {
    using Status = CharacterRelationshipStatus;
    if (!hasMet) return {Status::Stranger, PhraseKind::Stranger};
    if (liking >= STRONGEST_LIKING) return {Status::BestFriend, PhraseKind::BestFriend};
    if (liking >= STRONG_LIKING) return {Status::Friend, PhraseKind::Friend};
    if (liking <= -STRONGEST_LIKING) return {Status::Nemesis, PhraseKind::Nemesis};
    if (liking <= -STRONG_LIKING) return {Status::Enemy, PhraseKind::Enemy};
    return {Status::Acquaintance, PhraseKind::Acquaintance};
}

// The names must match the columns that the query in Results selects.
SessionResult ReadResult(const Row& row) {
    return {.sessionUuid = row.Text("session_uuid"),
            .levelId = row.Int("level_id"),
            .rankAtStart = row.Int("rank_at_start"),
            .finishedAt = row.Time("finished_at"),
            .day = row.Int("day"),
            .characterId = row.Int("character_id"),
            .missionId = row.Int("mission_id"),
            .score = row.Int("score"),
            .stars = row.Float("stars"),
            .fluency = row.Float("fluency"),
            .vocabulary = row.Float("vocabulary"),
            .seconds = row.Int("seconds"),
            .spokenSeconds = row.Float("spoken_seconds"),
            .delay = row.Float("delay"),
            .words = row.Int("words"),
            .distinctWords = row.Int("distinct_words"),
            .missionProgress = row.Int("mission_progress"),
            .affection = row.Int("affection")};
}

/// A few of the sample learners whose rank lets them in, changing by the day.
std::vector<LevelGameDto::RecentPlayerInfo> RecentPlayers(const Learner& learner, const Level& level) {
    std::vector<const SampleLearner*> admitted;
    for (const SampleLearner& sample : learner.content.sampleLearners) {
        if (sample.rank >= level.requiredRank) admitted.push_back(&sample);
    }
    std::vector<LevelGameDto::RecentPlayerInfo> players;
    // Adding the level's id makes neighbouring levels differ on the same day. With five admitted,
    // day 20000 and level 4 give turn 20004: one player, at index 60012 % 5 = 2. The next day
    // gives two, at 0 and 1.
    const size_t turn = static_cast<size_t>(learner.Today() + level.id);
    // The first condition lets one to three through. The second prevents repeats when fewer are
    // admitted, and keeps the remainder below from dividing by zero when nobody is.
    for (size_t index = 0; index <= turn % RECENT_PLAYERS && index < admitted.size(); ++index) {
        players.push_back(
            {learner.StaticPicture(admitted[(turn * RECENT_PLAYERS + index) % admitted.size()]->picture)});
    }
    return players;
}

}  // namespace

// Without a row the members keep their defaults, so a course that was never saved reads as one not
// started. Nothing is written here. The city is held by reference too and must also outlive the
// course.
Course::Course(const Learner& learner, const City& city) : learner(learner), city(city) {
    const auto row =
        learner.database.QueryOne("SELECT * FROM courses WHERE account_id = ? AND city_id = ?", learner.id, city.id);
    if (!row) return;
    introStage = row->As<IntroStage>("intro_stage");
    skill = row->OptionalAs<SkillSelfAssessment>("skill");
    motivation = row->OptionalAs<LearningMotivation>("motivation");
    ambition = row->OptionalAs<LearningAmbition>("ambition");
    // The four options are stored beside the level and not derived from it, since the learner may
    // have moved them away from the preset. They must stand in the order of the fields of Options.
    difficulty = {
        .level = row->Int("difficulty"),
        .highestUnlocked = row->Int("highest_difficulty"),
        .starsTowardsNext = row->Int("stars_towards_next"),
        .options = {row->As<SpeakingSpeedOption>("speaking_speed"), row->As<ResponseTimingOption>("response_timing"),
                    row->As<SuggestionTimingOption>("suggestion_timing"),
                    row->As<TranslationBehaviorOption>("translation_behavior")}};
    reviewedWeek = row->Int("reviewed_week");
}

Course::Course(const Learner& learner, int cityId)
    : Course(learner, Require(learner.content.cities, &City::id, cityId)) {}

Course Course::OfLanguage(const Learner& learner, const std::string& language) {
    return {learner, Require(learner.content.cities, &City::language, language)};
}

// Writes the whole row and not just what changed, so another Course loaded for the same city
// before this call still holds the old values and would put them back if saved. The values go by
// position and must follow the order of the table's columns.
void Course::Save() const {
    const Difficulty::Options& options = difficulty.options;
    learner.database.Execute("INSERT OR REPLACE INTO courses VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             learner.id, city.id, introStage, skill, motivation, ambition, difficulty.level,
                             difficulty.highestUnlocked, difficulty.starsTowardsNext, options.speed, options.response,
                             options.suggestions, options.translation, reviewedWeek);
}

// Ordered by insertion, so the last entry is the latest one added. The level and the rank at the
// start come from the session's own row, the rest from the result. Later calls return the same
// list without a query. AddResult may move its entries, so don't keep references to them across
// that call.
const std::vector<SessionResult>& Course::Results() const {
    if (_results) return *_results;
    std::vector<SessionResult> results;
    for (const Row& row : learner.database.Query(
             "SELECT session_uuid, level_id, rank_at_start, finished_at, day, character_id, mission_id, score, stars, "
             "fluency, vocabulary, seconds, spoken_seconds, delay, words, distinct_words, mission_progress, affection "
             "FROM sessions JOIN results ON session_uuid = uuid WHERE account_id = ? AND city_id = ? "
             "ORDER BY results.rowid",
             learner.id, city.id)) {
        results.push_back(ReadResult(row));
    }
    // Stored only once complete: if the query or a row throws, the next call starts afresh instead
    // of finding half a list.
    return _results.emplace(std::move(results));
}

// The level and the rank at the start are not written, as they are read from the session's row.
// The caller must still fill them in, because the loaded list keeps this very result and
// LevelRecord takes the last played level from it.
void Course::AddResult(const SessionResult& result) {
    learner.database.Execute("INSERT INTO results VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)",
                             result.sessionUuid, result.finishedAt, result.day, result.characterId, result.missionId,
                             result.score, result.stars, result.fluency, result.vocabulary, result.seconds,
                             result.spokenSeconds, result.delay, result.words, result.distinctWords,
                             result.missionProgress, result.affection);
    // A list not yet loaded is left alone. Starting one here would hold this result alone and hide
    // the earlier ones, while the next call of Results reads this one from the table anyway.
    if (_results) _results->push_back(result);
}

// Counts the thresholds reached: 4200 points pass 500, 1500 and 4000, which makes rank 3. Exactly
// 500 is enough for rank 1.
int Course::Rank() const {
    const int points = Sum(Results(), &SessionResult::score);
    return static_cast<int>(std::ranges::count_if(POINTS_FOR_RANK, [&](int needed) { return points >= needed; }));
}

int Course::SpokenSeconds() const {
    return static_cast<int>(std::lround(Sum(Results(), &SessionResult::spokenSeconds)));
}

// The set merges several sessions of one day. The day is the one stored with the result, not
// worked out again from the time it finished.
Streak Course::GetStreak() const {
    std::set<int> days;
    for (const SessionResult& result : Results()) days.insert(result.day);
    return {std::move(days), learner.Today()};
}

// A played mission adds at least 1, even if it brought no progress.
int Course::TotalMissionLevel() const {
    int total = 0;
    for (const MissionGameDto& mission : PlayedMissions()) total += mission.PlayerLevel;
    return total;
}

// In the order of the content, not of play. Results of a mission that the content does not list
// are left out.
std::vector<MissionGameDto> Course::PlayedMissions() const {
    std::vector<MissionGameDto> played;
    for (const Mission& mission : learner.content.missions) {
        if (Find(Results(), &SessionResult::missionId, mission.id)) played.push_back(MissionRecord(mission));
    }
    return played;
}

// A free level needs no row. The purchase is looked up on each call and belongs to the account.
// Rank and coins play no part here; LevelRecord reports them separately.
bool Course::IsUnlocked(const Level& level) const {
    return level.price == 0 ||
           learner.database.QueryOne("SELECT 1 FROM unlocked_levels WHERE account_id = ? AND level_id = ?", learner.id,
                                     level.id);
}

// The intro flags compare stages by their order, so a new stage must be placed where it belongs
// between Started and Finished.
CityGameDto Course::CityRecord() const {
    const CityDto stored = learner.CityRecord(city);
    return {.Id = city.id,
            .Key = city.key,
            .Name = stored.Name,
            .UnitSystem = city.units,
            .TimeSystem = city.clock,
            .ClimateZone = city.climate,
            .IllustrationUrl = stored.IllustrationUrl,
            .MapUrl = stored.MapUrl,
            .LanguageId = stored.LanguageId,
            .Language = LanguageRecord(),
            .HasUnlockedFirstLevel = introStage == IntroStage::Finished,
            .HasStartedIntro = introStage >= IntroStage::Started};
}

LanguageGameDto Course::LanguageRecord() const {
    return Require(learner.content.languages, &Language::key, city.language).ToRecord();
}

LevelGameDto Course::LevelRecord(const Level& level) const {
    // Before the first session the city's first level is marked as the last played. That requires
    // the city to have at least one level.
    const int lastPlayedId = Results().empty() ? FirstLevel().id : Results().back().levelId;
    return {.Id = level.id,
            .Name = level.name.In(city.language),
            .Description = level.description.In(city.language),
            .DescriptionLocalized = level.description.In(learner.originLanguage),
            .StageScene = level.scene,
            .LocationX = level.x,
            .LocationY = level.y,
            .RankRequirementForUnlock = level.requiredRank,
            .UseForMeetups = level.hostsMeetups,
            .IsIndoors = level.isIndoors,
            .IsUnlocked = IsUnlocked(level),
            .CanAffordUnlock = learner.coins >= level.price,
            .IsAvailableForCurrentRank = Rank() >= level.requiredRank,
            .Price = level.price,
            .LastPlayed = level.id == lastPlayedId,
            .RecentPlayers = RecentPlayers(learner, level)};
}

// Builds on LevelRecord so that texts and flags agree in both forms. Being indoors also counts as
// being climatized.
LevelDto Course::StoredLevelRecord(const Level& level) const {
    const LevelGameDto shown = LevelRecord(level);
    return {.Id = level.id,
            .Name = shown.Name,
            .Description = shown.Description,
            .DescriptionLocalized = shown.DescriptionLocalized,
            .Key = level.key,
            .StageScene = level.scene,
            .LocationX = level.x,
            .LocationY = level.y,
            .BasePrice = level.price,
            .RankRequirementForUnlock = level.requiredRank,
            .UseForMeetups = level.hostsMeetups,
            .IsIndoors = level.isIndoors,
            .IsClimatized = level.isIndoors,
            .LanguageId = LanguageRecord().Id,
            .CityId = city.id,
            .City = learner.CityRecord(city),
            .IsUnlocked = shown.IsUnlocked,
            .CanAffordUnlock = shown.CanAffordUnlock,
            .IsAvailableForCurrentRank = shown.IsAvailableForCurrentRank,
            .Price = level.price};
}

// Progress adds up over the sessions in percent of a level: 250 gives level 3 with 50 percent
// towards the next, and 0 gives level 1.
MissionGameDto Course::MissionRecord(const Mission& mission) const {
    int progress = 0;
    for (const SessionResult& result : Results()) {
        if (result.missionId == mission.id) progress += result.missionProgress;
    }
    return {.Id = mission.id,
            .Name = mission.name.In(city.language),
            .Key = mission.key,
            .Description = mission.description.In(city.language),
            .DescriptionLocalized = mission.description.In(learner.originLanguage),
            .IconKey = mission.icon,
            .DisclaimerKey = mission.disclaimer,
            .Duration = mission.Goal(),
            .LanguageId = LanguageRecord().Id,
            .PlayerLevel = 1 + progress / PERCENT,
            .PlayerLevelProgressPercent = progress % PERCENT};
}

SessionCharacterInfoDto Course::CharacterRecord(const Character& character, const Role& role) const {
    SessionCharacterInfoDto record{character.ToRecord(role, difficulty.SpeakingSpeed()), role.ToRecord(city.language),
                                   Relationship(character)};
    // The relationship carries the learner's own portrait of the character. It replaces the
    // picture from the content so that both parts of the record show the same one.
    record.Character.CharacterProfilePicture = record.Relationship.CharacterProfilePicture;
    return record;
}

// The named session is itself left out, which gives the relationship as it stood before it. If no
// result has that name, all sessions with the character count.
std::vector<int> Course::AffectionsOf(const Character& character, std::string_view beforeSessionUuid) const {
    std::vector<int> affections;
    for (const SessionResult& result : Results()) {
        // Stopping here also drops the later sessions, as the list runs from oldest to newest.
        if (result.sessionUuid == beforeSessionUuid) break;
        if (result.characterId == character.id) affections.push_back(result.affection);
    }
    return affections;
}

CharacterRelationshipGameDto Course::Relationship(const Character& character,
                                                  const std::vector<int>& affections) const {
    int liking = 0;
    for (const int affection : affections) {
        // Limited after each session and not once at the end, so the order matters. Affections of
        // 40 and then -10 reach 100 and fall to 70, a friend; limiting only the sum would give 90,
        // a best friend.
        liking = std::clamp(liking + affection * LIKING_PER_AFFECTION, -PERCENT, PERCENT);
    }
    // An empty list means that they have not met, whatever the liking.
    const auto [status, name] = StatusOf(liking, !affections.empty());
    return {.CharacterUuid = character.uuid,
            .CharacterName = character.name,
            .CharacterProfilePicture = learner.PortraitOf(character.id),
            .RelationshipLevel = static_cast<float>(liking) / PERCENT,
            .RelationshipStatus = status,
            .RelationshipStatusName = learner.content.Label(name).In(city.language)};
}

CharacterRelationshipGameDto Course::Relationship(const Character& character) const {
    return Relationship(character, AffectionsOf(character));
}

}  // namespace Velquor::Server
