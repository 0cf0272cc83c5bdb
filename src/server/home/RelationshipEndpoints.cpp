/*
 * Lists the characters of the selected city with whom the learner has a relationship, along with
 * their latest messages, and opens a single message or marks it as read. The list carries only ids
 * and the read flag, so the text is fetched by uuid in a second request. Opening a message does
 * not mark it as read, which takes a request of its own.
 */
#include "server/home/RelationshipEndpoints.h"

#include "engine/core/Strings.h"
#include "records/character/CharacterMessages.h"
#include "server/account/LearnerRouter.h"
#include "server/home/CharacterMessage.h"
#include "server/text/TokenInfo.h"

namespace Velquor::Server {
namespace {

/// The closest come first.
GameMenuCityHomeRelationshipsResponse GetRelationships(Learner& learner, const GetGameMenuRelationshipsDto&) {
    const Course course(learner);
    GameMenuCityHomeRelationshipsResponse reply;
    for (const Character* character : learner.content.CharactersOf(course.city)) {
        // A character without any affections is left out.
        if (!course.AffectionsOf(*character).empty()) reply.Relationships.push_back(course.Relationship(*character));
    }
    // Characters on the same level keep the order of the content.
    std::ranges::stable_sort(reply.Relationships, std::greater(), &CharacterRelationshipGameDto::RelationshipLevel);
    for (const CharacterMessage& message : CharacterMessage::Latest(course)) {
        reply.NotificationMessages.push_back({message.character.uuid, message.uuid, message.isRead});
    }
    return reply;
}

NotificationCharacterMessageGameDto GetMessage(Learner& learner, const GetNotificationCharacterMessageDto& body) {
    const auto message = CharacterMessage::Get(learner, body.NotificationCharacterMessageUuid);
    // The course follows the character's city, not the selected one, so a message from another
    // city keeps its own language and level data.
    const Course course(learner, message.character.cityId);
    const std::string& language = course.city.language;
    // A mission without an invitation falls back to its description. The name is filled in before
    // the text goes to TokenInfo, so the tokens match what is shown.
    const Line text = message.mission.invitation.value_or(message.mission.description);
    return {.Uuid = message.uuid,
            .MessageWithTokenInfo = TokenInfo(
                Strings::Replace(text.In(language), Mission::NAME_PLACEHOLDER, message.character.name), language),
            .IsRead = message.isRead,
            .TargetLanguage = course.LanguageRecord(),
            .CharacterVoiceV2 = message.character.Voices(course.difficulty.SpeakingSpeed()),
            .CharacterRelationship = course.Relationship(message.character),
            .Level = course.LevelRecord(message.level),
            .Mission = course.MissionRecord(message.mission)};
}

bool MarkAsRead(Learner& learner, const MarkNotificationCharacterMessageAsReadDto& body) {
    // The uuid passes through CharacterMessage::Get with the learner first, as the UPDATE has no
    // condition on the account. Marking a message twice changes nothing.
    learner.database.Execute("UPDATE character_messages SET is_read = 1 WHERE uuid = ?",
                             CharacterMessage::Get(learner, body.NotificationCharacterMessageUuid).uuid);
    return true;
}

}  // namespace

void RelationshipEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/gameMenu/cityHomeRelationships", GetRelationships);
    router.Post("/notification/getCharacterMessage", GetMessage);
    router.Post("/notification/markAsRead", MarkAsRead);
}

}  // namespace Velquor::Server
