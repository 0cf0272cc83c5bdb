/*
 * Puts typed getters and setters over stores that know only keys with simple values. Flags and
 * enums are kept as ints, filters as ints with a number set aside for none, and some optional
 * texts as empty or missing. Getters ask the store at each call and keep no copy, so they need no
 * refresh after a change. Setters pass through a few private helpers that write the value and
 * raise the event with its key, upon which a listener calls the getter it needs.
 */
#pragma once

#include "app/managers/VrManager.h"
#include "engine/Engine.h"
#include "engine/device/Preferences.h"
#include "engine/device/SecretStore.h"
#include "profile/settings/DisplayedStats.h"
#include "records/feedback/SessionFeedback.h"
#include "records/progress/Statistics.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

/// The only way to what the app stores on the device. Every setter saves at once and then raises the event, also when
/// the value is the same. The two tokens go to the secret store.
class PreferencesManager : public Component {
public:
    // These texts are the names under which devices hold their values. Changing one leaves the old
    // value behind under the old name, and the getter falls back to its default.
    static constexpr const char* PREFS_PROFILE_UUID = "profileUuid";
    static constexpr const char* PREFS_USER_UUID = "userUuid";
    static constexpr const char* PREFS_USER_IS_ANONYMOUS = "IsUserAnonymous";
    static constexpr const char* PREFS_DEVICE_ID = "deviceId";
    static constexpr const char* PREFS_ANALYTICS_DEVICE_ID = "analyticsDeviceId";
    // This key and the next belong to SecretStore; reading them through Preferences would look in
    // the wrong place.
    static constexpr const char* PREFS_AUTH_ACCESS_TOKEN = "authToken";
    static constexpr const char* PREFS_AUTH_REFRESH_TOKEN = "authRefreshToken";
    static constexpr const char* SELECTED_ORIGIN_LANGUAGE = "selectedOriginLanguage";
    static constexpr const char* SELECTED_TARGET_LANGUAGE = "selectedTargetLanguage";
    static constexpr const char* SELECTED_CITY_ID = "selectedCityId";
    static constexpr const char* SELECTED_CITY_NAME = "selectedCityName";
    static constexpr const char* SELECTED_CITY_KEY = "selectedCityKey";
    static constexpr const char* DOMINANT_HAND = "dominantHand";
    static constexpr const char* SETTING_MUSIC = "settingMusic";
    static constexpr const char* SETTING_MUSIC_VOLUME = "settingMusicVolume";
    static constexpr const char* SETTING_SOUND = "settingSound";
    static constexpr const char* SETTING_SOUND_VOLUME = "settingSoundVolume";
    static constexpr const char* SETTING_AMBIENCE = "settingAmbience";
    static constexpr const char* SETTING_AMBIENCE_VOLUME = "settingAmbienceVolume";
    static constexpr const char* SETTING_HAPTICS = "settingHaptics";
    static constexpr const char* SETTING_SHOW_FPS = "settingShowFps";
    // The digit is part of the stored name, so it must stay for saved targets to be found.
    static constexpr const char* SETTING_FPS_TARGET = "settingFpsTarget3";
    static constexpr const char* SETTING_STREAM_NEW_VOICES = "settingStreamNewVoices";
    static constexpr const char* INTRO_SELECT_LEVEL_PLAYED = "introSelectLevelPlayed";
    static constexpr const char* LOADING_HINT_LAST_INDEX = "loadingHintLastIndex";
    static constexpr const char* PROFILE_STATS_INTERVAL = "profileStatsInterval";
    // This key and the next form one record: they are written together and deleted together.
    static constexpr const char* SESSION_DURATION_UUID = "sessionDurationUuid";
    static constexpr const char* SESSION_DURATION = "sessionDuration";
    static constexpr const char* NOTIFICATION_PERMISSION_LAST_ASKED_AT = "notificationPermissionLastAskedAt";
    static constexpr const char* NOTIFICATION_PERMISSION_ASKED_COUNT = "notificationPermissionAskedCount";
    static constexpr const char* BOOKMARKS_VOCABULARY_SORT_MODE = "vocabularySortMode";
    static constexpr const char* BOOKMARKS_SORT_DIRECTION = "sortDirection";
    static constexpr const char* BOOKMARKS_FAMILIARITY_TIER_FILTER = "familiarityTierFilter";
    static constexpr const char* BOOKMARKS_CATEGORY_FILTER = "knowledgeCategoryFilter";
    static constexpr const char* BOOKMARKS_SEARCH_QUERY = "searchQuery";
    // This key and the next two form one record, and the comment decides whether it exists.
    static constexpr const char* UNSENT_FEEDBACK_SESSION_UUID = "unsentFeedbackSessionUuid";
    static constexpr const char* UNSENT_FEEDBACK_RATING = "unsentFeedbackRating";
    static constexpr const char* UNSENT_FEEDBACK_COMMENT = "unsentFeedbackComment";
    static constexpr const char* UNSENT_PLAYER_NAME = "unsentPlayerName";

