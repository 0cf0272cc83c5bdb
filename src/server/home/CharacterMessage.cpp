/*
 * Stores the characters' proposals to meet again and reads them back. Rows hold only ids, which
 * Read resolves against the content. Leave builds on Latest to keep a character from piling up
 * unread proposals.
 */
#include "server/home/CharacterMessage.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

namespace Velquor::Server {
namespace {

// The result holds references into the content, so it must not outlive it.
CharacterMessage Read(const Content& content, const Row& row) {
    return {row.Text("uuid"), Require(content.characters, &Character::id, row.Int("character_id")),
            Require(content.levels, &Level::id, row.Int("level_id")),
            Require(content.missions, &Mission::id, row.Int("mission_id")), row.Bool("is_read")};
}

}  // namespace

CharacterMessage CharacterMessage::Get(const Learner& learner, const std::string& uuid) {
    const auto row = learner.database.QueryOne("SELECT * FROM character_messages WHERE uuid = ? AND account_id = ?",
                                               uuid, learner.id);
    if (!row) throw HttpError::NotFound("The message is unknown.");
    return Read(learner.content, *row);
}

std::vector<CharacterMessage> CharacterMessage::Latest(const Course& course) {
    std::vector<CharacterMessage> messages;
    // With a single max() in the query, SQLite takes the other columns from the row that holds the
    // maximum, so each group yields its newest message whole.
    for (const Row& row : course.learner.database.Query(
             "SELECT *, max(id) FROM character_messages WHERE account_id = ? AND city_id = ? GROUP BY character_id",
             course.learner.id, course.city.id)) {
        messages.push_back(Read(course.learner.content, row));
    }
    return messages;
}

void CharacterMessage::Leave(const Course& course, const Character& character, const Mission& played) {
    const Content& content = course.learner.content;
    for (const CharacterMessage& message : Latest(course)) {
        // Looking at the latest is enough: no newer message is added while it is unread.
        if (message.character.id == character.id && !message.isRead) return;
    }

    // Pairs of level and mission, so a mission offered at two open levels stands twice in the
    // draw.
    std::vector<std::pair<int, int>> plans;
    for (const Level* level : content.LevelsOf(course.city)) {
        if (!level->hostsMeetups || !course.IsUnlocked(*level)) continue;
        for (const Mission* mission : content.MissionsAt(*level, content.CivilianRole())) {
            if (mission->invitation && mission->id != played.id) plans.emplace_back(level->id, mission->id);
        }
    }
    // There may be nothing to propose, such as when the only mission with an invitation is the one
    // just played. Then no message is left.
    if (plans.empty()) return;
    const auto [levelId, missionId] = Random::Pick(plans);
    course.learner.database.Execute(
        "INSERT INTO character_messages (uuid, account_id, city_id, character_id, level_id, mission_id) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        Guid::New(), course.learner.id, course.city.id, character.id, levelId, missionId);
}

}  // namespace Velquor::Server
