#pragma once

// The push-notification service. On Linux no notification arrives by itself: `Click` stands for the learner's tap on
// one, and the setting "push_permission = denied" for a refusal. It writes the journal "push". Main thread.

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/flow/Task.h"

namespace Velquor {

VQ_ENUM(PushPermission, NotDetermined, Denied, Authorized);

struct PushClick {
    /// What the sender attached to the notification.
    Json additionalData;
    /// The button that was tapped; empty for the notification itself.
    std::string actionId;
};

namespace Push {

void Start(std::string_view appId);
/// Notifications for this user reach this device from now on.
void Login(std::string_view externalUserId);

/// The handler runs on another thread, and may still be running when it is replaced.
void SetClickHandler(std::function<void(const PushClick&)> handler);
void Click(PushClick click);

PushPermission Permission();
bool HasPermission();
/// The system asks the learner only once.
bool CanRequestPermission();
/// Tells whether notifications are allowed afterwards. After a refusal it can only show the system's settings.
Task<bool> RequestPermission(bool fallBackToSettings);

}  // namespace Push
}  // namespace Velquor