    // Carries the key and not the value. Clearing raises it too, so a listener must be ready to
    // find nothing under the key.
    Event<std::string> OnPreferencesKeyChanged;

    // Account.
    std::string GetActiveProfileUuid() const { return Preferences::GetString(PREFS_PROFILE_UUID); }
    /// Another profile drops what the last one had typed and not yet sent.
    void SetActiveProfileUuid(std::string_view text);
    std::string GetUserUuid() const { return Preferences::GetString(PREFS_USER_UUID); }
    // Writes its own key only. Unsent input is dropped by a change of the profile, not of the
    // user.
    void SetUserUuid(std::string_view text) { SetText(PREFS_USER_UUID, text); }
    // A missing key counts as 1, so the user is anonymous until something else is stored.
    bool GetUserIsAnonymous() const { return Preferences::GetInt(PREFS_USER_IS_ANONYMOUS, 1) != 0; }
    void SetUserIsAnonymous(bool value) { SetInt(PREFS_USER_IS_ANONYMOUS, value); }
    std::string GetDeviceId() const { return Preferences::GetString(PREFS_DEVICE_ID); }
    void SetDeviceId(std::string_view text) { SetText(PREFS_DEVICE_ID, text); }
    std::string GetAnalyticsDeviceId() const { return Preferences::GetString(PREFS_ANALYTICS_DEVICE_ID); }
    void SetAnalyticsDeviceId(std::string_view text) { SetText(PREFS_ANALYTICS_DEVICE_ID, text); }
    std::string GetAuthAccessToken() const { return SecretStore::Get(PREFS_AUTH_ACCESS_TOKEN); }
    void SetAuthAccessToken(std::string_view token) { SetSecret(PREFS_AUTH_ACCESS_TOKEN, token); }
    std::string GetAuthRefreshToken() const { return SecretStore::Get(PREFS_AUTH_REFRESH_TOKEN); }
    void SetAuthRefreshToken(std::string_view token) { SetSecret(PREFS_AUTH_REFRESH_TOKEN, token); }

    // Language and city.
    std::string GetSelectedOriginLanguage() const { return Preferences::GetString(SELECTED_ORIGIN_LANGUAGE); }
    void SetSelectedOriginLanguage(std::string_view text) { SetText(SELECTED_ORIGIN_LANGUAGE, text); }
    // Deletes the key instead of storing an empty text.
    void ClearSelectedOriginLanguage() { Clear(SELECTED_ORIGIN_LANGUAGE); }
    std::string GetSelectedTargetLanguage() const { return Preferences::GetString(SELECTED_TARGET_LANGUAGE); }
    void SetSelectedTargetLanguage(std::string_view text) { SetText(SELECTED_TARGET_LANGUAGE, text); }
    void ClearSelectedTargetLanguage() { Clear(SELECTED_TARGET_LANGUAGE); }
    std::optional<int> GetSelectedCityId() const;
    // The city's id, name and key are saved by separate calls. A listener that runs after the
    // first of them may still read the other two of the previous city.
    void SetSelectedCityId(int cityId) { SetInt(SELECTED_CITY_ID, cityId); }
    void ClearSelectedCityId() { Clear(SELECTED_CITY_ID); }
    // An empty name reads as none, so for this getter storing an empty text is the same as
    // clearing.
    std::optional<std::string> GetSelectedCityName() const { return GetUnlessEmpty(SELECTED_CITY_NAME); }
    void SetSelectedCityName(std::string_view text) { SetText(SELECTED_CITY_NAME, text); }
    void ClearSelectedCityName() { Clear(SELECTED_CITY_NAME); }
    std::optional<std::string> GetSelectedCityKey() const { return GetUnlessEmpty(SELECTED_CITY_KEY); }
    void SetSelectedCityKey(std::string_view text) { SetText(SELECTED_CITY_KEY, text); }
    void ClearSelectedCityKey() { Clear(SELECTED_CITY_KEY); }

