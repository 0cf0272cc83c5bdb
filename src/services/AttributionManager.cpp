/*
 * Connects the attribution service to the user's account, keeps the last deep link that was found,
 * and reports a few events. `Created` listens for login and logout, but these change nothing until
 * `Initialize` has started the service. The user id goes through `SetUser` in all cases, so that
 * the service and the remembered id stay alike, and the event triggers go through `TrackEvent`,
 * which checks for initialization.
 */
#include "services/AttributionManager.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "backend/BuildConfig.h"
#include "engine/core/Build.h"
#include "engine/core/NumberFormat.h"
#include "platform/ErrorReporting.h"

namespace Velquor {
namespace {

constexpr std::string_view BREADCRUMB_CATEGORY = "Attribution";

}  // namespace

VQ_REGISTER(AttributionManager);

bool AttributionManager::DeepLinkInfo::IsFriendInvite() const {
    return Parameters[DEEP_LINK_VALUE_PARAM_KEY].Text() == DEEP_LINK_VALUE_USER_INVITE;
}

// Does not check that the link is an invite; ask `IsFriendInvite` for that. The result may be
// empty.
std::optional<std::string> AttributionManager::DeepLinkInfo::GetInviteUuid() const {
    return Parameters[DEEP_LINK_SUB_PARAM_KEY_INVITE_UUID].AsString();
}

std::string AttributionManager::DeepLinkInfo::ToString() const {
    return fmt::format("IsDeferred: {}, Parameters: {}", NumberFormat::Bool(IsDeferred), Parameters.Write());
}

void AttributionManager::Describe(Fields& fields) {
    VQ_FIELDS(fields, buildConfig);
}

void AttributionManager::Created() {
    if (!buildConfig) return Log::Error("BuildConfig is null");
    Listen(AuthHelper::OnAuthSuccess, &AttributionManager::HandleAuthSuccess);
    Listen(AuthHelper::OnAuthLogout, &AttributionManager::HandleAuthLogout);
}

void AttributionManager::Initialize() {
    if (!buildConfig) return Log::Error("BuildConfig is null");
    // Listening comes before `Start`, so that a link reported during the start is not missed; the
    // user is set before it too, so the service starts with the id known.
    Listen(Attribution::OnDeepLink, &AttributionManager::OnDeepLink);
    const std::string userUuid = Require<PreferencesManager>()->GetUserUuid();
    // An empty uuid means that there is no user yet: nothing is set, and a later login does it.
    if (!userUuid.empty()) SetUser(userUuid);
    Attribution::Start({.developerKey = buildConfig->GetAttributionDevKeyForCurrentEnvironment(),
                        .inviteLinkTemplateId = buildConfig->GetAttributionInviteLinkIdForCurrentEnvironment(),
                        .urlScheme = buildConfig->GetUrlSchemeForCurrentEnvironment(),
                        .debugLog = Build::IsDebug()});

    Log::Info("Attribution init for {} environment", buildConfig->environment);
    _isInitialized = true;
    OnAttributionInitialized.Raise();
}

void AttributionManager::SetUser(std::optional<std::string> userUuid) {
    // The id is read before it is moved into the field; the other way round, the text would
    // already be gone. No user is passed on as an empty text.
    Attribution::SetCustomerUserId(userUuid.value_or(""));
    _lastAttributionUserId = std::move(userUuid);
}

void AttributionManager::HandleAuthSuccess() {
    const std::string userUuid = Require<PreferencesManager>()->GetUserUuid();
    // An empty optional equals no text, so after a logout the same user is set again, while a
    // repeated login is skipped.
    if (!_isInitialized || _lastAttributionUserId == userUuid) return;
    Log::Info("Attribution now uses userUuid as userId: {}", userUuid);
    SetUser(userUuid);
}

void AttributionManager::HandleAuthLogout() {
    if (_isInitialized) SetUser({});
}

void AttributionManager::OnDeepLink(const DeepLinkResult& result) {
    switch (result.status) {
        case DeepLinkStatus::Found:
            // Replaces an earlier link. The other two cases leave the stored one as it was.
            _deepLinkInfo = DeepLinkInfo{result.isDeferred, result.parameters};
            ErrorReporting::AddBreadcrumb("Deep link found; " + _deepLinkInfo->ToString(), BREADCRUMB_CATEGORY);
            return Log::Info("AttributionManager: Deep link found; {}", _deepLinkInfo->ToString());
        case DeepLinkStatus::NotFound:
            ErrorReporting::AddBreadcrumb("Deep link not found", BREADCRUMB_CATEGORY);
            return Log::Warning("AttributionManager: Deep link not found");
        case DeepLinkStatus::Error: return Log::Error("AttributionManager: Deep link {} error", result.error);
    }
}

void AttributionManager::TrackEvent(std::string_view eventName, const Attribution::Parameters& eventParams) const {
    // An event that comes too early is dropped, not kept for later.
    if (!_isInitialized) return Log::Warning("AttributionManager: Not initialized yet");
    Attribution::SendEvent(eventName, eventParams);
}

void AttributionManager::TriggerGetStartedClicked() const {
    TrackEvent("get_started_clicked");
}

void AttributionManager::TriggerCitySelected(const std::string& languageCode, const std::string& cityName) const {
    TrackEvent("city_selected", {{"language_code", languageCode}, {"city_name", cityName}});
}

void AttributionManager::TriggerVornCompleted(const std::string& languageCode, int durationSeconds) const {
    // The duration is sent as text: 90 seconds become "90".
    TrackEvent("vorn_completed",
               {{"language_code", languageCode}, {"duration_seconds", std::to_string(durationSeconds)}});
}

}  // namespace Velquor
