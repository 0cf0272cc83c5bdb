/*
 * Journals what the push service is told, keeps the permission in the preferences and passes taps
 * to a handler. The stored answer decides what `RequestPermission` may still do.
 */
#include "platform/Push.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/device/Settings.h"
#include "engine/flow/Threads.h"
#include "engine/flow/Waits.h"
#include "platform/ServiceJournal.h"

namespace Velquor::Push {
namespace {

constexpr std::string_view JOURNAL = "push";
constexpr std::string_view PERMISSION_KEY = "pushPermission";

std::function<void(const PushClick&)> clickHandler;

}  // namespace

void Start(std::string_view appId) {
    ServiceJournal::Append(JOURNAL, "start", {{"hasAppId", !appId.empty()}});
}

void Login(std::string_view externalUserId) {
    ServiceJournal::Append(JOURNAL, "login", {{"user", externalUserId}});
}

void SetClickHandler(std::function<void(const PushClick&)> handler) {
    clickHandler = std::move(handler);
}

void Click(PushClick click) {
    ServiceJournal::Append(JOURNAL, "opened", {{"data", click.additionalData}});
    // The task owns copies of the handler and the click, so `SetClickHandler` can replace the
    // shared one while it runs.
    if (clickHandler) Workers::Run([handler = clickHandler, click = std::move(click)] { handler(click); });
}

PushPermission Permission() {
    // A missing or unknown stored value counts as not yet asked.
    return ParseEnum<PushPermission>(Preferences::GetString(PERMISSION_KEY)).value_or(PushPermission::NotDetermined);
}

bool HasPermission() {
    return Permission() == PushPermission::Authorized;
}

bool CanRequestPermission() {
    return Permission() == PushPermission::NotDetermined;
}

Task<bool> RequestPermission(bool fallBackToSettings) {
    co_await NextFrame();
    if (HasPermission()) co_return true;

    const bool isRefused = Settings::Get("push_permission") == "denied";
    // This must precede the store below, which ends the undetermined state. A first refusal is
    // therefore only recorded, and the settings open from the second request on.
    if (isRefused && !CanRequestPermission() && fallBackToSettings) Device::OpenAppSettings();
    const std::string answer = EnumName(isRefused ? PushPermission::Denied : PushPermission::Authorized);
    Preferences::SetString(PERMISSION_KEY, answer);
    Preferences::Save();
    ServiceJournal::Append(JOURNAL, "permission", {{"answer", answer}});
    co_return !isRefused;
}

}  // namespace Velquor::Push
