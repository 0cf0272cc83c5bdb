/*
 * Handles the requests around the start of a conversation: who to talk to, in which session and
 * about which mission. Start checks the level, stores a session and replies with either one chosen
 * character or a drawn cast. The requests that follow name the session by its uuid and load it
 * through Session::Get, which ties it to the learner. Course supplies most of the records in the
 * replies, seen from the learner's standing in one city. Drawn characters and missions are not
 * stored, so a later request has to name its choice itself.
 */
#include "server/session/SessionEndpoints.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "server/account/LearnerRouter.h"
#include "server/home/CharacterMessage.h"
#include "server/progress/Course.h"
#include "server/progress/Weather.h"
#include "server/session/Session.h"

namespace Velquor::Server {
namespace {

// Keeps a client from bringing a character into a city where they do not live, since the uuid
// comes straight from the request.
const Character& RequireLocal(const Course& course, const std::string& uuid) {
    const Character& character = Require(course.learner.content.characters, &Character::uuid, uuid);
    if (character.cityId != course.city.id) throw HttpError::BadRequest("The character lives in another city.");
    return character;
}

// Interests a, b and c against a learner's b, c and d give 2. The order of either list does not
// matter.
ptrdiff_t SharedInterests(const Learner& learner, const std::vector<std::string>& interests) {
    return std::ranges::count_if(interests,
                                 [&](const auto& key) { return std::ranges::count(learner.interests, key); });
}

// Involves no chance: on a tie the first in the content's order wins, so the character shown by
// DrawFirstCharacter is the one that Start falls back on while the learner's interests stay the
// same. The city needs at least one character, as the maximum of an empty list is undefined.
const Character& IdealCharacter(const Course& course) {
    const auto likeness = [&](const Character* local) { return SharedInterests(course.learner, local->interests); };
    return *std::ranges::max(course.learner.content.CharactersOf(course.city), {}, likeness);
}

// Pairs the shuffled locals with the level's roles in their given order. Five locals and three
// roles make a cast of three, and two locals for three roles leave the last role out. Each call
// draws afresh.
std::vector<SessionCharacterInfoDto> DrawCast(const Course& course, const Level& level) {
    const Content& content = course.learner.content;
    std::vector<const Character*> locals = content.CharactersOf(course.city);
    Random::Shuffle(locals);
    std::vector<SessionCharacterInfoDto> cast;
    for (size_t index = 0; index < std::min(locals.size(), level.roles.size()); ++index) {
        cast.push_back(course.CharacterRecord(*locals[index], Require(content.roles, &Role::key, level.roles[index])));
    }
    return cast;
}

SessionGameDto Describe(const Course& course, const Session& session) {
    return {session.uuid, session.specialKey, course.LevelRecord(session.GetLevel(course.learner.content)),
            course.LanguageRecord()};
}

// Needs no session and stores nothing, so it can be called before Start.
DrawIdealFirstCharacterResponseDto DrawFirstCharacter(Learner& learner, const DrawIdealFirstCharacterDto& body) {
    const Character& character = IdealCharacter(Course(learner, body.CityId));
    return {character.uuid, character.name, learner.PortraitOf(character.id)};
}

StartSessionV2ResponseDto Start(Learner& learner, const StartSessionV2Dto& body) {
    const Content& content = learner.content;
    const Level& level = Require(content.levels, &Level::id, body.LevelId);
    const Course course(learner, level.cityId);
    // Checked before anything is stored, so a refused start leaves the learner's open session
    // alone.
    if (!course.IsUnlocked(level)) throw HttpError::Forbidden("The level is locked.");

    // The rank is taken now and stored, because the points of this very session may change it
    // before the transcript asks for it.
    Session session{.cityId = level.cityId,
                    .levelId = level.id,
                    .specialKey = body.SpecialSessionKey,
                    .rankAtStart = course.Rank()};
    // From here on an empty uuid means that no one is chosen, whether the client left the field
    // out or sent it empty.
    std::string chosenUuid = body.CharacterUuid.value_or("");
    // The intro comes first, so its mission holds even if the request also names a character's
    // message. A character that the client names is kept here, and the ideal one only fills the
    // gap.
    if (session.specialKey == Session::INTRO_KEY) {
        session.proposedMissionId = content.IntroMission().id;
        if (chosenUuid.empty()) chosenUuid = IdealCharacter(course).uuid;
        // The intro stops being active when its session starts, not when it ends. Settle may
        // activate the second part later.
        learner.activeIntro.reset();
        learner.Save();
    } else if (!Strings::IsNullOrEmpty(body.NotificationCharacterMessageUuid)) {
        // The message decides both mission and character, and overrides a character named in the
        // request.
        const auto message = CharacterMessage::Get(learner, *body.NotificationCharacterMessageUuid);
        session.proposedMissionId = message.mission.id;
        chosenUuid = message.character.uuid;
    }
    // Must come before the reply is built, as it gives the session the uuid that Describe puts
    // there.
    session.Open(learner);

    StartSessionV2ResponseDto reply{.Session = Describe(course, session),
                                    .City = course.CityRecord(),
                                    .CityWeatherInfo = Weather::On(course.city, learner.Today()),
                                    .SeasonalEvents = Weather::EventsOn(learner.Today()),
                                    .NotificationCharacterMessageUuid = body.NotificationCharacterMessageUuid};
    if (chosenUuid.empty()) {
        reply.Characters = DrawCast(course, level);
    } else {
        // A chosen character gets the civilian role instead of one of the level's roles.
        reply.Characters = {course.CharacterRecord(RequireLocal(course, chosenUuid), content.CivilianRole())};
        reply.ChosenCharacterUuid = chosenUuid;
    }
    return reply;
}

// Takes character, role and mission from the stored conversation, so nothing is drawn again. A
// session that is closed or has no conversation yet gives a 409. Weather and events are those of
// today, not of the day on which the session started.
ContinueSessionResponseDto Continue(Learner& learner, const ContinueSessionDto& body) {
    const Content& content = learner.content;
    const Session session = Session::Get(learner, body.SessionUuid);
    if (session.state != SessionState::Open) throw HttpError::Conflict("The session is over.");
    const Conversation conversation = session.GetConversation(learner);
    const Course course(learner, session.cityId);
    return {.ConversationUuid = conversation.uuid,
            .SpotUuid = conversation.spotUuid,
            .Mission = course.MissionRecord(Require(content.missions, &Mission::id, conversation.missionId)),
            .Session = Describe(course, session),
            .City = course.CityRecord(),
            .CityWeatherInfo = Weather::On(course.city, learner.Today()),
            .SeasonalEvents = Weather::EventsOn(learner.Today()),
            .Character = course.CharacterRecord(Require(content.characters, &Character::id, conversation.characterId),
                                                Require(content.roles, &Role::id, conversation.roleId))};
}

// Discarding a closed session succeeds without changing it, so the call can be repeated.
DiscardSessionResponseDto Discard(Learner& learner, const DiscardSessionDto& body) {
    Session::Get(learner, body.SessionUuid).Close(learner, SessionState::Discarded);
    return {};
}

// Leaves the session as it is. Repeating the call gives a new draw for the same level.
DrawCharactersResponseDto DrawCharacters(Learner& learner, const DrawCharactersDto& body) {
    const Session session = Session::Get(learner, body.SessionUuid);
    return {DrawCast(Course(learner, session.cityId), session.GetLevel(learner.content))};
}

/// Those that suit the learner's interests come first.
DrawMissionsResponseDto DrawMissions(Learner& learner, const DrawMissionsDto& body) {
    const Content& content = learner.content;
    const Session session = Session::Get(learner, body.SessionUuid);
    const Course course(learner, session.cityId);
    // Called for its check alone. The missions depend on the level, the role and the learner's
    // interests, not on the character.
    RequireLocal(course, body.CharacterUuid);

    auto offered = content.MissionsAt(session.GetLevel(content), Require(content.roles, &Role::id, body.RoleId));
    // A mission fixed at the start replaces the whole choice, whatever the role offers.
    if (session.proposedMissionId) offered = {&Require(content.missions, &Mission::id, *session.proposedMissionId)};
    // Sorts by falling number of shared interests. Missions with 1, 3 and 1 in common come out as
    // 3, 1, 1, and the two equal ones keep the content's order.
    std::ranges::stable_sort(offered, std::greater(),
                             [&](const Mission* mission) { return SharedInterests(learner, mission->interests); });

    DrawMissionsResponseDto reply{.ReRollCounter = body.ReRollCounter};
    for (const Mission* mission : offered) {
        // Free talk gets its own field only beside other missions. If it is the single offer, it
        // goes into the list, which would otherwise be empty.
        if (mission->use == MissionUse::FreeTalk && offered.size() > 1) {
            reply.FreeTalkMission = course.MissionRecord(*mission);
        } else {
            reply.AvailableMissions.push_back(course.MissionRecord(*mission));
        }
    }
    reply.Missions = reply.AvailableMissions;
    return reply;
}

}  // namespace

void SessionEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/session/drawIdealFirstCharacter", DrawFirstCharacter);
    router.Post("/session/start", Start);
    router.Post("/session/continue", Continue);
    router.Post("/session/discard", Discard);
    router.Post("/session/drawCharacters", DrawCharacters);
    router.Post("/session/drawMissions", DrawMissions);
}

}  // namespace Velquor::Server
