/*
 * Answers the app's calls for the city home screen: the overview, the levels and their unlocking,
 * and the difficulty. The handlers are free functions that get the learner and the request body,
 * work out a Course from the learner and reply with records made from it. A change is made on the
 * Learner or Course object first and lasts only through its Save. AddRoutes ties each handler to
 * its path.
 */
#include "server/home/CityHomeEndpoints.h"

#include "records/city/CityHomeOverview.h"
#include "server/account/LearnerRouter.h"
#include "server/conversation/Script.h"
#include "server/home/CharacterMessage.h"
#include "server/home/League.h"
#include "server/http/Checks.h"
#include "server/progress/Weather.h"
#include "server/session/Session.h"

namespace Velquor::Server {
namespace {

// Serves both the overview and the reply to an unlocking, so the app gets the city's whole list
// again after a purchase, not just the level that was opened.
std::vector<LevelGameDto> LevelRecords(const Course& course) {
    std::vector<LevelGameDto> levels;
    for (const Level* level : course.learner.content.LevelsOf(course.city))
        levels.push_back(course.LevelRecord(*level));
    return levels;
}

// Empty when the learner has no session to resume in this course's city. The mission's progress is
// taken from the step that the conversation has reached.
std::optional<ContinueSessionInfoDto> SessionToContinue(const Course& course) {
    const Content& content = course.learner.content;
    const auto session = Session::FindResumable(course.learner, course.city.id);
    if (!session) return std::nullopt;
    const Conversation conversation = session->GetConversation(course.learner);
    const Character& character = Require(content.characters, &Character::id, conversation.characterId);
    // The learner has met the character in the conversation under way, which counts towards the liking once it ends.
    std::vector<int> affections = course.AffectionsOf(character);
    // The zero stands for a meeting that has brought no affection yet: stored values of 4 and 2 go
    // in as 4, 2, 0. Only this local list gets it; nothing is saved.
    affections.push_back(0);
    return ContinueSessionInfoDto{.SessionUuid = session->uuid,
                                  .ConversationUuid = conversation.uuid,
                                  .HasPreparedFinish = conversation.isFinished,
                                  .CharacterRelationship = course.Relationship(character, affections),
                                  .Mission = Script(content, conversation).Progress(conversation.Step()),
                                  .Level = course.LevelRecord(session->GetLevel(content))};
}

// Listing the messages doesn't mark them as read, so the same uuids come back with each overview
// until that is done elsewhere.
UnreadAdminMessagesInfoDto UnreadAdminMessages(const Learner& learner) {
    UnreadAdminMessagesInfoDto unread;
    for (const Row& row : learner.database.Query(
             "SELECT uuid FROM admin_messages WHERE account_id = ? AND NOT is_read ORDER BY rowid", learner.id)) {
        unread.UnreadAdminMessageUuIds.push_back(row.Text("uuid"));
    }
    return unread;
}

GameMenuCityHomeOverviewResponseDto GetOverview(Learner& learner, const GetGameMenuCityHomeOverviewDto& body) {
    // The offset is set and saved before anything else, so that whatever is worked out below from
    // the learner, such as today's date for the weather, starts from the new value.
    learner.utcOffset = CheckRange(body.TimeZoneOffset, -Learner::LARGEST_UTC_OFFSET, Learner::LARGEST_UTC_OFFSET);
    learner.Save();
    const Course course(learner);
    // Latest holds one message per character, so this is the number of characters with an unread
    // proposal.
    const auto unread = std::ranges::count(CharacterMessage::Latest(course), false, &CharacterMessage::isRead);
    return {.ProfileInfo = learner.ProfileInfo(),
            .SelectedLanguage = learner.LanguageRecord(course.city.language),
            .SelectedCity = learner.CityRecord(course.city),
            .CityWeatherInfo = Weather::On(course.city, learner.Today()),
            .LevelsGame = LevelRecords(course),
            .ProgressStatsV2 = {course.SpokenSeconds()},
            .StreakInfo = course.GetStreak().ToRecord(),
            .CoinInfo = {learner.coins},
            .UnreadMessagesInfo = {{static_cast<int>(unread)}},
            .HasUnreviewedCityLeagueParticipation = League::UnreviewedWeek(course).has_value(),
            .CityLeaguePosition = League(learner, course.city, League::ThisWeek()).OwnEntry().place,
            .SessionToContinue = SessionToContinue(course),
            .DifficultyLevelResponse = course.difficulty.ToRecord(),
            .UnreadAdminMessagesInfo = UnreadAdminMessages(learner)};
}

// The course follows the language that the app names, not the learner's current one as in the
// overview.
GameMenuLevelsResponseDto GetLevels(Learner& learner, const GetGameMenuLevelsDto& body) {
    const Course course = Course::OfLanguage(learner, body.LanguageShortName);
    GameMenuLevelsResponseDto reply;
    for (const Level* level : learner.content.LevelsOf(course.city)) {
        reply.AvailableLevels.push_back(course.StoredLevelRecord(*level));
    }
    return reply;
}

/// A level that is open already costs nothing, so the call may be repeated.
UnlockLevelResponseDto UnlockLevel(Learner& learner, const UnlockLevelDto& body) {
    const Level& level = Require(learner.content.levels, &Level::id, body.LevelId);
    // The course is that of the level's own city, so the rank that counts and the levels in the
    // reply belong to that city.
    const Course course(learner, level.cityId);
    if (!course.IsUnlocked(level)) {
        // Both refusals come before any change, and a rank that is too low is reported first, even
        // when coins are short too. Having exactly the price is enough: 50 coins buy a level for
        // 50 and leave 0.
        if (course.Rank() < level.requiredRank) throw HttpError::Forbidden("The level needs a higher rank.");
        if (learner.coins < level.price) throw HttpError::Conflict("The level costs more coins.");
        learner.coins -= level.price;
        learner.Save();
        learner.database.Execute("INSERT INTO unlocked_levels VALUES (?, ?)", learner.id, level.id);
    }
    return {.ProfileCoinInfo = {learner.coins}, .LevelsGame = LevelRecords(course)};
}

DifficultyLevelResponseDto GetDifficulty(Learner& learner, const GetCurrentDifficultyLevelDto&) {
    return Course(learner).difficulty.ToRecord();
}

DifficultyLevelResponseDto SelectDifficulty(Learner& learner, const SetDifficultyLevelDto& body) {
    Course course(learner);
    course.difficulty.Select(body.SelectedDifficulty);
    course.Save();
    return course.difficulty.ToRecord();
}

UpdateDifficultySettingResponseDto UpdateDifficulty(Learner& learner, const UpdateDifficultySettingDto& body) {
    Course course(learner);
    // These names are references into the course's options, so assigning to them changes what Save
    // writes. They are bound by position and depend on the order of the members there.
    auto& [speed, response, suggestions, translation] = course.difficulty.options;
    // A setting that the app leaves out keeps its present value, which passes through the same
    // check.
    speed = CheckEnum(body.SelectedSpeakingSpeed.value_or(speed), SpeakingSpeedOption::VeryFast);
    response = CheckEnum(body.SelectedResponseTiming.value_or(response), ResponseTimingOption::LongDelay);
    suggestions = CheckEnum(body.SelectedSuggestionTiming.value_or(suggestions), SuggestionTimingOption::Off);
    translation =
        CheckEnum(body.SelectedTranslationBehavior.value_or(translation), TranslationBehaviorOption::OnRequest);
    // Saving waits until all four values have been checked, so a check that throws leaves the
    // stored settings as they were.
    course.Save();
    return {course.difficulty.Modifier()};
}

}  // namespace

// Every route is a POST, including those that only read, since each handler takes a request body.
void CityHomeEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/gameMenu/cityHomeOverview", GetOverview);
    router.Post("/gameMenu/levels", GetLevels);
    router.Post("/gameMenu/unlockLevel", UnlockLevel);
    router.Post("/gameMenu/currentDifficultyLevel", GetDifficulty);
    router.Post("/gameMenu/selectDifficultyLevel", SelectDifficulty);
    router.Post("/gameMenu/updateDifficultySetting", UpdateDifficulty);
}

}  // namespace Velquor::Server
