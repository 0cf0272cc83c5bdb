/*
 * Takes a tapped push notification from the push service to the main thread, ties the device to
 * the active profile, and decides when to ask for permission. A click is recognised by its payload
 * keys, stored in the inbox under a lock, and then announced through `OnNotificationOpened`. The
 * click handler and the queued announcements share ownership of the inbox, so they can still run
 * when the component is gone.
 */
#include "services/NotificationManager.h"

#include <mutex>

#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "app/util/MainThreadDispatcher.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/device/Settings.h"
#include "services/AnalyticsManager.h"

namespace Velquor {
namespace {

using Info = NotificationManager::NotificationEventInfo;
using Type = NotificationManager::NotificationType;

constexpr std::string_view PUSH_SERVICE_APP_ID_SETTING = "push_service_app_id";
constexpr std::string_view NOTIFICATION_CITY_ID_KEY = "cityId";
// Marks a missing city. 0 cannot do so, because it stands for a notification that needs none.
constexpr int NO_CITY = -1;
constexpr int64_t SECONDS_PER_DAY = 86'400;
/// By how often the learner has been asked.
constexpr std::array DAYS_BEFORE_ASKING_AGAIN = {0, 7, 30, 60, 90};

// One row describes one type, so a single parser serves them all. `uuid` points to the field of
// the event info that receives the text found under `payloadKey`.
struct Kind {
    Type type;
    std::string_view payloadKey;
    std::string_view nameInLog;
    std::string Info::* uuid;
    bool needsCity;
};

/// The first whose key is in the payload decides.
constexpr Kind KINDS[] = {
    {Type::CharacterMessage, "notificationMessageUuid", "notificationMessageUuid", &Info::CharacterMessageUuid, true},
    {Type::ContinueSession, "continueSessionUuid", "sessionToContinueUuid", &Info::SessionToContinueUuid, true},
    {Type::AdminMessage, "adminMessageUuid", "adminMessageUuid", &Info::AdminMessageUuid, false},
};

/// The id travels as text; a number counts as none.
int ParseCityId(const Json& payload) {
    // The text "12" gives 12, a missing id gives `NO_CITY`, and text such as "abc" throws, which
    // `HandleNotificationOpened` catches.
    const std::optional<std::string> text = payload[NOTIFICATION_CITY_ID_KEY].AsString();
    if (!text) return NO_CITY;
    const std::optional<int> cityId = Strings::ParseInt(*text);
    if (!cityId) throw std::invalid_argument("The city id is not a number");
    return *cityId;
}

std::optional<Info> ParseNotification(const PushClick& click) {
    const Json& payload = click.additionalData;
    const auto kind = std::ranges::find_if(KINDS, [&](const Kind& each) { return payload.Find(each.payloadKey); });
    if (kind == std::end(KINDS)) {
        Log::Warning("NotificationManager: Received notification of unknown type");
        return {};
    }

    const std::string& uuid = payload[kind->payloadKey].Text();
    // The city is read only where the type needs it, so a malformed one cannot spoil an admin
    // message.
    Info info{.Type = kind->type, .PushServiceEventArgs = click, .CityId = kind->needsCity ? ParseCityId(payload) : 0};
    if (uuid.empty() || info.CityId == NO_CITY) {
        Log::Warning("NotificationManager: Received notification of type {} with missing data", kind->type);
        return {};
    }
    Log::Info("NotificationManager: Received notification of type {} with {}: {}", kind->type, kind->nameInLog, uuid);
    info.*kind->uuid = uuid;
    return info;
}

}  // namespace

// Guards the latest notification with a mutex, since clicks and the manager's callers may come
// from different threads. It must be owned by a `shared_ptr`, or `shared_from_this` throws.
class NotificationManager::Inbox : public std::enable_shared_from_this<Inbox> {
public:
    std::optional<Info> Latest() const {
        const std::scoped_lock lock(_mutex);
        // Returns a copy, so the caller holds no reference into guarded data once the lock is
        // released.
        return _latestNotificationInfo;
    }

    void SetLatest(std::optional<Info> info) {
        const std::scoped_lock lock(_mutex);
        _latestNotificationInfo = std::move(info);
    }

