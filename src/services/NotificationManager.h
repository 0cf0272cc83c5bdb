#pragma once

#include "engine/Engine.h"
#include "platform/Push.h"

namespace Velquor {

/// Turns a tapped push notification into something that the game states act on, and knows when the learner may be
/// asked to allow notifications.
class NotificationManager : public Component {
public:
    VQ_MEMBER_ENUM(NotificationType, CharacterMessage, ContinueSession, AdminMessage);

    struct NotificationEventInfo {
        NotificationType Type{};
        PushClick PushServiceEventArgs;
        /// 0 for an admin message.
        int CityId = 0;
        /// Only the one that goes with the type is set.
        std::string CharacterMessageUuid;
        std::string SessionToContinueUuid;
        std::string AdminMessageUuid;

        std::string ToString() const { return EnumName(Type); }
    };

    /// Raised on the main thread after each tap; with none when the notification made no sense.
    static inline Event<std::optional<NotificationEventInfo>> OnNotificationOpened;

    void Init();

    /// Stays until it is cleared, or another notification is tapped.
    std::optional<NotificationEventInfo> GetLatestOpenedNotification() const;
    void ClearLatestOpenedNotification();

    bool HasNotificationPermission() const { return Push::HasPermission(); }
    bool CanRequestNotificationPermission() const { return Push::CanRequestPermission(); }
    /// The more often the learner has been asked, the longer the pause.
    bool ShouldAskForNotificationPermission() const;
    /// Reports the answer to analytics.
    Task<bool> RequestNotificationPermission();
    Task<> ShowPermissionsPromptIfNecessary();

private:
    /// Shared with the push service's thread, which may outlast the manager.
    class Inbox;

    void Destroyed() override;
    void HandleAuthSuccess();

    /// Empty before `Init`.
    std::shared_ptr<Inbox> _inbox;
};

}  // namespace Velquor