    // Settings.
    std::optional<VrManager::Hand> GetDominantHand() const;
    // Until this has been called the getter gives none, and its caller picks the hand.
    void SetDominantHand(VrManager::Hand hand);
    // A missing key counts as on, here and for the sound, ambience and haptics switches.
    bool GetAudioMusicEnabled() const { return Preferences::GetInt(SETTING_MUSIC, 1) != 0; }
    void SetAudioMusicEnabled(bool value) { SetInt(SETTING_MUSIC, value); }
    // Kept apart from the switch, so turning the music off and on again brings back the same
    // volume.
    float GetAudioMusicVolume() const { return Preferences::GetFloat(SETTING_MUSIC_VOLUME, 0.75f); }
    // Stored as given and not clamped, so the range is up to the caller.
    void SetAudioMusicVolume(float volume) { SetFloat(SETTING_MUSIC_VOLUME, volume); }
    bool GetAudioSoundSfxEnabled() const { return Preferences::GetInt(SETTING_SOUND, 1) != 0; }
    void SetAudioSoundSfxEnabled(bool value) { SetInt(SETTING_SOUND, value); }
    float GetAudioSoundSfxVolume() const { return Preferences::GetFloat(SETTING_SOUND_VOLUME, 0.75f); }
    void SetAudioSoundSfxVolume(float volume) { SetFloat(SETTING_SOUND_VOLUME, volume); }
    bool GetAudioAmbienceEnabled() const { return Preferences::GetInt(SETTING_AMBIENCE, 1) != 0; }
    void SetAudioAmbienceEnabled(bool value) { SetInt(SETTING_AMBIENCE, value); }
    // The default is lower than the 0.75 of music and sound effects.
    float GetAudioAmbienceVolume() const { return Preferences::GetFloat(SETTING_AMBIENCE_VOLUME, 0.5f); }
    void SetAudioAmbienceVolume(float volume) { SetFloat(SETTING_AMBIENCE_VOLUME, volume); }
    bool GetHapticsEnabled() const { return Preferences::GetInt(SETTING_HAPTICS, 1) != 0; }
    void SetHapticsEnabled(bool value) { SetInt(SETTING_HAPTICS, value); }
    DisplayedStats GetShowFps() const { return GetEnum(SETTING_SHOW_FPS, DisplayedStats::None); }
    // Stored as the enumerator's number, so those numbers must not change; see GetEnum.
    void SetShowFps(DisplayedStats value) { SetInt(SETTING_SHOW_FPS, static_cast<int>(value)); }
    // The default comes from the caller and is not stored, so without a choice of its own a device
    // follows whatever is passed at each call.
    int GetFpsTarget(int defaultValue) const { return Preferences::GetInt(SETTING_FPS_TARGET, defaultValue); }
    void SetFpsTarget(int target) { SetInt(SETTING_FPS_TARGET, target); }
    // Counts only a stored 1 as on, while the switches above accept any number but 0. The setter
    // writes 1 or 0, for which both tests agree.
    bool GetStreamNewVoices() const { return Preferences::GetInt(SETTING_STREAM_NEW_VOICES, 1) == 1; }
    void SetStreamNewVoices(bool value) { SetInt(SETTING_STREAM_NEW_VOICES, value); }

    // What screens remember.
    bool GetIntroSelectLevelPlayed() const { return Preferences::GetInt(INTRO_SELECT_LEVEL_PLAYED, 0) != 0; }
    void SetIntroSelectLevelPlayed(bool value) { SetInt(INTRO_SELECT_LEVEL_PLAYED, value); }
    int GetLoadingHintLastIndex() const { return Preferences::GetInt(LOADING_HINT_LAST_INDEX); }
    void SetLoadingHintLastIndex(int value) { SetInt(LOADING_HINT_LAST_INDEX, value); }
    StatisticsTimeInterval GetProfileStatsInterval() const {
        return GetEnum(PROFILE_STATS_INTERVAL, StatisticsTimeInterval::LastSevenDays);
    }
    void SetProfileStatsInterval(StatisticsTimeInterval value) {
        SetInt(PROFILE_STATS_INTERVAL, static_cast<int>(value));
    }
    // The duration belongs to the session with this uuid, so compare the uuid before using the
    // number.
    std::pair<std::string, float> GetSessionDurationUuidAndDuration() const;
    void SetSessionDurationUuidAndDuration(std::string_view sessionDurationUuid, float sessionDuration);
    void ClearSessionDuration();
    // Gives 0 when no time is stored, which a caller can take as not asked yet.
    int64_t GetNotificationPermissionLastAskedAt() const;
    void SetNotificationPermissionLastAskedAt(int64_t timeSeconds);
    int GetNotificationPermissionAskedCount() const { return Preferences::GetInt(NOTIFICATION_PERMISSION_ASKED_COUNT); }
    // Replaces the count. To add one, the caller reads it first and passes the sum.
    void SetNotificationPermissionAskedCount(int value) { SetInt(NOTIFICATION_PERMISSION_ASKED_COUNT, value); }

