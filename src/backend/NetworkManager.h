/*
 * Gathers the backend's calls as const members, each built from `this`, a path, a failure text and
 * options, beside five methods for calls that need more than a record. Bookkeeping methods take a
 * call's id when it starts, retries, completes or is cancelled, and two private collections keyed
 * by that id answer whether calls are active or being retried. Credentials are public fields,
 * while the renewal of an expired token goes through one shared method, backed by a semaphore and
 * a stored outcome. The sign-in endpoints switch that renewal off.
 */
#pragma once

// The API client. It lives on the game manager's object, and everything here is for the main thread.
//
//   const auto response = co_await network->UnlockLevel({.LevelId = id}).Start();
//   if (response.HasError()) co_return;     the learner has already been told
//   Show(response.Body);
//
//   network->PingOnline({}).Start();        a started call needs no waiter
//
// An endpoint names its request, its reply, its path and what the learner sees when it fails for good. By default it
// is a POST with the session's credentials that renews an expired token and is retried four times.

#include "backend/BuildConfig.h"
#include "backend/Endpoint.h"
#include "records/Records.h"

namespace Velquor {

class BaseNetworkManager : public Component {
protected:
    // Protected, so that only a derived class can be constructed, never this base on its own.
    BaseNetworkManager() = default;
};

// The endpoints are const members, so they cannot be reassigned after construction. Because each
// is handed the address of this object, the manager has to outlive every call made through them.
class NetworkManager : public BaseNetworkManager {
public:
    // What is known about one call that is being retried. The id repeats the key of
    // `_retryingNetworkCalls`, because a filter is given only this entry and not the key.
    struct RetryingNetworkCall {
        std::string Id;
        // Lets a filter tell `Silent` calls, such as `ReactToSpeak`, from those the learner is
        // waiting for.
        NetworkCallType Type;
        RetryReason Reason;
    };

    // Each carries the call's id.
    static inline Event<std::string> OnNetworkCallStarted;
    // All four events are static, so a listener can subscribe without having an instance, and its
    // subscription does not end with any one manager.
    static inline Event<std::string> OnNetworkCallCompleted;
    static inline Event<std::string, CancelReason> OnNetworkCallCancelled;
    // Carries the reason but not the call's type. A listener that treats `Silent` calls
    // differently can ask `HasRetryingNetworkCalls` with a filter.
    static inline Event<std::string, RetryReason> OnNetworkCallRetry;

    /// Retries of every endpoint, and of the streamed speech reply.
    static constexpr int DEFAULT_RETRY_COUNT = EndpointOptions::DEFAULT_RETRY_COUNT;
    // Like the constant above, only an alias: the number is kept in `EndpointOptions`, and
    // changing it there changes both names together.
    static constexpr int DEFAULT_STREAMING_RETRY_COUNT = EndpointOptions::DEFAULT_STREAMING_RETRY_COUNT;

    std::string ApiUrl;
    /// These two are written by the authentication session, and are empty while nobody is signed in.
    std::string AuthToken;
    // `IsAuthTokenSet` looks at the token alone, so the two fields have to be written and cleared
    // together. A token left beside an empty profile would still count as signed in.
    std::string ProfileUuid;
    /// Puts a new token into `AuthToken` and tells whether it could. By default the authentication session does that.
    std::function<Task<bool>()> RenewAccessToken;

    // Member initializers run in order of declaration before this constructor's body. The
    // endpoints are therefore built before `buildConfig`, the call collections and the refresh
    // lock, and while being built they may keep the manager's pointer but must not use those
    // members through it.
    NetworkManager();
    ~NetworkManager() override;

    // Gives `Local` until another environment has been assigned.
    NetworkEnvironment GetEnvironment() const { return _environment; }
    // Tests only that there is a token, not that it is still good. An expired token gives true as
    // well, and the expiry shows only in the backend's answer.
    bool IsAuthTokenSet() const { return !AuthToken.empty(); }
    bool HasActiveNetworkCalls() const { return !_activeNetworkCalls.empty(); }
    // Counts whatever the map holds, without regard to type or reason. Use the overload with a
    // filter when some retries should not matter, for example when deciding whether to show a
    // connection notice.
    bool HasRetryingNetworkCalls() const { return !_retryingNetworkCalls.empty(); }
    // The filter sees the id, type and reason of a recorded retry, so `call.Type !=
    // NetworkCallType::Silent` asks only about retries that concern the learner.
    bool HasRetryingNetworkCalls(const std::function<bool(const RetryingNetworkCall&)>& filter) const;

