/*
 * Turns calls from the rest of the program into named events with JSON properties. A trigger hands
 * its fixed name and its arguments to `Send`, which leads to `TriggerCustomEvent`; the check for
 * initialization sits there, so the triggers need none of their own. Triggers with an empty body
 * stop at once and reach neither. The identity under which events go out is kept apart from this
 * path: `Initialize` and the two auth handlers set it, and the triggers never touch it.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "records/character/CharacterAttributes.h"

namespace Velquor {

// Enough for the `Ref` below; the .cpp includes the whole type, since it reads the token and the
// environment from it.
class BuildConfig;

/// Reports what the learner does, under a random identifier of the installation and the active profile. The triggers
/// below are the table of all events: one for each moment, with its event's name and properties.
class AnalyticsManager : public Component {
public:
    using Text = std::string_view;

    // Static, so a listener needs no instance. Raised at the end of `Initialize`, when events are
    // already accepted; not raised when the build config is null.
    static inline Event<> OnAnalyticsInitialized;

    // Needs `buildConfig`: without it an error is logged, the service is not started and later
    // events are still refused.
    void Initialize();
    /// An event before `Initialize` is logged as an error and lost.
    void TriggerCustomEvent(Text eventName, const Json::Object& properties = {}) const;

    // Start and account.
    void TriggerGameStateChanged(Text stateName) { Send("Game State Changed", {{"stateName", stateName}}); }
    // A trigger without arguments sends the empty object that `Send` takes by default. The quoted
    // text is what the event is known by in the data: the method can be renamed freely, but
    // another text makes another event.
    void TriggerGetStartedClicked() { Send("Get Started Clicked"); }
    void TriggerFirstStartLoginClicked() { Send("First Start Login Clicked"); }
    // Nothing here checks the order of these calls or pairs them: a part that was started may be
    // followed by its completed event, its cancelled event or neither, and the caller answers for
    // that.
    void TriggerIntroPartOneStarted() { Send("Intro Part One Started"); }
    void TriggerIntroPartOneCompleted() { Send("Intro Part One Completed"); }
    void TriggerIntroPartTwoStarted() { Send("Intro Part Two Started"); }
    void TriggerIntroPartTwoCompleted() { Send("Intro Part Two Completed"); }
    void TriggerIntroPartOneCancelled() { Send("Intro Part One Cancelled"); }
    void TriggerIntroPartTwoCancelled() { Send("Intro Part Two Cancelled"); }
    void TriggerAuthModalOpened() { Send("Auth Modal Opened"); }
    // Only reports the logout; `HandleAuthLogout` is what changes the identity. Called before that
    // handler, the event falls under the old device id, called after it, under the new one.
    void TriggerAuthLogout() { Send("Auth Logout"); }
    void TriggerAuthLoginRequired() { Send("Auth Login Required"); }
    void TriggerDeleteAccountOpened() { Send("Delete Account Opened"); }

    // The globe and the city home.
    void TriggerCityClicked(Text cityName, Text targetLanguageCode, Text type) {
        // Each inner pair becomes one property. The keys are written by hand, so renaming a
        // parameter leaves the data as it is: a city "Lima" with the code "es" gives `cityName`
        // "Lima" and `targetLanguageCode` "es".
        Send("City Clicked", {{"cityName", cityName}, {"targetLanguageCode", targetLanguageCode}, {"type", type}});
    }
    void TriggerCitySelected(Text cityName, Text targetLanguageCode) {
        Send("City Selected", {{"cityName", cityName}, {"targetLanguageCode", targetLanguageCode}});
    }
    // Has the same two keys as the events for selecting a city and for going back, so that the
    // steps can be compared city by city; keep the keys alike in all of them.
    void TriggerCitySelectedForConfirmation(Text cityName, Text targetLanguageCode) {
        Send("City Selected For Confirmation", {{"cityName", cityName}, {"targetLanguageCode", targetLanguageCode}});
    }
    void TriggerCityBackToSelectClicked(Text cityName, Text targetLanguageCode) {
        Send("City Back To Select Clicked", {{"cityName", cityName}, {"targetLanguageCode", targetLanguageCode}});
    }
    // The event's name differs from the method's here: look for "Navbar" in the data, not for the
    // city home.
    void TriggerCityHomeLeagueClicked() { Send("Navbar League Clicked"); }
    void TriggerCityHomeProfileClicked() { Send("Navbar Profile Clicked"); }
    // The clicks on the stats carry their own prefix, so they stay apart from those on the navbar
    // for the same profile or league.
    void TriggerCityHomeProfileStatsClicked() { Send("CityHome Stats Profile Clicked"); }
    void TriggerCityHomeLeagueStatsClicked() { Send("CityHome Stats League Clicked"); }
    void TriggerCityHomeDifficultyClicked() { Send("CityHome Stats Difficulty Clicked"); }
    // A click on a locked level is sent too, with `isLevelUnlocked` false, so a count of playable
    // clicks has to filter by it.
    void TriggerCityHomeMapMarkerClicked(Text levelName, bool isLevelUnlocked) {
        Send("Map Marker Clicked", {{"levelName", levelName}, {"isLevelUnlocked", isLevelUnlocked}});
    }
    void TriggerCityHomeLevelDetailsStartVornClicked(Text levelName) {
        Send("Level Start Vorn Clicked", {{"levelName", levelName}});
    }
    // The level goes out as given, with no rounding and no check of its range: 2.5 is sent as 2.5.
    void TriggerCityHomeRelationshipStartVornClicked(float relationshipLevel) {
        Send("Relationship Start Vorn Clicked", {{"relationshipLevel", relationshipLevel}});
    }
    void TriggerCityHomeMapClicked() { Send("City Map Clicked"); }
    void TriggerCityHomeRelationshipsClicked() { Send("City Relationships Clicked"); }
    void TriggerCityHomeChangeCityClicked() { Send("Change City Clicked"); }
    // One event serves all ratings; only `ratingType` tells them apart.
    void TriggerRatingInfoOpened(Text ratingType) { Send("Rating Info Opened", {{"ratingType", ratingType}}); }
    void TriggerEarlyAccessInfoOpened() { Send("Early Access Info Opened"); }
    void TriggerCityLeagueDetailsOpened() { Send("City League Details Opened"); }
    void TriggerGlobalLeagueDetailsOpened() { Send("Global League Details Opened"); }
    void TriggerCityLeagueReviewOpened() { Send("City League Review Opened"); }
    void TriggerContinueSessionOpened() { Send("Continue Session Opened"); }
    void TriggerContinueSessionContinueVornClicked() { Send("Continue Session Continue Vorn Clicked"); }

    // A session.
    void TriggerVornCharacterSelected(bool isStranger, CharacterSex characterSex) {
        // The enum is sent as a name, not as a number, so reordering its values does not shift the
        // data, while renaming one does.
        Send("Character Selected", {{"isStranger", isStranger}, {"characterSex", EnumName(characterSex)}});
    }
    void TriggerVornBackToCharacterSelection() { Send("Back To Character Selection"); }
    // Only switching on is counted; the matching "Off" triggers further down are empty, so the
    // data cannot tell how long a translation stayed visible.
    void TriggerVornResponseTranslationOn() { Send("Response Translation On"); }
    void TriggerVornSuggestionTranslationOn() { Send("Suggestion Translation On"); }
    // The caller keeps the count and passes it in; nothing is added up here. Three calls with 1, 2
    // and 3 make three events, so summing `timesRead` would give 6 for three readings.
    void TriggerVornSuggestionReadAloud(int timesRead) { Send("Suggestion Read Aloud", {{"timesRead", timesRead}}); }
    void TriggerVornResponseReadAloud(int timesRead) { Send("Response Read Aloud", {{"timesRead", timesRead}}); }
    void TriggerVornSpeechPlayerCancel() { Send("Speech Player Cancel"); }
    // The button, the swipe and the custom button are three separate events; the total of requests
    // is their sum.
    void TriggerVornRequestSuggestionsButtonClicked() { Send("Request Suggestions Button Clicked"); }
    void TriggerVornRequestSuggestionsSwipedUp() { Send("Request Suggestions Swiped Up"); }
    void TriggerVornRequestSuggestionsCustomButtonClicked() { Send("Request Suggestions Custom Button Clicked"); }
    // Sent without the "Changed" of the method's name, and not the same event as the custom button
    // for requests above.
    void TriggerCustomSuggestionButtonClickedChanged() { Send("Custom Suggestion Button Clicked"); }
    void TriggerVornQuickSettingsOpened() { Send("Quick Settings Opened"); }
    void TriggerVornRecognizedSpeechClicked() { Send("Recognized Speech Clicked"); }
    void TriggerVornFinishButtonClicked() { Send("Finish Vorn Clicked"); }
    void TriggerMicrophonePermissionMissing() { Send("Microphone Permission Missing"); }
    void TriggerFailedToLoadScene() { Send("Failed To Load Scene"); }
    // Alone of the three feedback events this one carries `highlighted`; the skipped and expired
    // ones have just the two languages.
    void TriggerSpeechAnalysisFeedbackClicked(Text targetLanguageCode, Text originLanguageCode, bool highlighted) {
        Send("Speech Analysis Feedback Clicked", {{"targetLanguageCode", targetLanguageCode},
                                                  {"originLanguageCode", originLanguageCode},
                                                  {"highlighted", highlighted}});
    }
    void TriggerSpeechAnalysisFeedbackSkipped(Text targetLanguageCode, Text originLanguageCode) {
        Send("Speech Analysis Feedback Skipped",
             {{"targetLanguageCode", targetLanguageCode}, {"originLanguageCode", originLanguageCode}});
    }
    // Apart from the skipped event, so that feedback that ran out is not counted as feedback that
    // was turned down.
    void TriggerSpeechAnalysisFeedbackExpired(Text targetLanguageCode, Text originLanguageCode) {
        Send("Speech Analysis Feedback Expired",
             {{"targetLanguageCode", targetLanguageCode}, {"originLanguageCode", originLanguageCode}});
    }

    // The transcript and words.
    void TriggerVornTranscriptOpened(Text mode) { Send("Vorn Transcript Opened", {{"mode", mode}}); }
    void TriggerVornTranscriptMessageClicked(Text messageType) {
        Send("Vorn Transcript Message Clicked", {{"messageType", messageType}});
    }
    // The type is passed on as text and not checked against a list, so a new spelling from a
    // caller shows up as a new type in the data.
    void TriggerVornTranscriptMessageReadAloud(Text messageType, int timesRead) {
        Send("Vorn Transcript Message Read Aloud", {{"messageType", messageType}, {"timesRead", timesRead}});
    }
    void TriggerVornTranscriptMessageTranslationOn(Text messageType) {
        Send("Vorn Transcript Message Translation On", {{"messageType", messageType}});
    }
    void TriggerVornTranscriptMessageGetFeedbackClicked(Text messageType) {
        Send("Vorn Transcript Message Get Feedback Clicked", {{"messageType", messageType}});
    }
    void TriggerVornTranscriptShareClicked() { Send("Vorn Transcript Share Clicked"); }
    void TriggerBookmarkWordCopyLinkClicked() { Send("Bookmark Word Copy Link Clicked"); }
    void TriggerBookmarkArchiveButtonClicked() { Send("Bookmark Archive Button Clicked"); }
    // The event has "Button" in its name, which the method lacks.
    void TriggerBookmarksShareClicked() { Send("Bookmarks Share Button Clicked"); }

    // Streaks and difficulty.
    void TriggerStreakDetailsOpened() { Send("Streak Details Opened"); }
    void TriggerStreakDetailsCalendarSwitchedMonth() { Send("Streak Details Calendar Switched Month"); }
    void TriggerDifficultySettingsOpened() { Send("Difficulty Settings Opened"); }
    void TriggerCustomizeDifficultyOpened() { Send("Customize Difficulty Opened"); }
    void TriggerInitialDifficultyAccepted() { Send("Initial Difficulty Accepted"); }
    // Both levels are sent, so the size and direction of a change can be read from one event: 3
    // and 5 mean a rise by 2.
    void TriggerNewDifficultyAccepted(int currentLevel, int newLevel) {
        Send("New Difficulty Accepted", {{"currentLevel", currentLevel}, {"newLevel", newLevel}});
    }
    // Uses the keys of the accepted event, so that offers taken and refused can be set side by
    // side.
    void TriggerNewDifficultyRejected(int currentLevel, int newLevel) {
        Send("New Difficulty Rejected", {{"currentLevel", currentLevel}, {"newLevel", newLevel}});
    }

    // The profile and its settings.
    void TriggerProfileSettingsOpened() { Send("Profile Settings Opened"); }
    void TriggerProfileUpdateOpened() { Send("Profile Update Opened"); }
    void TriggerProfileInterestsUpdateOpened() { Send("Profile Interests Update Opened"); }
    void TriggerChangeOriginLanguageOpened() { Send("Change Origin Language Opened"); }
    // Unlike the translations, a setting is counted both ways: switching it off sends the same
    // event with `isSettingOn` false.
    void TriggerSettingsAudioMusicToggled(bool isSettingOn) {
        Send("Settings Music Toggled", {{"isSettingOn", isSettingOn}});
    }
    // "Sfx" in the methods is "Sound" in the events, here and for the volume.
    void TriggerSettingsAudioSfxToggled(bool isSettingOn) {
        Send("Settings Sound Toggled", {{"isSettingOn", isSettingOn}});
    }
    void TriggerSettingsAudioAmbienceToggled(bool isSettingOn) {
        Send("Settings Ambience Toggled", {{"isSettingOn", isSettingOn}});
    }
    // Every call sends an event, with no limit on how often; a slider that called this at each
    // step would send one for each step.
    void TriggerSettingsAudioMusicVolumeChanged(float volume) {
        Send("Settings Music Volume Changed", {{"volume", volume}});
    }
    void TriggerSettingsAudioSfxVolumeChanged(float volume) {
        Send("Settings Sound Volume Changed", {{"volume", volume}});
    }
    void TriggerSettingsAudioAmbienceVolumeChanged(float volume) {
        Send("Settings Ambience Volume Changed", {{"volume", volume}});
    }
    void TriggerSettingsHapticsToggled(bool isSettingOn) {
        Send("Settings Haptics Toggled", {{"isSettingOn", isSettingOn}});
    }
    void TriggerProfileVornHistoryOpened() { Send("Profile Vorn History Opened"); }
    void TriggerInviteFriendsOpened() { Send("Invite Friends Opened"); }
    void TriggerInviteFriendsCopyLinkClicked() { Send("Invite Friends Copy Link Clicked"); }
    void TriggerInviteFriendsShareClicked() { Send("Invite Friends Share Clicked"); }
    void TriggerProfileDetailsOpened() { Send("Profile Details Opened"); }
    void TriggerGiveFeedbackOpened() { Send("Give Feedback Opened"); }

    // Notifications and messages.
    void TriggerNotificationCharacterMessageOpened() { Send("Notification Character Message Opened"); }
    void TriggerNotificationCharacterMessageStartVornClicked() {
        Send("Notification Character Message Start Vorn Clicked");
    }
    void TriggerNotificationCharacterMessageReadAloud(int timesRead) {
        Send("Notification Character Message Read Aloud", {{"timesRead", timesRead}});
    }
    void TriggerNotificationCharacterMessageTranslationOn() { Send("Notification Character Message Translation On"); }
    void TriggerAskForNotificationsOpened() { Send("Ask For Notifications Opened"); }
    // The event says "Notification" where the method has the plural. The pair of allowed and maybe
    // later is separate from the pair of granted and denied below, and neither implies the other.
    void TriggerNotificationsAllowed() { Send("Notification Allowed"); }
    void TriggerNotificationsMaybeLater() { Send("Notifications Maybe Later"); }
    void TriggerNotificationPermissionGranted() { Send("Notification Permission Granted"); }
    void TriggerNotificationPermissionDenied() { Send("Notification Permission Denied"); }
    void TriggerAdminMessageReplyByEmailClicked() { Send("Admin Message Reply By Email Clicked"); }
    void TriggerAdminMessageOpened() { Send("Admin Message Opened"); }

    // Moments that screens announce, but that are not counted.
    void TriggerProfileSettingsClosed() {}
    // An empty trigger works at any time, even before `Initialize`, and logs nothing. To count
    // such a moment, give it a `Send`; its callers can stay as they are.
    void TriggerProfileUpdateClosed() {}
    void TriggerProfileInterestsUpdateClosed() {}
    void TriggerChangeOriginLanguageClosed() {}
    void TriggerVornResponseTranslationOff() {}
    void TriggerVornSuggestionTranslationOff() {}
    void TriggerVornSpeechInputLocked() {}
    void TriggerSuggestionChanged() {}
    void TriggerVornQuickSettingsClosed() {}
    void TriggerCoachInputFeedbackReceived() {}
    void TriggerVornRecognizedSpeechDismissed() {}
    void TriggerCityHomeHomeClicked() {}
    void TriggerNotificationCharacterMessageClosed() {}
    void TriggerNotificationCharacterMessageTranslationOff() {}
    void TriggerEarlyAccessInfoClosed() {}
    void TriggerCityLeagueDetailsClosed() {}
    void TriggerGlobalLeagueDetailsClosed() {}
    void TriggerCityLeagueReviewClosed() {}
    void TriggerContinueSessionClosed() {}
    void TriggerAuthModalClosed() {}
    void TriggerDeleteAccountClosed() {}
    void TriggerStreakDetailsClosed() {}
    void TriggerDifficultySettingsClosed() {}
    void TriggerCustomizeDifficultyClosed() {}
    void TriggerProfileVornHistoryClosed() {}
    void TriggerInviteFriendsClosed() {}
    void TriggerProfileDetailsClosed() {}
    void TriggerGiveFeedbackClosed() {}
    void TriggerAskForNotificationsClosed() {}
    void TriggerAdminMessageClosed() {}
    // The arguments are dropped here, but callers already pass them, so they would be at hand for
    // properties.
    void TriggerVornTranscriptClosed(Text mode) {}
    void TriggerVornTranscriptMessageTranslationOff(Text messageType) {}
    void TriggerWordExplorerReadWordClicked(Text targetLanguageCode) {}
    void TriggerWordExplorerReadPhraseClicked(Text targetLanguageCode) {}
    void TriggerWordExplorerOpened(Text targetLanguageCode, Text type) {}
    void TriggerWordExplorerClosed(Text targetLanguageCode, int openedForSeconds, Text type) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    // Flushes what is still waiting to be sent before the program ends.
    void Quitting() override;
    // Disables the service only if `Initialize` had started it.
    void Destroyed() override;

    // The one way from the triggers to the service. It is const because sending changes no state
    // of this class, and the default object lives until the call returns.
    void Send(Text eventName, const Json::Object& properties = {}) const { TriggerCustomEvent(eventName, properties); }
    // Does nothing before `Initialize`. A repeated login of the same profile keeps the identity,
    // but still sets the user for error reports.
    void HandleAuthSuccess();
    void HandleAuthLogout();

    // Named in `Describe`; may be null, which `Created` and `Initialize` both check before going
    // on.
    Ref<BuildConfig> buildConfig;

    // Set once by `Initialize` and not cleared afterwards, not even by `Destroyed`.
    bool _isInitialized = false;
    // The profile last registered; empty before the first login and again after a logout. As the
    // logout has already reset the identity, the empty value spares the next login a second reset.
    std::optional<std::string> _lastAnalyticsUserId;
};

}  // namespace Velquor