    // The bookmarks list.
    VocabularySortMode GetVocabularySortMode() const {
        return GetEnum(BOOKMARKS_VOCABULARY_SORT_MODE, VocabularySortMode::RecentlyAdded);
    }
    void SetVocabularySortMode(VocabularySortMode value) {
        SetInt(BOOKMARKS_VOCABULARY_SORT_MODE, static_cast<int>(value));
    }
    SortDirection GetSortDirection() const { return GetEnum(BOOKMARKS_SORT_DIRECTION, SortDirection::Descending); }
    void SetSortDirection(SortDirection value) { SetInt(BOOKMARKS_SORT_DIRECTION, static_cast<int>(value)); }
    // None means no filter on the tier, whether the key is missing or holds NO_FILTER.
    std::optional<FamiliarityTier> GetFamiliarityTier() const {
        return GetFilter<FamiliarityTier>(BOOKMARKS_FAMILIARITY_TIER_FILTER);
    }
    // None is stored as NO_FILTER; the key is not deleted.
    void SetFamiliarityTier(std::optional<FamiliarityTier> filter) {
        SetFilter(BOOKMARKS_FAMILIARITY_TIER_FILTER, filter);
    }
    std::optional<KnowledgeCategoryFilter> GetKnowledgeCategory() const {
        return GetFilter<KnowledgeCategoryFilter>(BOOKMARKS_CATEGORY_FILTER);
    }
    void SetKnowledgeCategory(std::optional<KnowledgeCategoryFilter> filter) {
        SetFilter(BOOKMARKS_CATEGORY_FILTER, filter);
    }
    // None and an empty text are different answers here, unlike in the getters that use
    // GetUnlessEmpty.
    std::optional<std::string> GetSearchQuery() const;
    void SetSearchQuery(const std::optional<std::string>& searchQuery);

    // What the learner typed and the backend does not have yet, kept until it does, across starts.
    std::optional<SendSessionFeedbackDto> GetUnsentSessionFeedback() const;
    // Replaces feedback stored before, so one at most is waiting. Without a comment it will not be
    // read back.
    void SetUnsentSessionFeedback(const SendSessionFeedbackDto& feedback);
    void ClearUnsentSessionFeedback();
    std::optional<std::string> GetUnsentPlayerName() const { return GetUnlessEmpty(UNSENT_PLAYER_NAME); }
    // An empty name counts as nothing to send, since the getter gives none for it.
    void SetUnsentPlayerName(std::string_view name) { SetText(UNSENT_PLAYER_NAME, name); }
    void ClearUnsentPlayerName() { Clear(UNSENT_PLAYER_NAME); }

private:
    // Takes the place of an enumerator's number, so no enum used as a filter may have an
    // enumerator with the value -1.
    static constexpr int NO_FILTER = -1;

    template <class E>
    static E GetEnum(const char* key, E fallback) {
        // The number is cast as it is, so a stored 2 becomes whichever enumerator has the number 2
        // now. Inserting one before it would change what devices have already chosen; add new ones
        // at the end.
        return static_cast<E>(Preferences::GetInt(key, static_cast<int>(fallback)));
    }
    template <class E>
    static std::optional<E> GetFilter(const char* key) {
        const int stored = Preferences::GetInt(key, NO_FILTER);
        // A stored 1 gives the enumerator numbered 1; -1 or a missing key gives none.
        return stored == NO_FILTER ? std::nullopt : std::optional(static_cast<E>(stored));
    }
    template <class E>
    void SetFilter(const char* key, std::optional<E> filter) {
        // Goes through SetInt, so removing a filter is saved and announced like choosing one.
        SetInt(key, filter ? static_cast<int>(*filter) : NO_FILTER);
    }
    // For texts where empty means not set. The search query must not use it, as it would lose that
    // difference.
    static std::optional<std::string> GetUnlessEmpty(const char* key);

    // SetInt, SetFloat and SetText write one key each and leave the rest to SaveAndAnnounce. A
    // bool passed to SetInt is stored as 1 or 0.
    void SetInt(const char* key, int value);
    void SetFloat(const char* key, float value);
    void SetText(const char* key, std::string_view value);
    // Raises the event like the other setters, but writes to SecretStore and does not save
    // Preferences.
    void SetSecret(const char* key, std::string_view value);
    void Clear(const char* key);
    // Call it once after the last write of a group. Calling it between writes would let listeners
    // read half of the new values.
    void SaveAndAnnounce(std::initializer_list<const char*> keys);
};

}  // namespace Velquor
