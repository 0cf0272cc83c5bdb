/*
 * Answers the requests by which a learner reads and changes the profile, interests and languages,
 * and deletes the account. The handlers work on the Learner they are given: those that change it
 * edit its fields in memory and then call Save, so a check that throws before that call leaves
 * nothing saved. Names and keys from a request are looked up in the learner's content first.
 * DeleteAccount goes to the database directly instead.
 */
#include "server/account/ProfileEndpoints.h"

#include "records/profile/Friends.h"
#include "server/account/LearnerRouter.h"
#include "server/conversation/ConversationStore.h"
#include "server/http/Checks.h"
#include "server/progress/Course.h"

namespace Velquor::Server {
namespace {

constexpr int LONGEST_NAME = 100;

GameMenuProfileResponseDto GetProfile(Learner& learner) {
    return {learner.Profile()};
}

/// A city brings its language, so it wins over one that is named beside it.
const City* RequestedCity(const Content& content, const UpdateGameMenuProfileDto& body) {
    // The optional has to be present and also marked as set; otherwise the language decides. The
    // result points into the content, so it is valid only as long as that content is.
    if (body.SelectedCityId && body.SelectedCityId->IsSet) {
        return &Require(content.cities, &City::id, body.SelectedCityId->Value);
    }
    if (body.TargetLanguageShortName) return &Require(content.cities, &City::language, *body.TargetLanguageShortName);
    return nullptr;
}

// A partial update: a field that the request leaves out keeps its value. Everything is checked and
// assigned before the single Save at the end, so a bad name after a valid city saves neither.
GameMenuProfileResponseDto UpdateProfile(Learner& learner, const UpdateGameMenuProfileDto& body) {
    if (body.OriginLanguageShortName) {
        learner.originLanguage = Require(learner.content.languages, &Language::key, *body.OriginLanguageShortName).key;
    }
    if (const City* city = RequestedCity(learner.content, body)) {
        // Compared before the assignment below, which would make the two ids equal and keep the
        // intro of the former city. Naming the current city again leaves the intro running.
        if (learner.cityId != city->id) learner.activeIntro.reset();
        learner.cityId = city->id;
        // The home city follows the choice only once the intro is finished; until then only the
        // current city changes.
        if (Course(learner).introStage == IntroStage::Finished) learner.homeCityId = city->id;
    }
    if (body.PlayerName) learner.name = CheckText(*body.PlayerName, LONGEST_NAME);
    if (body.NotificationFrequency) {
        learner.notificationFrequency = CheckEnum(*body.NotificationFrequency, NotificationFrequency::WEEKLY);
    }
    learner.confirmedEarlyAccess = body.ConfirmedEarlyAccessInfo.value_or(learner.confirmedEarlyAccess);
    learner.usesAdvancedAi = body.IsUsingAdvancedAi.value_or(learner.usesAdvancedAi);
    learner.usesAdvancedVoice = body.IsUsingAdvancedVoice.value_or(learner.usesAdvancedVoice);
    learner.usesComedyMode = body.IsUsingComedyMode.value_or(learner.usesComedyMode);
    learner.Save();
    return {learner.Profile()};
}

GetProfileInterestsResponseDto GetInterests(Learner& learner, const GetProfileInterestsDto&) {
    return {learner.content.interests, learner.interests};
}

// Replaces the whole list, so an empty request clears it. Keys keep the order of the request, and
// a repeated one is kept once: a, b, a becomes a, b. An unknown key throws before Save.
SetProfileInterestsResponseDto SetInterests(Learner& learner, const SetProfileInterestsDto& body) {
    learner.interests.clear();
    for (const std::string& key : body.InterestKeys) {
        if (std::ranges::count(learner.content.interests, key) == 0) throw HttpError::NotFound("Unknown interest.");
        if (std::ranges::count(learner.interests, key) == 0) learner.interests.push_back(key);
    }
    learner.Save();
    return {learner.ProfileInfo()};
}

GameMenuLanguagesResponseDto GetLanguages(Learner& learner) {
    std::vector<LanguageGameDto> languages;
    for (const Language& language : learner.content.languages) languages.push_back(language.ToRecord());
    // The same list fills both fields of the reply.
    return {languages, languages};
}

GameMenuLanguageResponseDto GetLanguage(Learner& learner, const GetGameMenuLanguageDto& body) {
    return {Require(learner.content.languages, &Language::key, body.LanguageShortName).ToRecord()};
}

// Goes from the city's key to its language and from there to the voice, so the client need not
// know which language a city speaks.
GetAssistantVoiceResponseDto GetAssistantVoice(Learner& learner, const GetAssistantVoiceDto& body) {
    const City& city = Require(learner.content.cities, &City::key, body.CityKey);
    const Language& language = Require(learner.content.languages, &Language::key, city.language);
    return {language.ToRecord(), language.AssistantVoice()};
}

PingOnlineResponseDto Ping(Learner& learner, const PingOnlineDto&) {
    learner.seenAt = DateTime::UtcNow();
    learner.Save();
    return {};
}

InviteFriendsResponseDto GetInvite(Learner& learner, const InviteFriendsDto&) {
    return {learner.inviteId};
}

// Conversations are removed through their own store, and follows are matched by the profile's
// uuid, not by the account's id. The learner is not saved afterwards, since its account row is
// gone.
DeleteAccountResponseDto DeleteAccount(Learner& learner, const DeleteAccountDto&) {
    learner.conversations.RemoveAccount(learner.id);
    learner.database.Execute("DELETE FROM follows WHERE profile_uuid = ?", learner.profileUuid);
    learner.database.Execute("DELETE FROM accounts WHERE id = ?", learner.id);
    return {};
}

}  // namespace

void ProfileEndpoints::AddRoutes(LearnerRouter& router) {
    router.Add("GET", "/gameMenu/profile", GetProfile);
    router.Add("PUT", "/gameMenu/profile", UpdateProfile);
    router.Add("GET", "/gameMenu/languages", GetLanguages);
    router.Post("/gameMenu/language", GetLanguage);
    router.Post("/gameMenu/getProfileInterests", GetInterests);
    router.Post("/gameMenu/setProfileInterests", SetInterests);
    router.Post("/gameMenu/getAssistantVoice", GetAssistantVoice);
    router.Post("/gameMenu/pingOnline", Ping);
    router.Post("/gameMenu/friendInvite", GetInvite);
    router.Post("/gameMenu/deleteAccount", DeleteAccount);
}

}  // namespace Velquor::Server
