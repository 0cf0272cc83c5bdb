/*
 * Loads an account's row into plain members, writes the changeable ones back, and builds from them
 * the records that the app receives. The constructor reads everything once, so a later change in
 * the database does not show in an existing object, while `IsAnonymous` and `PortraitOf` query
 * afresh. Changes to members last only if `Save` is called. The records join the members with the
 * shared content, and URLs begin with the address given at construction.
 */
#include "server/account/Learner.h"

#include "engine/core/Strings.h"
#include "server/account/PictureEndpoints.h"
#include "server/http/StaticFiles.h"
#include "server/progress/Calendar.h"
#include "server/progress/Course.h"

namespace Velquor::Server {
namespace {

// The first group of a uuid in its usual form: a profile's "3f2a9c1e-..." is shown as "3F2A9C1E".
constexpr size_t DISPLAY_ID_LENGTH = 8;
const DateTime PICTURES_UPDATED_AT = DateTime(2020, 1, 1).AsUtc();

}  // namespace

Learner::Learner(const Services& services, int64_t accountId, std::string serverAddress)
    : Services(services), id(accountId), _serverAddress(std::move(serverAddress)) {
    const auto row = database.QueryOne("SELECT * FROM accounts WHERE id = ?", id);
    if (!row) throw HttpError::NotFound("The account is unknown.");
    userUuid = row->Text("user_uuid");
    profileUuid = row->Text("profile_uuid");
    inviteId = row->Text("invite_id");
    createdAt = row->Time("created_at");
    seenAt = row->Time("seen_at");
    name = row->OptionalText("name");
    picturePath = row->OptionalText("picture_path");
    // The column holds the interests as words with spaces between them, the form in which `Save`
    // joins them again.
    interests = Strings::SplitWords(row->Text("interests"));
    originLanguage = row->Text("origin_language");
    utcOffset = row->Int("utc_offset");
    coins = row->Int("coins");
    cityId = row->OptionalInt("city_id");
    homeCityId = row->OptionalInt("home_city_id");
    activeIntro = row->OptionalAs<IntroType>("active_intro");
    notificationFrequency = row->As<NotificationFrequency>("notification_frequency");
    confirmedEarlyAccess = row->Bool("confirmed_early_access");
    hasExperimentalAccess = row->Bool("has_experimental_access");
    usesAdvancedAi = row->Bool("uses_advanced_ai");
    usesAdvancedVoice = row->Bool("uses_advanced_voice");
    usesComedyMode = row->Bool("uses_comedy_mode");
}

// Writes all of these columns, changed or not, so of two objects for the same account the one
// saved last wins. The uuids, the invite id, the creation time and the experimental access are
// left out, and setting those members has no lasting effect. The values must stay in the order of
// the question marks.
void Learner::Save() const {
    database.Execute(
        "UPDATE accounts SET seen_at = ?, name = ?, picture_path = ?, interests = ?, origin_language = ?, "
        "utc_offset = ?, coins = ?, city_id = ?, home_city_id = ?, active_intro = ?, notification_frequency = ?, "
        "confirmed_early_access = ?, uses_advanced_ai = ?, uses_advanced_voice = ?, uses_comedy_mode = ? WHERE id = ?",
        seenAt, name, picturePath, Strings::Join(interests, " "), originLanguage, utcOffset, coins, cityId, homeCityId,
        activeIntro, notificationFrequency, confirmedEarlyAccess, usesAdvancedAi, usesAdvancedVoice, usesComedyMode,
        id);
}

// Asked of the database on each call, so an identity added during the same request counts at once.
bool Learner::IsAnonymous() const {
    return !database.QueryOne("SELECT 1 FROM identities WHERE account_id = ?", id);
}

const City& Learner::SelectedCity() const {
    if (!cityId) throw HttpError::Conflict("No city has been selected.");
    return Require(content.cities, &City::id, *cityId);
}

int Learner::Today() const {
    // The clock is shifted before the day is taken: at 23:00 UTC an offset of 2 already gives
    // tomorrow's number, and one of -5 still today's.
    return Calendar::DayOf(DateTime::UtcNow().AddHours(utcOffset));
}

ProfilePictureGameDto Learner::PictureAt(std::string_view path) const {
    return {_serverAddress + std::string(path), PICTURES_UPDATED_AT};
}

ProfilePictureGameDto Learner::StaticPicture(std::string_view file) const {
    return PictureAt(StaticFiles::PREFIX + std::string(file));
}

std::optional<ProfilePictureGameDto> Learner::Picture() const {
    return picturePath ? std::optional(PictureAt(*picturePath)) : std::nullopt;
}

std::optional<CharacterProfilePictureDto> Learner::PortraitOf(int characterId) const {
    const Character* character = Find(content.characters, &Character::id, characterId);
    // A portrait made for particular looks counts only while the character's digest is still the
    // same, so changed looks make it drop out. One stored with NULL looks fits whatever the digest
    // is.
    const auto row = database.QueryOne(
        "SELECT uuid, background FROM pictures "
        "WHERE account_id = ? AND character_id = ? AND (looks IS NULL OR looks = ?)",
        id, characterId, character ? character->looksDigest : "");
    if (!row) return std::nullopt;
    const ProfilePictureGameDto picture = PictureAt(PictureEndpoints::PREFIX + row->Text("uuid"));
    return CharacterProfilePictureDto{picture.ImageUrl, row->Text("background"), picture.ImageUpdatedAt};
}

// The key is sent as the ISO 639-1 code too, so the content's keys must be such codes.
LanguageDto Learner::LanguageRecord(const std::string& key) const {
    const Language& language = Require(content.languages, &Language::key, key);
    return {.Id = language.id,
            .ShortName = key,
            .EnglishName = language.englishName,
            .NativeName = language.nativeName,
            .IsLearnable = true,
            .Iso6391LanguageCode = key,
            .CapitalizeLanguageNames = language.capitalizesNames};
}

// The pictures are found by the city's key, so a city "oslo" needs "cities/oslo-illustration.png"
// and "cities/oslo-map.png" among the static files.
CityDto Learner::CityRecord(const City& city) const {
    return {.Id = city.id,
            .Key = city.key,
            .Name = city.name.In(originLanguage),
            .Latitude = city.latitude,
            .Longitude = city.longitude,
            .UnitSystem = city.units,
            .TimeSystem = city.clock,
            .ClimateZone = city.climate,
            .IllustrationUrl = StaticPicture("cities/" + city.key + "-illustration.png").ImageUrl,
            .MapUrl = StaticPicture("cities/" + city.key + "-map.png").ImageUrl,
            .LanguageId = LanguageRecord(city.language).Id};
}

ProfileGameDto Learner::Profile() const {
    const LanguageDto origin = LanguageRecord(originLanguage);
    ProfileGameDto profile{.Uuid = profileUuid,
                           .SelectedOriginLanguageId = origin.Id,
                           .SelectedOriginLanguage = origin,
                           .SelectedCityId = cityId,
                           .ConfirmedEarlyAccessInfo = confirmedEarlyAccess,
                           .IsUsingAdvancedAi = usesAdvancedAi,
                           .IsUsingAdvancedVoice = usesAdvancedVoice,
                           .IsUsingComedyMode = usesComedyMode,
                           .HasExperimentalAccess = hasExperimentalAccess,
                           .CreatedAt = createdAt,
                           .PlayerName = name,
                           .NotificationFrequency = notificationFrequency};
    // `SelectedCity` throws without a city, so before the first one is chosen the city and the
    // target language are left unset.
    if (cityId) {
        profile.SelectedCity = CityRecord(SelectedCity());
        profile.SelectedTargetLanguage = LanguageRecord(SelectedCity().language);
        profile.SelectedTargetLanguageId = profile.SelectedTargetLanguage->Id;
    }
    return profile;
}

ProfileInfoDto Learner::ProfileInfo() const {
    // A course belongs to a city, so without one the rank is 0. The same number goes out twice
    // below, a rank of 3 as the skill 3.0 and as the rank 3.
    const int rank = cityId ? Course(*this).Rank() : 0;
    return {.Uuid = profileUuid,
            .Name = name.value_or(""),
            .DisplayId = Strings::ToUpper(profileUuid.substr(0, DISPLAY_ID_LENGTH)),
            .LanguageSkill = static_cast<float>(rank),
            .LanguageSkillRank = rank,
            .NotificationFrequency = notificationFrequency,
            .TimeZoneOffset = utcOffset,
            .ConfirmedEarlyAccessInfo = confirmedEarlyAccess,
            .HasExperimentalAccess = hasExperimentalAccess,
            .IsUsingAdvancedAi = usesAdvancedAi,
            .IsUsingAdvancedVoice = usesAdvancedVoice,
            .IsUsingComedyMode = usesComedyMode,
            .Picture = Picture(),
            .SelectedInterests = interests};
}

}  // namespace Velquor::Server
