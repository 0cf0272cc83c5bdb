#pragma once

#include "engine/Engine.h"

namespace Velquor {

class NotificationManager : public Component {
public:
    VQ_MEMBER_ENUM(NotificationType, CharacterMessage, ContinueSession, AdminMessage);

    struct NotificationEventInfo {
        NotificationType Type{};
        int CityId = 0;
        std::string SessionToContinueUuid;

        std::string ToString() const { return EnumName(Type); }
    };

    void Init() {}
    std::optional<NotificationEventInfo> GetLatestOpenedNotification() const { return {}; }
};

}  // namespace Velquor
