/*
 * Closes sessions and reports on them: the summary with its rewards, the change in a relationship,
 * the coach's message and the transcript. Finish is the call that changes stored progress. It has
 * Settle score the conversation, book the result, pay the coins and advance the difficulty, then
 * stores the summary and closes the session. The relationship and the coach's message are worked
 * out from the conversation each time, so they do not depend on whether Finish has run. The
 * transcript covers all the conversations of a session, the others just the latest.
 */
#include "server/session/SummaryEndpoints.h"

#include <cmath>

#include "records/conversation/Transcript.h"
#include "server/account/LearnerRouter.h"
#include "server/conversation/ConversationStore.h"
#include "server/home/CharacterMessage.h"
#include "server/progress/Course.h"
#include "server/session/Scoring.h"
#include "server/session/Session.h"
#include "server/text/TokenInfo.h"

namespace Velquor::Server {
namespace {

using ScoreDetails = FinishSessionResponseDto::SessionSummaryScoreDetailsDto;

// Caps the duration, which the client reports.
constexpr int LONGEST_SESSION_SECONDS = 24 * 3600;
// Indexed by the number of stars, from 0 to 3, so it needs exactly four entries.
constexpr PhraseKind COACH_BY_STARS[] = {PhraseKind::CoachEncouraging, PhraseKind::CoachEncouraging,
                                         PhraseKind::CoachGood, PhraseKind::CoachExcellent};

const Character& PartnerIn(const Content& content, const Conversation& conversation) {
    return Require(content.characters, &Character::id, conversation.characterId);
}

const Mission& MissionOf(const Content& content, const Conversation& conversation) {
    return Require(content.missions, &Mission::id, conversation.missionId);
}

// Rounds to the nearest point: a share of 0.15 of 85 points is 12.75 and gives 13.
int ShareOf(int points, float share) {
    return static_cast<int>(std::lround(static_cast<float>(points) * share));
}

// Serves both for the stored score and for the comparison with earlier ones. A new kind of bonus
// has to be added here to count in either.
int ScoreOf(const ScoreDetails& details) {
    return details.PointsBase + details.PointsFluencyBonus + details.PointsVocabularyBonus + details.PointsStreakBonus +
           details.DifficultyBonus;
}

/// For a session that is not yet among the course's results.
ScoreDetails Score(const Course& course, const Scoring::Tally& tally, const Mission& mission, int step) {
    const int today = course.learner.Today();
    // A copy, to which today is added by hand, because the session being scored is not among the
    // results yet. The streak and its bonus thus include it.
    std::set<int> days = course.GetStreak().Days();
    // The insertion succeeds only if no earlier session fell on today. It has to run before the
    // set is moved into the streak.
    const bool isFirstToday = days.insert(today).second;
    const Streak streak(std::move(days), today);

    // Both bonuses are shares of the same points, so they add up and do not compound. With 100
    // points, a streak bonus of 0.1 and a modifier of 1.2, they are 10 and 20, for a score of 130.
    // The stars rest on the 100 alone, so neither streak nor difficulty makes them easier to
    // reach.
    ScoreDetails details{.PointsBase = tally.basePoints,
                         .PointsVocabularyBonus = tally.vocabularyPoints,
                         .PointsFluencyBonus = tally.fluencyPoints,
                         .PointsStreakBonus = ShareOf(tally.Points(), streak.Bonus()),
                         .PointsStreakBonusFraction = streak.Bonus(),
                         .DifficultyLevel = course.difficulty.level,
                         .DifficultyBonus = ShareOf(tally.Points(), course.difficulty.Modifier() - 1),
                         .DifficultyBonusModifier = course.difficulty.Modifier(),
                         .CompletedObjectives = step >= mission.Goal(),
                         .CurrentStreakCounter = streak.Length(),
                         .IsFirstSessionOfTheDay = isFirstToday,
                         .StarRating = Scoring::Stars(tally.Points(), mission.Goal())};
    const auto& earlier = course.Results();
    // A first session is no personal best, nor is a score that merely equals the highest. Had the
    // result been added already, it would be compared with itself and could never win.
    details.IsPersonalBest =
        !earlier.empty() && ScoreOf(details) > std::ranges::max(earlier, {}, &SessionResult::score).score;
    return details;
}

// Leaves the day and the seconds for Settle to fill in. The stars are kept as a fraction, such as
// 2.25, while the mission's progress counts whole stars.
SessionResult ResultOf(const Session& session, const Conversation& conversation, const Scoring::Tally& tally,
                       const ScoreDetails& details) {
    return {
        .sessionUuid = session.uuid,
        .levelId = session.levelId,
        .rankAtStart = session.rankAtStart,
        .finishedAt = DateTime::UtcNow(),
        .characterId = conversation.characterId,
        .missionId = conversation.missionId,
        .score = ScoreOf(details),
        .stars = details.StarRating.StarsAchievedFraction,
        .fluency = tally.fluency,
        .vocabulary = tally.vocabulary,
        .spokenSeconds = tally.spokenSeconds,
        .delay = tally.meanDelay,
        .words = tally.words,
        .distinctWords = tally.distinctWords,
        .missionProgress = Scoring::MissionProgress(details.StarRating.StarsAchieved, details.CompletedObjectives > 0),
        .affection = tally.affection};
}

// Shared by the finish and the transcript, so both show a result in the same way.
SessionSummaryDto Summarize(const SessionResult& result) {
    return {result.score, result.stars, result.fluency, result.vocabulary, result.seconds};
}

// Gives 0 for a session without answers or words instead of dividing by 0. Unlike a share, the
// result may exceed 1, as with seconds per answer.
float Ratio(float part, int whole) {
    return whole > 0 ? part / static_cast<float>(whole) : 0;
}

/// The first session places the learner, by their own account of their skill.
std::optional<ProfileLanguageDifficultyUnlockedDto> AdvanceDifficulty(Course& course, int stars) {
    // Expects the session's own result to be in the list already, so a size of 1 means that this
    // was the first.
    if (course.Results().size() > 1) return course.difficulty.Earn(stars);
    // A learner who gave no account of their skill is placed as a beginner.
    return course.difficulty.Place(static_cast<int>(course.skill.value_or(SkillSelfAssessment::Beginner)));
}

/// Books the session's result and all that follows from it.
FinishSessionResponseDto Settle(Learner& learner, const Session& session, int seconds) {
    // The order of the steps matters. Scoring comes before AddResult, which would otherwise put
    // the session among the earlier ones, and before AdvanceDifficulty, so that the bonus belongs
    // to the difficulty the session was played at.
    Course course(learner, session.cityId);
    const Conversation conversation = session.GetConversation(learner);
    const Mission& mission = MissionOf(learner.content, conversation);
    const Scoring::Tally tally = Scoring::AddUp(conversation);
    const ScoreDetails details = Score(course, tally, mission, conversation.Step());
    const int stars = details.StarRating.StarsAchieved;

    SessionResult result = ResultOf(session, conversation, tally, details);
    result.day = learner.Today();
    // A negative duration becomes 0 and one of 100000 seconds becomes 86400.
    result.seconds = std::clamp(seconds, 0, LONGEST_SESSION_SECONDS);
    // Read on both sides of AddResult, so that the two records show what this result did for the
    // mission. A rise from level 2 to level 3 pays 5 coins on top of those for the stars.
    const MissionGameDto before = course.MissionRecord(mission);
    course.AddResult(result);
    const MissionGameDto after = course.MissionRecord(mission);

    // Built before the coins are paid out, so CoinsBeforeSession still holds the old balance.
    // AdvanceDifficulty runs while the reply is being filled and works on the course itself, which
    // is why the course is saved only afterwards.
    const FinishSessionResponseDto reply{
        .SessionUuid = session.uuid,
        .SessionSummary = Summarize(result),
        .ScoreDetails = details,
        .MissionProgressionUpdate = {{after, {mission.id, before.PlayerLevel, before.PlayerLevelProgressPercent}}},
        .DifficultyUnlock = AdvanceDifficulty(course, stars),
        .CoinsBeforeSession = learner.coins,
        .CoinsEarnedSession = Scoring::Coins(stars),
        .CoinsEarnedMissionProgression = (after.PlayerLevel - before.PlayerLevel) * Scoring::COINS_PER_MISSION_LEVEL,
        .AverageDelay = tally.meanDelay,
        .AverageWordsPerMinute = result.WordsPerMinute(),
        .AverageAnswerDuration = Ratio(tally.spokenSeconds, tally.answers),
        .DistinctWordsUsed = static_cast<float>(tally.distinctWords),
        .TotalAmountWordsUsed = static_cast<float>(tally.words),
        // A share of 1, as the field's name notwithstanding every client reads it.
        .SuggestionWordsUsedPercentage = Ratio(static_cast<float>(tally.suggestedWords), tally.words)};

    learner.coins += reply.CoinsEarnedSession + reply.CoinsEarnedMissionProgression;
    // The second part of the intro becomes active only while the session's city is still the
    // selected one.
    if (course.introStage == IntroStage::FirstPartFinished && learner.cityId == session.cityId) {
        learner.activeIntro = IntroType::Part2;
    }
    learner.Save();
    course.Save();
    // A conversation that was broken off leaves no message, though its session is settled like the
    // others.
    if (conversation.isFinished) CharacterMessage::Leave(course, PartnerIn(learner.content, conversation), mission);
    return reply;
}

/// A call that is repeated, because its reply was lost, gets the same summary and earns nothing more.
FinishSessionResponseDto Finish(Learner& learner, const FinishSessionDto& body) {
    Session session = Session::Get(learner, body.SessionUuid);
    if (session.state == SessionState::Open) {
        // Settle runs to its end before the statement is executed, as its reply is one of the
        // arguments. That matters because the update needs the row of the result to exist.
        learner.database.Execute("UPDATE results SET summary = ? WHERE session_uuid = ?",
                                 ToJson(Settle(learner, session, body.DurationSeconds)), session.uuid);
        // Comes last, so a failure while settling leaves the session open. Finishing a session
        // without a conversation, for instance, gives a 409 and closes nothing.
        session.Close(learner, SessionState::Finished);
    }
    // The first call reads the summary back too, so it takes the same path as a repeated one. A
    // session that was discarded has no stored summary and ends in the 409 below.
    const auto stored = learner.database.QueryOne("SELECT summary FROM results WHERE session_uuid = ?", session.uuid);
    auto reply = stored ? FromJson<FinishSessionResponseDto>(stored->Text("summary")) : std::nullopt;
    if (!reply) throw HttpError::Conflict("The session is over.");

    // Loaded after Settle has saved its own course. Level and city are filled in on each call and
    // are not part of what Settle returns, so a repeated call shows them as they stand then.
    const Course course(learner, session.cityId);
    reply->Level = course.StoredLevelRecord(session.GetLevel(learner.content));
    reply->City = course.CityRecord();
    return *reply;
}

/// The same before and after the finish.
GetSessionRelationshipChangeResponseDto GetRelationshipChange(Learner& learner,
                                                              const GetSessionRelationshipChangeDto& body) {
    const Session session = Session::Get(learner, body.SessionUuid);
    const Course course(learner, session.cityId);
    const Conversation conversation = session.GetConversation(learner);
    const Character& character = PartnerIn(learner.content, conversation);

    // The session's uuid is passed so that its own result stays out of the list. Its affection is
    // added below from the conversation, and after the finish it would otherwise count twice.
    std::vector<int> affections = course.AffectionsOf(character, session.uuid);
    // Has to be taken before the session's affection joins the list, since the same list then
    // serves for the end.
    const CharacterRelationshipGameDto start = course.Relationship(character, affections);
    affections.push_back(Scoring::AddUp(conversation).affection);
    const CharacterRelationshipGameDto end = course.Relationship(character, affections);
    // A single entry means that no earlier session with this character counted. Affection may also
    // be negative, so the number of entries decides and not their sum.
    return {.CharacterName = character.name,
            .CharacterProfilePicture = end.CharacterProfilePicture,
            .RelationshipLevelStart = start.RelationshipLevel,
            .RelationshipStatusStart = start.RelationshipStatus,
            .RelationshipStatusNameStart = start.RelationshipStatusName,
            .RelationshipLevelEnd = end.RelationshipLevel,
            .RelationshipStatusEnd = end.RelationshipStatus,
            .RelationshipStatusNameEnd = end.RelationshipStatusName,
            .IsNewRelationship = affections.size() == 1};
}

GetSessionCoachMessageResponseDto GetCoachMessage(Learner& learner, const GetSessionCoachMessageDto& body) {
    // Rates the conversation by the same points and goal as Settle does, so the coach's tone fits
    // the stars in the summary, whichever of the two is asked for first.
    const Conversation conversation = Session::Get(learner, body.SessionUuid).GetConversation(learner);
    const int goal = MissionOf(learner.content, conversation).Goal();
    const int stars = Scoring::Stars(Scoring::AddUp(conversation).Points(), goal).StarsAchieved;
    return {learner.content.DrawPhrase(COACH_BY_STARS[stars]).In(learner.originLanguage)};
}

/// Ranks follow from points and are never proposed, so an answer changes nothing.
RespondToRankChangeResponseDto RespondToRankChange(Learner&, const RespondToRankChangeDto& body) {
    return {body.RankChangeId};
}

// Splits the messages by speaker into two lists, each in the conversation's order. The times of
// creation are what lets a client weave them together again.
SessionTranscriptDto::ConversationTranscriptDto Transcribe(const Course& course, const Conversation& conversation) {
    const Learner& learner = course.learner;
    const Character& character = PartnerIn(learner.content, conversation);
    SessionTranscriptDto::ConversationTranscriptDto transcript{
        .ConversationUuid = conversation.uuid,
        .PlayerName = learner.name.value_or(""),
        .PlayerProfilePicture = learner.Picture(),
        .TimezoneOffset = learner.utcOffset,
        .TimeSystem = course.city.clock,
        .CharacterUuid = character.uuid,
        .CharacterName = character.name,
        .CharacterProfilePicture = learner.PortraitOf(character.id),
        .CharacterRole = Require(learner.content.roles, &Role::id, conversation.roleId).ToRecord(conversation.language),
        .CharacterVoiceV2 = character.Voices(course.difficulty.SpeakingSpeed()),
        .Mission = course.MissionRecord(MissionOf(learner.content, conversation))};
    for (const Message& message : conversation.messages) {
        const TextWithTokenInfoGameDto text = TokenInfo(message.text, conversation.language);
        if (message.isFromLearner) {
            transcript.PlayerMessages.push_back({message.uuid, text, false, message.createdAt});
        } else {
            transcript.CharacterMessages.push_back({message.uuid, text, message.createdAt});
        }
        // Feedback goes out only if it has a uuid as well as a text, since the record needs both.
        if (message.feedback && message.feedbackUuid) {
            // One millisecond after the message it refers to, so that sorting by time puts the
            // feedback right behind that message.
            transcript.CoachInputFeedbacks.push_back({.Uuid = *message.feedbackUuid,
                                                      .Text = *message.feedback,
                                                      .FeedbackForMessageUuid = message.uuid,
                                                      .CreatedAt = message.createdAt.AddMilliseconds(1)});
        }
    }
    return transcript;
}

// Works for open sessions as well as finished ones. A discarded session has lost its conversations
// and gives the 409.
GetSessionTranscriptResponseDto GetTranscript(Learner& learner, const GetSessionTranscriptDto& body) {
    const Session session = Session::Get(learner, body.SessionUuid);
    const Course course(learner, session.cityId);
    SessionTranscriptDto transcript{.SessionUuid = session.uuid,
                                    .TargetLanguage = course.LanguageRecord(),
                                    .Level = course.LevelRecord(session.GetLevel(learner.content)),
                                    .SkillRankAtStart = session.rankAtStart};
    for (const Conversation& conversation : learner.conversations.OfSession(learner.id, session.uuid)) {
        transcript.ConversationTranscripts.push_back(Transcribe(course, conversation));
    }
    if (transcript.ConversationTranscripts.empty()) throw HttpError::Conflict("The session has no conversation.");
    // There is a result only once the session has been settled. Until then the transcript goes out
    // without a summary.
    if (const auto* result = Find(course.Results(), &SessionResult::sessionUuid, session.uuid)) {
        transcript.SessionSummary = Summarize(*result);
    }
    return {transcript};
}

}  // namespace

void SummaryEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/session/finish", Finish);
    router.Post("/session/getSessionRelationshipChange", GetRelationshipChange);
    router.Post("/session/getCoachMessage", GetCoachMessage);
    router.Post("/session/respondToRankChange", RespondToRankChange);
    router.Post("/session/transcript", GetTranscript);
}

}  // namespace Velquor::Server
