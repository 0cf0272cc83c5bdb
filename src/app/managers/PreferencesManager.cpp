/*
 * Reads and writes the values that need more than one plain call: optional ones, groups of keys
 * and numbers kept as text. Writes to Preferences end in SaveAndAnnounce, which saves once and
 * then raises the event for each key given. A group is therefore written completely before the
 * first listener hears of it. Secrets go past this path and raise the event on their own.
 */
#include "app/managers/PreferencesManager.h"

#include <charconv>

namespace Velquor {
namespace {

// Only the default for the read: SetDominantHand writes one of the other two texts, which must
// stay as they are to match what devices already hold.
constexpr std::string_view NO_HAND = "unset";
constexpr std::string_view RIGHT_HAND = "right";
constexpr std::string_view LEFT_HAND = "left";

}  // namespace

VQ_REGISTER(PreferencesManager);

std::optional<int> PreferencesManager::GetSelectedCityId() const {
    const int cityId = Preferences::GetInt(SELECTED_CITY_ID, -1);
    // 0 is a valid id. A missing key reads as -1, and it gives none like any other negative
    // number.
    return cityId < 0 ? std::nullopt : std::optional(cityId);
}

std::optional<VrManager::Hand> PreferencesManager::GetDominantHand() const {
    const std::string hand = Preferences::GetString(DOMINANT_HAND, NO_HAND);
    if (hand == NO_HAND) return std::nullopt;
    // Any text other than the right hand's counts as left.
    return hand == RIGHT_HAND ? VrManager::Hand::Right : VrManager::Hand::Left;
}

void PreferencesManager::SetDominantHand(VrManager::Hand hand) {
    SetText(DOMINANT_HAND, hand == VrManager::Hand::Right ? RIGHT_HAND : LEFT_HAND);
}

std::pair<std::string, float> PreferencesManager::GetSessionDurationUuidAndDuration() const {
    return {Preferences::GetString(SESSION_DURATION_UUID), Preferences::GetFloat(SESSION_DURATION)};
}

void PreferencesManager::SetSessionDurationUuidAndDuration(std::string_view sessionDurationUuid,
                                                           float sessionDuration) {
    Preferences::SetString(SESSION_DURATION_UUID, sessionDurationUuid);
    Preferences::SetFloat(SESSION_DURATION, sessionDuration);
    // Announced after both writes, so a listener to the uuid already reads the duration that
    // belongs to it.
    SaveAndAnnounce({SESSION_DURATION_UUID, SESSION_DURATION});
}

void PreferencesManager::ClearSessionDuration() {
    Preferences::Delete(SESSION_DURATION_UUID);
    Preferences::Delete(SESSION_DURATION);
    SaveAndAnnounce({SESSION_DURATION_UUID, SESSION_DURATION});
}

int64_t PreferencesManager::GetNotificationPermissionLastAskedAt() const {
    const std::string digits = Preferences::GetString(NOTIFICATION_PERMISSION_LAST_ASKED_AT);
    int64_t timeSeconds = 0;
    // Without leading digits, or with a number too large for 64 bits, from_chars leaves the 0 in
    // place, so the result is then 0. The error code is not needed for that.
    std::from_chars(digits.data(), digits.data() + digits.size(), timeSeconds);
    return timeSeconds;
}

void PreferencesManager::SetNotificationPermissionLastAskedAt(int64_t timeSeconds) {
    // Kept as decimal text because SetInt takes an int, which may be narrower than the 64 bits of
    // the time.
    SetText(NOTIFICATION_PERMISSION_LAST_ASKED_AT, std::to_string(timeSeconds));
}

std::optional<std::string> PreferencesManager::GetSearchQuery() const {
    // Asks for the key itself, since an empty text is a valid query and could not be told from a
    // missing one by its content.
    if (!Preferences::Has(BOOKMARKS_SEARCH_QUERY)) return std::nullopt;
    return Preferences::GetString(BOOKMARKS_SEARCH_QUERY);
}

void PreferencesManager::SetSearchQuery(const std::optional<std::string>& searchQuery) {
    // None is kept apart from the empty text, so that the list then asks with no query at all.
    if (!searchQuery) return Clear(BOOKMARKS_SEARCH_QUERY);
    SetText(BOOKMARKS_SEARCH_QUERY, *searchQuery);
}

void PreferencesManager::SetActiveProfileUuid(std::string_view text) {
    // Must run before the new uuid is written, or the comparison would find them equal and keep
    // the other profile's input. Setting the same profile again keeps it.
    if (text != GetActiveProfileUuid()) {
        ClearUnsentSessionFeedback();
        ClearUnsentPlayerName();
    }
    SetText(PREFS_PROFILE_UUID, text);
}

std::optional<SendSessionFeedbackDto> PreferencesManager::GetUnsentSessionFeedback() const {
    const std::string comment = Preferences::GetString(UNSENT_FEEDBACK_COMMENT);
    // The comment decides whether there is feedback at all: a stored session and rating without
    // one give none.
    if (comment.empty()) return std::nullopt;
    return SendSessionFeedbackDto{Preferences::GetString(UNSENT_FEEDBACK_SESSION_UUID),
                                  Preferences::GetInt(UNSENT_FEEDBACK_RATING), comment};
}

void PreferencesManager::SetUnsentSessionFeedback(const SendSessionFeedbackDto& feedback) {
    Preferences::SetString(UNSENT_FEEDBACK_SESSION_UUID, feedback.SessionUuid);
    Preferences::SetInt(UNSENT_FEEDBACK_RATING, feedback.Rating);
    // A missing comment is written as an empty text, so it also replaces the comment of earlier
    // feedback.
    Preferences::SetString(UNSENT_FEEDBACK_COMMENT, feedback.Comment.value_or(""));
    SaveAndAnnounce({UNSENT_FEEDBACK_SESSION_UUID, UNSENT_FEEDBACK_RATING, UNSENT_FEEDBACK_COMMENT});
}

void PreferencesManager::ClearUnsentSessionFeedback() {
    for (const char* key : {UNSENT_FEEDBACK_SESSION_UUID, UNSENT_FEEDBACK_RATING, UNSENT_FEEDBACK_COMMENT}) {
        Preferences::Delete(key);
    }
    SaveAndAnnounce({UNSENT_FEEDBACK_SESSION_UUID, UNSENT_FEEDBACK_RATING, UNSENT_FEEDBACK_COMMENT});
}

std::optional<std::string> PreferencesManager::GetUnlessEmpty(const char* key) {
    const std::string text = Preferences::GetString(key);
    // Treats an empty text like a missing one, for values where empty has no meaning of its own.
    return text.empty() ? std::nullopt : std::optional(text);
}

void PreferencesManager::SetInt(const char* key, int value) {
    Preferences::SetInt(key, value);
    SaveAndAnnounce({key});
}

void PreferencesManager::SetFloat(const char* key, float value) {
    Preferences::SetFloat(key, value);
    SaveAndAnnounce({key});
}

void PreferencesManager::SetText(const char* key, std::string_view value) {
    Preferences::SetString(key, value);
    SaveAndAnnounce({key});
}

void PreferencesManager::SetSecret(const char* key, std::string_view value) {
    SecretStore::Set(key, value);
    // Raised here because SaveAndAnnounce would save Preferences, which this value is not in. Only
    // the key is passed on, not the token.
    OnPreferencesKeyChanged.Raise(key);
}

void PreferencesManager::Clear(const char* key) {
    Preferences::Delete(key);
    SaveAndAnnounce({key});
}

void PreferencesManager::SaveAndAnnounce(std::initializer_list<const char*> keys) {
    // One save covers all the keys, and it comes before the events, so the values are already
    // saved when a listener runs.
    Preferences::Save();
    for (const char* key : keys) OnPreferencesKeyChanged.Raise(key);
}

}  // namespace Velquor