    // The calls' own bookkeeping.
    void OnStartNetworkCall(const std::string& id);
    // An id that stays in `_activeNetworkCalls` keeps `HasActiveNetworkCalls` true, so every call
    // reported as started must later be reported as completed or cancelled, on its failure paths
    // too.
    void OnCompleteNetworkCall(const std::string& id);
    // Takes the reason before the type, while `RetryingNetworkCall` declares the type first. Mind
    // the order when filling that struct by position.
    void OnRetryNetworkCall(const std::string& id, RetryReason reason, NetworkCallType type);
    void OnCancelledNetworkCall(const std::string& id, CancelReason reason);
    // The strings are taken by value because this is a coroutine: references to a caller's
    // temporaries could dangle once it suspends. The first message is the technical one, the
    // second the text meant for the learner.
    Task<> OnError(int64_t code, std::string originalMessage, std::string displayMessage);
    /// Calls that ask while a renewal is running share its outcome.
    Task<bool> HandleAuthTokenExpired();

    // Passed where an endpoint has no failure text of its own. It does not make a call `Silent`:
    // `PingOnline` uses it and keeps the default type, while `ExitConversation` sets both.
    static constexpr const char* NO_MESSAGE = "";

    // Signing in. A renewal is made of these calls, so none of them may ask for one.
    const Endpoint<RegisterAnonymousRequestDto, RegisterAnonymousResponseDto> RegisterAnonymous{
        this,
        "/auth/anonymous/register",
        "Error while registering you with our servers.",
        {.credentials = Credentials::None, .renewsToken = false}};
    // Sent without credentials, since this call is what obtains them. A profile that is not found
    // has its own text because the learner is then registered anew, which is not the same as a
    // failed login.
    const Endpoint<LoginAnonymousRequestDto, LoginAnonymousResponseDto> LoginAnonymous{
        this,
        "/auth/anonymous/login",
        "Error while logging you in with our servers.",
        {.credentials = Credentials::None,
         .renewsToken = false,
         .notFoundMessage = "Previous profile not found. Registering a new one."}};
    // Keeps the default credentials, unlike `RegisterAnonymous`, so the request goes out under the
    // session that is already there. There is no failure text, so the caller has to look at the
    // response and explain a failure itself.
    const Endpoint<RegisterGoogleRequestDto, RegisterGoogleResponseDto> RegisterGoogle{
        this, "/auth/google/register", NO_MESSAGE, {.renewsToken = false}};
    // Asks for `Credentials::Token`, where the registration above keeps the default. The two are
    // not interchangeable, so do not copy the options from one to the other.
    const Endpoint<LoginGoogleRequestDto, LoginGoogleResponseDto> LoginGoogle{
        this, "/auth/google/login", NO_MESSAGE, {.credentials = Credentials::Token, .renewsToken = false}};
    // Has the same options as `RegisterGoogle`. A change to how one provider registers most likely
    // belongs in both.
    const Endpoint<RegisterAppleRequestDto, RegisterAppleResponseDto> RegisterApple{
        this, "/auth/apple/register", NO_MESSAGE, {.renewsToken = false}};
    // Mirrors `LoginGoogle` in credentials, renewal and the lack of a failure text.
    const Endpoint<LoginAppleRequestDto, LoginAppleResponseDto> LoginApple{
        this, "/auth/apple/login", NO_MESSAGE, {.credentials = Credentials::Token, .renewsToken = false}};
    // Identifies the learner by `Credentials::Profile`, as the access token is the very thing that
    // has run out. The two expiry codes are exempt because here they are an outcome the renewal
    // must act on, and `HasErrorCode` tells them apart. Should this endpoint renew tokens itself,
    // an expired answer would ask for a renewal from within the renewal.
    const Endpoint<RefreshAccessTokenRequestDto, RefreshAccessTokenResponseDto> RefreshAccessToken{
        this,
        "/auth/refreshAccessToken",
        "Error while logging you in with our servers.",
        {.credentials = Credentials::Profile,
         .renewsToken = false,
         .exemptCodes = {ErrorDetailsDto::ERROR_TOKEN_EXPIRED_ANONYMOUS,
                         ErrorDetailsDto::ERROR_TOKEN_EXPIRED_REGISTERED},
         .notFoundMessage = "Error while logging you in with our servers; user not found."}};

