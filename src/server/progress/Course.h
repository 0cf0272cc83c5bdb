#pragma once

// A learner's standing in one city and its language. Little of it is stored as such: rank, streak, mission levels and
// relationships are worked out from the results of the finished sessions. It must not outlive its learner.
//
//   Course course(learner);              in the selected city
//   course.difficulty.Select(2);
//   course.Save();

#include <span>

#include "records/session/Session.h"
#include "server/account/Learner.h"
#include "server/progress/Difficulty.h"
#include "server/progress/Streak.h"

namespace Velquor::Server {

/// The numbers are stored.
VQ_ENUM(IntroStage, NotStarted, Started, FirstPartFinished, Finished);

/// What a finished session came to.
struct SessionResult {
    std::string sessionUuid;
    int levelId = 0;
    int rankAtStart = 0;
    DateTime finishedAt;
    int day = 0;
    int characterId = 0;
    int missionId = 0;
    int score = 0;
    float stars = 0;
    float fluency = 0;
    float vocabulary = 0;
    int seconds = 0;
    float spokenSeconds = 0;
    /// The mean wait before an answer, in seconds.
    float delay = 0;
    int words = 0;
    int distinctWords = 0;
    /// In percent of a mission level.
    int missionProgress = 0;
    int affection = 0;

    float WordsPerMinute() const { return spokenSeconds > 0 ? 60 * static_cast<float>(words) / spokenSeconds : 0; }
};

template <class Number>
Number Sum(std::span<const SessionResult> results, Number SessionResult::* member) {
    Number sum{};
    for (const SessionResult& result : results) sum += result.*member;
    return sum;
}

class Course {
public:
    const Learner& learner;
    const City& city;
    IntroStage introStage = IntroStage::NotStarted;
    std::optional<SkillSelfAssessment> skill;
    std::optional<LearningMotivation> motivation;
    std::optional<LearningAmbition> ambition;
    Difficulty difficulty;
    /// The last week whose place in the league the learner has seen.
    int reviewedWeek = 0;

    explicit Course(const Learner& learner) : Course(learner, learner.SelectedCity()) {}
    Course(const Learner& learner, const City& city);
    /// These two throw a 404.
    Course(const Learner& learner, int cityId);
    static Course OfLanguage(const Learner& learner, const std::string& language);

    void Save() const;

    /// Oldest first.
    const std::vector<SessionResult>& Results() const;
    void AddResult(const SessionResult& result);

    /// From 0 to 5, by the points so far.
    int Rank() const;
    int SpokenSeconds() const;
    Streak GetStreak() const;
    /// The sum of the levels of the missions that have been played.
    int TotalMissionLevel() const;
    std::vector<MissionGameDto> PlayedMissions() const;

    const Level& FirstLevel() const { return *learner.content.LevelsOf(city).front(); }
    bool IsUnlocked(const Level& level) const;

    CityGameDto CityRecord() const;
    LanguageGameDto LanguageRecord() const;
    LevelGameDto LevelRecord(const Level& level) const;
    LevelDto StoredLevelRecord(const Level& level) const;
    MissionGameDto MissionRecord(const Mission& mission) const;
    SessionCharacterInfoDto CharacterRecord(const Character& character, const Role& role) const;

    /// What each session with the character did to their liking, oldest first, up to the one named.
    std::vector<int> AffectionsOf(const Character& character, std::string_view beforeSessionUuid = {}) const;
    CharacterRelationshipGameDto Relationship(const Character& character, const std::vector<int>& affections) const;
    CharacterRelationshipGameDto Relationship(const Character& character) const;

private:
    mutable std::optional<std::vector<SessionResult>> _results;
};

}  // namespace Velquor::Server
