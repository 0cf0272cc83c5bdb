/*
 * Starts the analytics service, passes events on to it and changes the identity they are filed
 * under at login and logout. `Created` only listens for the two auth events; until `Initialize`
 * has run, both handlers return at once and events are refused. After that a login registers the
 * profile, and a logout or a change of profile begins a new identity with a new device id.
 */
#include "services/AnalyticsManager.h"

#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "backend/BuildConfig.h"
#include "engine/core/Guid.h"
#include "platform/Analytics.h"
#include "platform/ErrorReporting.h"

namespace Velquor {
namespace {

constexpr std::string_view DEVICE_ID_PROPERTY = "$device_id";
constexpr std::string_view USER_ID_PROPERTY = "$user_id";

std::string ResetAnalyticsDeviceId(PreferencesManager& preferences) {
    preferences.SetAnalyticsDeviceId(Guid::New());
    return preferences.GetAnalyticsDeviceId();
}

// An empty text stands for no id yet: one is then made and stored, so that later starts find the
// same.
std::string GetAnalyticsDeviceId(PreferencesManager& preferences) {
    const std::string stored = preferences.GetAnalyticsDeviceId();
    return stored.empty() ? ResetAnalyticsDeviceId(preferences) : stored;
}

// `Flush` goes first, so that events tracked so far leave before their identity is dropped; the
// new id is registered last, on the identity that `Reset` leaves.
void ResetAnalyticsIdentity(PreferencesManager& preferences) {
    Analytics::Flush();
    Analytics::Reset();
    Analytics::Register(DEVICE_ID_PROPERTY, ResetAnalyticsDeviceId(preferences));
    Log::Info("Analytics reset");
}

}  // namespace

VQ_REGISTER(AnalyticsManager);

void AnalyticsManager::Describe(Fields& fields) {
    VQ_FIELDS(fields, buildConfig);
}

void AnalyticsManager::Created() {
    if (!buildConfig) return Log::Error("BuildConfig is null");
    Listen(AuthHelper::OnAuthSuccess, &AnalyticsManager::HandleAuthSuccess);
    Listen(AuthHelper::OnAuthLogout, &AnalyticsManager::HandleAuthLogout);
}

void AnalyticsManager::Quitting() {
    Analytics::Flush();
}

void AnalyticsManager::Destroyed() {
    if (_isInitialized) Analytics::Disable();
}

void AnalyticsManager::Initialize() {
    if (!buildConfig) return Log::Error("BuildConfig is null");
    Analytics::Start(buildConfig->GetAnalyticsTokenForCurrentEnvironment());
    Analytics::Register(DEVICE_ID_PROPERTY, GetAnalyticsDeviceId(*Require<PreferencesManager>()));
    Log::Info("Analytics init for {} environment", buildConfig->environment);
    // Set before the event is raised, so that its listeners can already send events.
    _isInitialized = true;
    OnAnalyticsInitialized.Raise();
}

void AnalyticsManager::TriggerCustomEvent(Text eventName, const Json::Object& properties) const {
    if (!_isInitialized) return Log::Error("AnalyticsManager is not initialized");
    Analytics::Track(eventName, properties);
}

void AnalyticsManager::HandleAuthSuccess() {
    if (!_isInitialized) return;
    PreferencesManager& preferences = *Require<PreferencesManager>();
    const std::string profileUuid = preferences.GetActiveProfileUuid();
    // An empty optional differs from any text, so a first login registers without a reset and
    // keeps the device id. Going from profile A to B resets first.
    if (_lastAnalyticsUserId != profileUuid) {
        if (_lastAnalyticsUserId) ResetAnalyticsIdentity(preferences);
        Log::Info("Analytics now uses profileUuid as userId: {}", profileUuid);
        Analytics::Register(USER_ID_PROPERTY, profileUuid);
        _lastAnalyticsUserId = profileUuid;
    }
    ErrorReporting::SetUser(preferences.GetUserUuid());
}

void AnalyticsManager::HandleAuthLogout() {
    if (!_isInitialized) return;
    ResetAnalyticsIdentity(*Require<PreferencesManager>());
    _lastAnalyticsUserId.reset();
    ErrorReporting::SetUser("");
}

}  // namespace Velquor