    // Profile and language.
    const Endpoint<void, GameMenuProfileResponseDto> GetProfile{
        this, "/gameMenu/profile", "Error while loading your profile from our servers.", {.verb = HttpClient::Get}};
    // Shares its path with `GetProfile`, so the verb alone separates reading from writing, and
    // without `.verb` it would go out as a POST. Both reply with the same record, so a caller can
    // take the updated profile from this reply without loading it again.
    const Endpoint<UpdateGameMenuProfileDto, GameMenuProfileResponseDto> UpdateProfile{
        this, "/gameMenu/profile", "Error while updating your profile.", {.verb = HttpClient::Put}};
    const Endpoint<SetInitialLanguageSkillDto, SetInitialLanguageSkillResponseDto> SetInitialLanguageSkill{
        this, "/gameMenu/initialLanguageSkill", "Error while setting your initial language skill."};
    // A read that is still a POST, because its request record travels in the body. Here the path,
    // not the verb, tells reading from setting.
    const Endpoint<GetProfileInterestsDto, GetProfileInterestsResponseDto> GetProfileInterests{
        this, "/gameMenu/getProfileInterests", "Error while loading interests."};
    const Endpoint<SetProfileInterestsDto, SetProfileInterestsResponseDto> SetProfileInterests{
        this, "/gameMenu/setProfileInterests", "Error while setting your interests."};
    const Endpoint<SetLanguageMotivationDto, SetLanguageMotivationResponseDto> SetLanguageMotivation{
        this, "/gameMenu/setLanguageMotivation", "Error while setting your motivation."};
    const Endpoint<SetLanguageAmbitionDto, SetLanguageAmbitionResponseDto> SetLanguageAmbition{
        this, "/gameMenu/setLanguageAmbition", "Error while setting your ambition."};
    const Endpoint<DrawIdealFirstCharacterDto, DrawIdealFirstCharacterResponseDto> DrawIdealFirstCharacter{
        this, "/session/drawIdealFirstCharacter", "Error drawing your ideal first character."};
    const Endpoint<GetGameMenuLanguageDto, GameMenuLanguageResponseDto> GetLanguage{this, "/gameMenu/language",
                                                                                    "Error loading selected language."};
    // `void` stands for a request without a record, which suits a GET. The failure text is the
    // same as for `GetLanguage`, so only the path tells the two apart when one fails.
    const Endpoint<void, GameMenuLanguagesResponseDto> GetLanguages{
        this, "/gameMenu/languages", "Error loading selected language.", {.verb = HttpClient::Get}};

    // Level, intro and city.
    const Endpoint<GetGameMenuLevelsDto, GameMenuLevelsResponseDto> GetLevels{this, "/gameMenu/levels",
                                                                              "Error loading available levels."};
    const Endpoint<GetGameMenuIntroLevelDto, GameMenuIntroLevelResponseDto> GetIntroLevel{this, "/gameMenu/introLevel",
                                                                                          "Error loading intro level."};
    const Endpoint<StartIntroDto, StartIntroResponseDto> StartIntro{this, "/intro/start", "Error starting intro."};
    const Endpoint<CancelIntroDto, CancelIntroResponseDto> CancelIntro{this, "/intro/cancel",
                                                                       "Error cancelling intro."};
    const Endpoint<FinishIntroDto, FinishIntroResponseDto> FinishIntro{this, "/intro/finish", "Error finishing intro."};
    // Is retried like any other endpoint although it changes state. After a failure, `WasRefused`
    // is true for 503, but false for 0 or for a 200 whose body could not be read, and in those two
    // cases the level may be unlocked all the same.
    const Endpoint<UnlockLevelDto, UnlockLevelResponseDto> UnlockLevel{this, "/gameMenu/unlockLevel",
                                                                       "Error unlocking level."};
    const Endpoint<GetGameMenuCitiesDto, GameMenuCitiesResponseDto> GetCities{this, "/gameMenu/cities",
                                                                              "Error loading available cities."};
    // The record must be qualified: it has the same name as this member, and inside the class the
    // plain name would mean the endpoint.
    const Endpoint<VelquorShared::GetCityIntroState, GetCityIntroStateResponseDto> GetCityIntroState{
        this, "/gameMenu/getCityIntroState", "Error loading city intro state."};
    // Qualified for the same reason as the endpoint above. A failure has no text, so the caller
    // decides what happens when the active intro is unknown.
    const Endpoint<VelquorShared::GetActiveIntro, GetActiveIntroResponseDto> GetActiveIntro{
        this, "/gameMenu/getActiveIntro", NO_MESSAGE};