    void HandleNotificationOpened(const PushClick& click) {
        Log::Info("NotificationManager: Notification was clicked with Notification: {}", click.additionalData.Write());
        Log::Info("NotificationManager: Notification was clicked with Result: {}",
                  Json(Json::Object{{"actionId", click.actionId}}).Write());
        try {
            // Stored before the announcement is queued, so a listener that asks for the latest
            // notification finds it. The callback reads the inbox when it runs: after two quick
            // taps, both announcements can carry the second.
            SetLatest(ParseNotification(click));
            MainThreadDispatcher::executeInUpdate(
                [self = shared_from_this()] { OnNotificationOpened.Raise(self->Latest()); });
        } catch (const std::exception& error) {
            Log::Error("NotificationManager: Error handling notification clicked event: {}", error.what());
        }
    }

private:
    mutable std::mutex _mutex;
    std::optional<Info> _latestNotificationInfo;
};

VQ_REGISTER(NotificationManager);

void NotificationManager::Init() {
    Push::Start(Settings::Get(PUSH_SERVICE_APP_ID_SETTING));
    _inbox = std::make_shared<Inbox>();
    // Captures the inbox and not the manager, so a late click never touches a destroyed component.
    // The inbox has to be created first, or the handler would hold a null pointer.
    Push::SetClickHandler([inbox = _inbox](const PushClick& click) { inbox->HandleNotificationOpened(click); });
    Log::Info("NotificationManager: Initialized");
    Listen(AuthHelper::OnAuthSuccess, &NotificationManager::HandleAuthSuccess);
}

void NotificationManager::Destroyed() {
    // Without `Init` there is no handler of this manager to remove.
    if (_inbox) Push::SetClickHandler({});
}

void NotificationManager::HandleAuthSuccess() {
    const std::string profileUuid = Require<PreferencesManager>()->GetActiveProfileUuid();
    // Without an active profile there is no id to log in with.
    if (profileUuid.empty()) return;
    Push::Login(profileUuid);
    Log::Info("NotificationManager: Set external user id: {}", profileUuid);
}

std::optional<Info> NotificationManager::GetLatestOpenedNotification() const {
    return _inbox ? _inbox->Latest() : std::nullopt;
}

void NotificationManager::ClearLatestOpenedNotification() {
    if (_inbox) _inbox->SetLatest({});
}

bool NotificationManager::ShouldAskForNotificationPermission() const {
    if (!CanRequestNotificationPermission() || HasNotificationPermission()) return false;
    const PreferencesManager& preferences = *Require<PreferencesManager>();
    const int timesAsked = preferences.GetNotificationPermissionAskedCount();
    if (timesAsked <= 0) return true;

    const int64_t seconds = WallClock::UnixSeconds() - preferences.GetNotificationPermissionLastAskedAt();
    // The count is the index, capped at the last entry: asked once waits 7 days, twice 30, and six
    // times still 90. The leading 0 only keeps the positions aligned, as a count of zero has
    // already returned.
    const size_t step = std::min<size_t>(timesAsked, DAYS_BEFORE_ASKING_AGAIN.size() - 1);
    // Only whole days count, so 6 days and 23 hours are still 6 and fall short of 7.
    return seconds / SECONDS_PER_DAY >= DAYS_BEFORE_ASKING_AGAIN[step];
}

Task<bool> NotificationManager::RequestNotificationPermission() {
    const bool isGranted = co_await Push::RequestPermission(true);
    const Ref<AnalyticsManager> analytics = Require<AnalyticsManager>();
    if (isGranted) {
        analytics->TriggerNotificationPermissionGranted();
    } else {
        analytics->TriggerNotificationPermissionDenied();
    }
    co_return isGranted;
}

Task<> NotificationManager::ShowPermissionsPromptIfNecessary() {
    // Looks only at the permission itself, not at the pause between requests, and unlike
    // `RequestNotificationPermission` it sends nothing to analytics.
    if (HasNotificationPermission()) co_return Log::Info("NotificationManager: Has permission, do nothing");
    const bool isGranted = co_await Push::RequestPermission(true);
    Log::Info("NotificationManager: Notification permission: {}", NumberFormat::Bool(isGranted));
}

}  // namespace Velquor
