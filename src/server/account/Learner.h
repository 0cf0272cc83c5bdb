#pragma once

// An account as one request sees it. It is read when it is made and written by `Save`, inside the request's
// transaction.
//
//   learner.coins -= level.price;
//   learner.Save();
//
// What belongs to one city is in `Course`.

#include "records/profile/Profile.h"
#include "records/session/Intro.h"
#include "server/content/Content.h"
#include "server/store/Database.h"

namespace Velquor::Server {

class ConversationStore;
class Translator;

/// What outlives every request.
struct Services {
    const Content& content;
    const Translator& translator;
    Database& database;
    ConversationStore& conversations;
};

class Learner : public Services {
public:
    static constexpr int LARGEST_UTC_OFFSET = 14;

    int64_t id;
    /// Known to the learner alone, whereas others see the profile's.
    std::string userUuid;
    std::string profileUuid;
    std::string inviteId;
    DateTime createdAt;
    DateTime seenAt;
    std::optional<std::string> name;
    /// Below the server's address.
    std::optional<std::string> picturePath;
    std::vector<std::string> interests;
    std::string originLanguage;
    /// In hours.
    int utcOffset;
    int coins;
    std::optional<int> cityId;
    /// The city last selected of those whose intro is over.
    std::optional<int> homeCityId;
    /// In the selected city.
    std::optional<IntroType> activeIntro;
    NotificationFrequency notificationFrequency;
    bool confirmedEarlyAccess;
    bool hasExperimentalAccess;
    bool usesAdvancedAi;
    bool usesAdvancedVoice;
    bool usesComedyMode;

    /// The server's address begins every URL in the records; it may be left out where none is made. Throws a 404.
    Learner(const Services& services, int64_t accountId, std::string serverAddress = {});

    void Save() const;
    Learner Other(int64_t accountId) const { return {*this, accountId, _serverAddress}; }

    bool IsAnonymous() const;
    /// Throws a 409 before the first intro.
    const City& SelectedCity() const;
    /// Counted from 1970 on the learner's clock.
    int Today() const;

    /// The picture at a path never changes, so its date is a fixed one in the past.
    ProfilePictureGameDto PictureAt(std::string_view path) const;
    ProfilePictureGameDto StaticPicture(std::string_view file) const;
    std::optional<ProfilePictureGameDto> Picture() const;
    std::optional<CharacterProfilePictureDto> PortraitOf(int characterId) const;

    LanguageDto LanguageRecord(const std::string& key) const;
    CityDto CityRecord(const City& city) const;
    ProfileGameDto Profile() const;
    ProfileInfoDto ProfileInfo() const;

private:
    std::string _serverAddress;
};

}  // namespace Velquor::Server