    // City home and difficulty.
    const Endpoint<GetGameMenuCityHomeOverviewDto, GameMenuCityHomeOverviewResponseDto> GetCityHomeOverview{
        this, "/gameMenu/cityHomeOverview", "Error loading city home."};
    const Endpoint<GetGameMenuCityHomeProfileStatsDto, GameMenuCityHomeProfileStatsResponseDto> GetCityHomeProfileStats{
        this, "/gameMenu/cityHomeProfileStats", "Error loading profile stats."};
    // Uses the same failure text as `GetCityHomeProfileStats`, but has its own path and reply, so
    // the two results cannot be swapped.
    const Endpoint<GetGameMenuCityHomeProfileStatisticsForTimeDto, GameMenuCityHomeProfileStatisticsForTimeResponseDto>
        GetCityHomeProfileStatisticsForTime{this, "/gameMenu/cityHomeProfileStatisticsForTime",
                                            "Error loading profile stats."};
    const Endpoint<GetGameMenuRelationshipsDto, GameMenuCityHomeRelationshipsResponse> GetCityHomeRelationships{
        this, "/gameMenu/cityHomeRelationships", "Error loading relationships."};
    const Endpoint<GetGameMenuCityHomeLeagueDto, GameMenuCityHomeLeagueResponseDto> GetCityHomeLeague{
        this, "/gameMenu/cityHomeLeague", "Error loading league."};
    const Endpoint<GetCurrentDifficultyLevelDto, DifficultyLevelResponseDto> GetCurrentDifficultyLevel{
        this, "/gameMenu/currentDifficultyLevel", "Error loading difficulty settings."};
    // Replies with the same record as `GetCurrentDifficultyLevel`, so the screen can be filled
    // from either one by the same code. The path says `select` where the member says `Set`; it is
    // the path that the backend knows.
    const Endpoint<SetDifficultyLevelDto, DifficultyLevelResponseDto> SetDifficultyLevel{
        this, "/gameMenu/selectDifficultyLevel", "Error selecting difficulty."};
    // Has a reply type of its own, so code that handles the two difficulty endpoints above does
    // not fit its result.
    const Endpoint<UpdateDifficultySettingDto, UpdateDifficultySettingResponseDto> UpdateDifficultySetting{
        this, "/gameMenu/updateDifficultySetting", "Error customizing difficulty option."};

    // Session.
    const Endpoint<StartSessionV2Dto, StartSessionV2ResponseDto> StartSession{
        this,
        "/session/start",
        "Error starting session.",
        {.exemptCodes = {ErrorDetailsDto::ERROR_USER_TEMPORARILY_SUSPENDED}}};
    // Exempts the suspension code, as `StartSession` and `SpeakInConversation` do. Callers of
    // these three should test `HasErrorCode` for it before treating a failure as an ordinary one.
    // An endpoint that can also meet a suspension needs the same entry.
    const Endpoint<ContinueSessionDto, ContinueSessionResponseDto> ContinueSession{
        this,
        "/session/continue",
        "Error continuing session.",
        {.exemptCodes = {ErrorDetailsDto::ERROR_USER_TEMPORARILY_SUSPENDED}}};
    const Endpoint<DiscardSessionDto, DiscardSessionResponseDto> DiscardSession{this, "/session/discard",
                                                                                "Error discarding session."};
    const Endpoint<DrawCharactersDto, DrawCharactersResponseDto> DrawCharacters{this, "/session/drawCharacters",
                                                                                "Error drawing characters."};
    const Endpoint<DrawMissionsDto, DrawMissionsResponseDto> DrawMissions{this, "/session/drawMissions",
                                                                          "Error drawing missions."};
    // The text speaks of loading a summary, but the path is `/session/finish`: do not use it as a
    // plain read of a session that should go on.
    const Endpoint<FinishSessionDto, FinishSessionResponseDto> FinishSession{this, "/session/finish",
                                                                             "Error loading session summary."};
    const Endpoint<GetSessionRelationshipChangeDto, GetSessionRelationshipChangeResponseDto>
        GetSessionRelationshipChange{this, "/session/getSessionRelationshipChange",
                                     "Error loading session relationship change."};
    const Endpoint<GetSessionCoachMessageDto, GetSessionCoachMessageResponseDto> GetSessionCoachMessage{
        this, "/session/getCoachMessage", "Error loading session coach message."};

    // Conversation.
    const Endpoint<StartConversationV2Dto, StartConversationResponseV2Dto> StartConversation{
        this, "/conversation/start", "Error starting conversation."};
    const Endpoint<ContinueConversationDto, ContinueConversationResponseDto> ContinueConversation{
        this, "/conversation/continue", "Error continuing conversation."};
    // Its suspension code is exempt because a learner can be suspended in the middle of a
    // conversation, not only when a session starts or continues.
    const Endpoint<SpeakInConversationV2Dto, SpeakInConversationResponseV2Dto> SpeakInConversation{
        this,
        "/conversation/speak",
        "Error during response in conversation.",
        {.exemptCodes = {ErrorDetailsDto::ERROR_USER_TEMPORARILY_SUSPENDED}}};
    const Endpoint<WaitInConversationDto, WaitInConversationResponseDto> WaitInConversation{
        this, "/conversation/wait", "Error during waiting in conversation."};
    // Asks the backend for a retry within the conversation and has nothing to do with the
    // automatic retries. Being an endpoint, it is itself retried when it fails to get through.
    const Endpoint<RetryInConversationDto, RetryInConversationResponseDto> RetryInConversation{
        this, "/conversation/retry", "Error requesting a retry in conversation."};
    const Endpoint<RequestGoodbyeInConversationDto, RequestGoodbyeInConversationResponseDto>
        RequestGoodbyeInConversation{this, "/conversation/requestGoodbye",
                                     "Error during requesting goodbye in conversation."};
    // The records are V2 while the path has no version. Record names and paths are versioned
    // separately, so changing one does not call for changing the other.
    const Endpoint<SuggestForConversationV2Dto, SuggestForConversationResponseV2Dto> SuggestionsForConversation{
        this, "/conversation/suggest", "Error loading suggestion."};
    const Endpoint<GetCustomSuggestionDto, GetCustomSuggestionResponseDto> GetCustomSuggestionForConversation{
        this, "/conversation/getCustomSuggestion", "Error loading custom suggestion."};
    const Endpoint<SpeechNotRecognizedDto, SpeechNotRecognizedResponseDto> ReactToSpeechNotRecognized{
        this, "/conversation/reactToSpeechNotRecognized", "Error reacting to speech not recognized."};
    const Endpoint<GetSpeechAnalysisDto, GetSpeechAnalysisResponseDto> GetSpeechAnalysis{
        this, "/conversation/getSpeechAnalysis", "Error retrieving speech analysis."};

    // Speech.
    const Endpoint<TextToSpeechDto, TextToSpeechResponse> TextToSpeech{this, "/text-to-speech/v2/with-timestamps",
                                                                       "Error during text to speech in conversation."};

    // Vocabulary, translation and word-explorer.
    const Endpoint<ListenToVocabularyDto, ListenToVocabularyResponseDto> ListenToVocabulary{
        this, "/conversation/listenToVocabulary", NO_MESSAGE};
    // This and the two endpoints below reply with the same record, so one piece of code can show
    // all three translations. They differ in what the request names: free text, a conversation
    // message or a suggestion.
    const Endpoint<TranslateTextDto, TranslateTextResponseDto> Translate{this, "/translation/translate",
                                                                         "Error translating text."};
    const Endpoint<TranslateConversationMessageDto, TranslateTextResponseDto> TranslateConversationMessage{
        this, "/translation/translateConversationMessage", "Error translating message text."};
    const Endpoint<TranslateConversationSuggestionDto, TranslateTextResponseDto> TranslateConversationSuggestion{
        this, "/translation/translateConversationSuggestion", "Error translating suggestion text."};
    const Endpoint<ExploreWordDto, ExploreWordResponseDto> ExploreWord{this, "/wordExplorer/exploreWord",
                                                                       "Error finding information on word."};
    const Endpoint<ExplorePhraseDto, ExplorePhraseResponseDto> ExplorePhrase{this, "/wordExplorer/explorePhrase",
                                                                             "Error finding information on phrase."};
    const Endpoint<TranslateWordDto, TranslateWordResponseDto> TranslateWord{this, "/wordExplorer/translateWord",
                                                                             "Error translating word."};
    const Endpoint<TranslatePhraseDto, TranslatePhraseResponseDto> TranslatePhrase{
        this, "/wordExplorer/translatePhrase", "Error translating phrase."};
    const Endpoint<GetAssistantVoiceDto, GetAssistantVoiceResponseDto> GetAssistantVoice{
        this, "/gameMenu/getAssistantVoice", "Error loading assistant voice."};

    // Session feedback and coach.
    const Endpoint<RespondToRankChangeDto, RespondToRankChangeResponseDto> RespondToRankChange{
        this, "/session/respondToRankChange", "Error responding to rank change."};
    // Here the path carries the V2 and so does the request, but the reply does not. The path is
    // what the backend receives, so renaming a type must leave it as it is.
    const Endpoint<GetCoachInputFeedbackV2Dto, GetCoachInputFeedbackResponseDto> GetCoachInputFeedback{
        this, "/conversation/getCoachInputFeedbackV2", "Error getting coach input feedback."};
    // `Silent` and without a text, so the learner is not troubled by a failure. The type is also
    // recorded with a retry, where a filter can leave it out.
    const Endpoint<ReactToSpeakDto, ReactToSpeakResponseDto> ReactToSpeak{
        this, "/conversation/reactToSpeak", NO_MESSAGE, {.type = NetworkCallType::Silent}};
    const Endpoint<ExitConversationDto, ExitConversationResponseDto> ExitConversation{
        this, "/conversation/exit", NO_MESSAGE, {.type = NetworkCallType::Silent}};
    const Endpoint<GetSessionTranscriptDto, GetSessionTranscriptResponseDto> GetSessionTranscript{
        this, "/session/transcript", "Error loading session transcript"};
    const Endpoint<GetGameMenuCityHomeSessionHistoryDto, GameMenuCityHomeSessionHistoryResponseDto> GetSessionHistory{
        this, "/gameMenu/cityHomeSessionHistory", "Error loading session history"};

    // Notification and admin message.
    const Endpoint<GetNotificationCharacterMessageDto, NotificationCharacterMessageGameDto>
        GetNotificationCharacterMessage{this, "/notification/getCharacterMessage", "Error getting character message."};
    // The reply is a bare `bool`, and `Body` is value-initialized to false in a failure. False
    // alone therefore does not tell a backend's no from a call that failed, so check `HasError`
    // first.
    const Endpoint<MarkNotificationCharacterMessageAsReadDto, bool> MarkNotificationCharacterMessageAsRead{
        this, "/notification/markAsRead", NO_MESSAGE, {.type = NetworkCallType::Silent}};
    const Endpoint<GetAdminMessageDto, GetAdminMessageResponseDto> GetAdminMessage{this, "/gameMenu/getAdminMessage",
                                                                                   "Error loading admin message."};
    // Unlike the notification counterpart above, this has the default type and a text, so the
    // learner is told when it fails for good.
    const Endpoint<MarkAdminMessageAsReadDto, MarkAdminMessageAsReadResponseDto> MarkAdminMessageAsRead{
        this, "/gameMenu/markAdminMessageAsRead", "Error marking admin message as read."};

    // Account, picture, social and streak.
    const Endpoint<GetMonthlyStreaksRequestDto, MonthlyStreaksResponseDto> GetMonthlyStreaks{
        this, "/gameMenu/streaksInMonth", "Error loading streak details"};
    const Endpoint<GetStreakDetailsDto, StreakDetailsResponseDto> GetStreakDetails{this, "/gameMenu/streakDetails",
                                                                                   "Error loading streak details"};
    // `HasError` does not prove that the account still exists. When the reply is lost, the code is
    // 0 and the backend may already have deleted it.
    const Endpoint<DeleteAccountDto, DeleteAccountResponseDto> DeleteAccount{this, "/gameMenu/deleteAccount",
                                                                             "Error deleting account"};
    const Endpoint<InviteFriendsDto, InviteFriendsResponseDto> GetFriendInvite{this, "/gameMenu/friendInvite",
                                                                               "Error loading friend invite"};
    const Endpoint<GetDefaultProfilePicturesDto, GetDefaultProfilePicturesResponseDto> GetDefaultProfilePictures{
        this, "/gameMenu/getDefaultProfilePictures", "Error loading default profile pictures"};
    const Endpoint<ChooseDefaultProfilePictureDto, ChooseDefaultProfilePictureResponseDto> ChooseDefaultProfilePicture{
        this, "/gameMenu/chooseDefaultProfilePicture", "Error choosing default profile pictures"};
    // The records speak of a league division, the member and path of a city league participation.
    // Search for both names when changing this call.
    const Endpoint<MarkLeagueDivisionAsReviewedDto, MarkLeagueDivisionAsReviewedResponseDto>
        MarkCityLeagueParticipationAsReviewed{this, "/gameMenu/markCityLeagueParticipationAsReviewed",
                                              "Error marking city league participation as reviewed"};
    const Endpoint<GetProfileDetailsDto, GetProfileDetailsResponseDto> GetProfileDetails{
        this, "/gameMenu/getProfileDetails", "Error loading profile details"};
    const Endpoint<FollowProfileDto, FollowProfileResponseDto> FollowProfile{this, "/gameMenu/followProfile",
                                                                             "Error following profile"};
    const Endpoint<UnfollowProfileDto, UnfollowProfileResponseDto> UnfollowProfile{this, "/gameMenu/unfollowProfile",
                                                                                   "Error unfollowing profile"};

    // Feedback request, ping and performance.
    const Endpoint<PingOnlineDto, PingOnlineResponseDto> PingOnline{this, "/gameMenu/pingOnline", NO_MESSAGE};
    const Endpoint<CheckForFeedbackRequestDto, CheckForFeedbackRequestResponseDto> CheckForFeedbackRequest{
        this, "/gameMenu/checkForFeedbackRequest", NO_MESSAGE};
    // Without a text, a lost answer goes unnoticed unless the caller looks at the response.
    const Endpoint<RespondToFeedbackRequestDto, RespondToFeedbackRequestResponseDto> RespondToFeedbackRequest{
        this, "/gameMenu/respondToFeedbackRequest", NO_MESSAGE};
    const Endpoint<SendAppFeedbackDto, SendAppFeedbackResponseDto> SendAppFeedback{this, "/gameMenu/sendAppFeedback",
                                                                                   "Error sending app feedback"};
    const Endpoint<SendPerformanceStatsDto, SendPerformanceStatsResponseDto> SendPerformanceStats{
        this, "/session/sendPerformanceStats", NO_MESSAGE};

    // Bookmark.
    const Endpoint<BookmarkWordDto, BookmarkWordResponseDto> BookmarkWord{this, "/bookmark/bookmarkWord",
                                                                          "Error creating bookmark for word."};
    const Endpoint<BookmarkPhraseDto, BookmarkPhraseResponseDto> BookmarkPhrase{this, "/bookmark/bookmarkPhrase",
                                                                                "Error creating bookmark for phrase."};
    const Endpoint<ArchiveBookmarkDto, ArchiveBookmarkResponseDto> ArchiveBookmark{this, "/bookmark/archive",
                                                                                   "Error archiving bookmark."};
    const Endpoint<GetBookmarkListDto, GetBookmarkListResponseDto> GetBookmarkList{this, "/bookmark/getList",
                                                                                   "Error retrieving bookmark list."};
    const Endpoint<ExportBookmarksAsTextDto, ExportBookmarksAsTextResponseDto> ExportBookmarksAsText{
        this, "/bookmark/exportAsText", "Error exporting bookmark list as text."};
    // Supplies the suggestions that `BookmarkSuggestion` accepts and `DismissBookmarkSuggestion`
    // turns down.
    const Endpoint<DrawBookmarkSuggestionsDto, DrawBookmarkSuggestionsResponseDto> DrawBookmarkSuggestions{
        this, "/bookmark/drawSuggestions", "Error loading bookmark suggestions."};
    const Endpoint<BookmarkBookmarkSuggestionDto, BookmarkBookmarkSuggestionResponseDto> BookmarkSuggestion{
        this, "/bookmark/bookmarkSuggestion", "Error bookmarking suggestion."};
    const Endpoint<DismissBookmarkSuggestionDto, DismissBookmarkSuggestionResponseDto> DismissBookmarkSuggestion{
        this, "/bookmark/dismissSuggestion", "Error dismissing bookmark suggestion."};

    // Endpoints that take more than a record.
    NetworkCall<SpeechToTextResponseDto> SpeechToText(const SpeechToTextDto& request,
                                                      std::span<const uint8_t> audioBytes);
    /// Packets reach the callback while `listener` lasts. After a retry they begin again with the first.
    NetworkCall<std::vector<TextToSpeechResponse>> TextToSpeechStreamed(
        const TextToSpeechDto& request, const Lifetime& listener,
        DownloadHandlerStreamedAudioJson::Callback onStreamedJsonReceived);
    // The failure text comes with each call, which a fixed endpoint cannot offer, so this is a
    // method. It is taken by value and can be moved into the call.
    NetworkCall<SendSessionFeedbackResponseDto> SendSessionFeedback(const SendSessionFeedbackDto& request,
                                                                    std::string displayError);
    // Takes no file name or content type, yet `Payload::WithFile` sends the record without its
    // file when either is empty. The method therefore has to supply both itself.
    NetworkCall<UploadCharacterProfilePictureResponseDto> UploadCharacterProfilePicture(
        const UploadCharacterProfilePictureDto& request, std::span<const uint8_t> imageBytes);
    // The span does not own the image, so the bytes must stay valid until they have been copied
    // into the payload. By the rule in `Payload::WithFile`, an empty image, name or content type
    // does not stop the request: the record then goes as JSON without a picture, so check these
    // before calling.
    NetworkCall<UploadProfilePictureResponseDto> UploadProfilePicture(const UploadProfilePictureDto& request,
                                                                      std::span<const uint8_t> imageBytes,
                                                                      std::string fileContentType,
                                                                      std::string fileName);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    // One id can be in both collections at once. A finished call has to leave both, because an
    // entry left in the map alone would still make `HasRetryingNetworkCalls` true.
    void Forget(const std::string& id);

    Ref<BuildConfig> buildConfig;

    NetworkEnvironment _environment = NetworkEnvironment::Local;
    // A set, so an id reported twice is still one entry, and removing it once is enough.
    std::set<std::string> _activeNetworkCalls;
    // Keyed by the call's id, so a call on its third retry still takes up one entry, not three.
    std::map<std::string, RetryingNetworkCall> _retryingNetworkCalls;
    // Several calls may find the same token expired at about the same time. Even on one thread,
    // they interleave wherever a coroutine suspends, so a renewal that awaits the backend needs
    // this lock to keep a second one from starting beside it.
    Semaphore _accessTokenRefreshLock;
    // Keeps the outcome of a renewal for the calls that waited on the lock, which go on only after
    // it has ended. It starts as false, so no success is reported before a renewal has achieved
    // one.
    bool _accessTokenSuccessfullyRefreshed = false;
};

}  // namespace Velquor
