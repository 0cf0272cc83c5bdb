#include "drive/Faults.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "backend/NetworkManager.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/core/Strings.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/Selectable.h"
#include "services/localization/Localizor.h"
#include "support/Hand.h"
#include "support/ScreenTarget.h"
#include "ui/common/popups/ErrorUI.h"
#include "ui/common/popups/NetworkRetryUI.h"

namespace Velquor {
namespace {

using Fault = ServerTap::Fault;

struct Kind {
    std::string_view name;
    Fault fault;
};

constexpr Kind KINDS[] = {
    {"500", Fault::ServerError},  {"400", Fault::Refusal}, {"drop", Fault::Drop}, {"truncate", Fault::Truncation},
    {"shape", Fault::WrongShape}, {"delay", Fault::Delay}, {"hang", Fault::Hang},
};

struct FailureMessage {
    std::string_view path;
    std::string_view message;
    /// A streamed reply skips a record that it cannot read, and goes on.
    bool isStreamed = false;
    /// In place of the message, the key of a text of the sign-in's table, told in the interface's language.
    std::string_view signInKey = {};
    /// What a refusal that gives its reason begins with, when that is not the message: the reason follows.
    std::string_view refusal = {};
    /// A request that times out is sent again, and the learner is told only when no attempt is left.
    bool isTimeOutRetried = false;
};

/// What the learner is told when the call of that path fails for good: the failure message of its endpoint. A path
/// that is not here either tells nothing or is no call of the backend's own; one that is here twice tells either,
/// as its caller chooses.
constexpr FailureMessage FAILURE_MESSAGES[] = {
    // Signing in.
    {"/auth/anonymous/register", "Error while registering you with our servers."},
    {"/auth/anonymous/login", "Error while logging you in with our servers."},
    {"/auth/refreshAccessToken", "Error while logging you in with our servers."},
    {.path = "/auth/google/register", .signInKey = "sign_up.failed", .refusal = "Register failed: "},
    {.path = "/auth/google/login", .signInKey = "login.failed", .refusal = "Login failed: "},
    {.path = "/auth/apple/register", .signInKey = "sign_up.failed", .refusal = "Register failed: "},
    {.path = "/auth/apple/login", .signInKey = "login.failed", .refusal = "Login failed: "},
    // Profile and language. Nothing gets the profile, so its path is the update's.
    {"/gameMenu/profile", "Error while updating your profile."},
    {"/gameMenu/initialLanguageSkill", "Error while setting your initial language skill."},
    {"/gameMenu/getProfileInterests", "Error while loading interests."},
    {"/gameMenu/setProfileInterests", "Error while setting your interests."},
    {"/gameMenu/setLanguageMotivation", "Error while setting your motivation."},
    {"/gameMenu/setLanguageAmbition", "Error while setting your ambition."},
    {"/session/drawIdealFirstCharacter", "Error drawing your ideal first character."},
    {"/gameMenu/language", "Error loading selected language."},
    {"/gameMenu/languages", "Error loading selected language."},
    // Level, intro and city.
    {"/gameMenu/levels", "Error loading available levels."},
    {"/gameMenu/introLevel", "Error loading intro level."},
    {"/intro/start", "Error starting intro."},
    {"/intro/cancel", "Error cancelling intro."},
    {"/intro/finish", "Error finishing intro."},
    {"/gameMenu/unlockLevel", "Error unlocking level."},
    {"/gameMenu/cities", "Error loading available cities."},
    {"/gameMenu/getCityIntroState", "Error loading city intro state."},
    // City home and difficulty.
    {"/gameMenu/cityHomeOverview", "Error loading city home."},
    {"/gameMenu/cityHomeProfileStats", "Error loading profile stats."},
    {"/gameMenu/cityHomeProfileStatisticsForTime", "Error loading profile stats."},
    {"/gameMenu/cityHomeRelationships", "Error loading relationships."},
    {"/gameMenu/cityHomeLeague", "Error loading league."},
    {"/gameMenu/currentDifficultyLevel", "Error loading difficulty settings."},
    {"/gameMenu/selectDifficultyLevel", "Error selecting difficulty."},
    {"/gameMenu/updateDifficultySetting", "Error customizing difficulty option."},
    // Session.
    {"/session/start", "Error starting session."},
    {"/session/continue", "Error continuing session."},
    {"/session/discard", "Error discarding session."},
    {"/session/drawCharacters", "Error drawing characters."},
    {"/session/drawMissions", "Error drawing missions."},
    {"/session/finish", "Error loading session summary."},
    {"/session/getSessionRelationshipChange", "Error loading session relationship change."},
    {"/session/getCoachMessage", "Error loading session coach message."},
    {"/sessionFeedback/send", "Error sending rating"},
    {"/sessionFeedback/send", "Error sending feedback."},
    // Conversation and speech.
    {"/conversation/start", "Error starting conversation."},
    {"/conversation/continue", "Error continuing conversation."},
    {"/conversation/speak", "Error during response in conversation."},
    {"/conversation/wait", "Error during waiting in conversation."},
    {"/conversation/retry", "Error requesting a retry in conversation."},
    {"/conversation/requestGoodbye", "Error during requesting goodbye in conversation."},
    {"/conversation/suggest", "Error loading suggestion."},
    {"/conversation/getCustomSuggestion", "Error loading custom suggestion."},
    {"/conversation/reactToSpeechNotRecognized", "Error reacting to speech not recognized."},
    {"/conversation/getSpeechAnalysis", "Error retrieving speech analysis."},
    {"/conversation/speechToText", "Error during speech to text in conversation."},
    {"/text-to-speech/v2/with-timestamps", "Error during text to speech in conversation."},
    {"/text-to-speech/v2/stream/with-timestamps", "Error during text to speech in conversation.", true},
    // The guide's voice, from the cloud speech service: a reply that is no sound, or a refusal.
    {.path = "/speech/synthesis", .message = "There was an error during voice synthesis.", .isTimeOutRetried = true},
    {.path = "/speech/synthesis",
     .message = "There was an unexpected error during voice synthesis.",
     .isTimeOutRetried = true},
    // Translation, word explorer and feedback on the learner's words.
    {"/translation/translate", "Error translating text."},
    {"/translation/translateConversationMessage", "Error translating message text."},
    {"/translation/translateConversationSuggestion", "Error translating suggestion text."},
    {"/wordExplorer/exploreWord", "Error finding information on word."},
    {"/wordExplorer/explorePhrase", "Error finding information on phrase."},
    {"/wordExplorer/translateWord", "Error translating word."},
    {"/wordExplorer/translatePhrase", "Error translating phrase."},
    {"/gameMenu/getAssistantVoice", "Error loading assistant voice."},
    {"/session/respondToRankChange", "Error responding to rank change."},
    {"/conversation/getCoachInputFeedbackV2", "Error getting coach input feedback."},
    {"/session/transcript", "Error loading session transcript"},
    {"/gameMenu/cityHomeSessionHistory", "Error loading session history"},
    // Messages to the learner.
    {"/notification/getCharacterMessage", "Error getting character message."},
    {"/gameMenu/getAdminMessage", "Error loading admin message."},
    {"/gameMenu/markAdminMessageAsRead", "Error marking admin message as read."},
    // Account, picture, social and streak.
    {"/gameMenu/streaksInMonth", "Error loading streak details"},
    {"/gameMenu/streakDetails", "Error loading streak details"},
    {"/gameMenu/deleteAccount", "Error deleting account"},
    {"/gameMenu/friendInvite", "Error loading friend invite"},
    {"/gameMenu/uploadProfilePicture", "Error uploading profile picture"},
    {"/gameMenu/getDefaultProfilePictures", "Error loading default profile pictures"},
    {"/gameMenu/chooseDefaultProfilePicture", "Error choosing default profile pictures"},
    {"/gameMenu/markCityLeagueParticipationAsReviewed", "Error marking city league participation as reviewed"},
    {"/gameMenu/getProfileDetails", "Error loading profile details"},
    {"/gameMenu/followProfile", "Error following profile"},
    {"/gameMenu/unfollowProfile", "Error unfollowing profile"},
    {"/gameMenu/sendAppFeedback", "Error sending app feedback"},
    // Saved words.
    {"/bookmark/bookmarkWord", "Error creating bookmark for word."},
    {"/bookmark/bookmarkPhrase", "Error creating bookmark for phrase."},
    {"/bookmark/archive", "Error archiving bookmark."},
    {"/bookmark/getList", "Error retrieving bookmark list."},
    {"/bookmark/exportAsText", "Error exporting bookmark list as text."},
    {"/bookmark/drawSuggestions", "Error loading bookmark suggestions."},
    {"/bookmark/bookmarkSuggestion", "Error bookmarking suggestion."},
    {"/bookmark/dismissSuggestion", "Error dismissing bookmark suggestion."},
};

/// The calls that change what the app holds of the learner's profile: its name, settings, language and picture.
constexpr std::string_view PROFILE_CHANGES[] = {"/gameMenu/profile", "/gameMenu/setProfileInterests",
                                                "/gameMenu/uploadProfilePicture",
                                                "/gameMenu/chooseDefaultProfilePicture"};

/// The call that ends the account. When the server carried it out but its reply went missing, the app learns only at
/// its next call that the account is gone, and then signs out: the start after the fault compares the account.
constexpr std::string_view ACCOUNT_DELETION = "/gameMenu/deleteAccount";

/// A frame that takes longer than this while a reply is late means that the frame loop waits for it: far more than a
/// busy machine delays a frame, far less than the delay.
constexpr double LONGEST_FRAME_SECONDS = 2;
/// Enough for the four retries of a call and the notice after them, or for a request that waits until it times out.
constexpr double SETTLING_SECONDS = 90;
constexpr double NOTICE_SECONDS = 1;
constexpr double RESTART_SECONDS = 30;
/// How long after its failure has been told the app may take to offer the learner a way on, and how long that must
/// then stay, so that a screen on its way to a loading screen does not count.
constexpr double USABLE_SECONDS = 10;
constexpr double STEADY_SECONDS = 0.5;
/// How many of the texts on an unusable screen its problem names.
constexpr size_t TEXTS_NAMED = 6;

FaultWatcher* watching = nullptr;
const FrameHook WATCH(FramePhase::Draw, [] {
    if (watching) watching->Frame();
});

bool IsLate(Fault fault) {
    return fault == Fault::Delay || fault == Fault::Hang;
}

/// What the learner must be told after the fault: an error that is one of these texts, or that begins with it.
struct Expectation {
    std::vector<std::string> texts;
    bool isBeginning = false;

    bool IsMetBy(const std::string& error) const {
        return std::ranges::any_of(
            texts, [&](const std::string& text) { return isBeginning ? error.starts_with(text) : error == text; });
    }
    std::string ToString() const {
        const std::string ending = isBeginning ? "...\"" : "\"";
        return '"' + Strings::Join(texts, ending + " or \"") + ending;
    }
};

/// What the learner must be told after the fault, if anything. A request that times out fails for good, unless its
/// endpoint tries it again.
std::optional<Expectation> ExpectedMessage(std::string_view path, Fault fault) {
    const auto found = std::ranges::find(FAILURE_MESSAGES, path, &FailureMessage::path);
    if (found == std::end(FAILURE_MESSAGES) || fault == Fault::Delay) return std::nullopt;
    const bool isUnreadable = fault == Fault::Truncation || fault == Fault::WrongShape;
    if (isUnreadable && found->isStreamed) return std::nullopt;
    if (fault == Fault::Hang && found->isTimeOutRetried) return std::nullopt;
    if (fault == Fault::Refusal && !found->refusal.empty()) return Expectation{{std::string(found->refusal)}, true};
    if (!found->signInKey.empty()) return Expectation{{Localizor::Text("Authentication", found->signInKey)}};
    Expectation expectation;
    for (const FailureMessage& row : FAILURE_MESSAGES) {
        if (row.path == path) expectation.texts.emplace_back(row.message);
    }
    return expectation;
}

/// The controls that a tap would reach now and that would take it: an interactable control, or anything else that
/// listens for clicks, such as a popup's background. The error banner and the retry notice come and go by themselves,
/// so they are no way on.
std::vector<std::string> ReactingControls() {
    std::vector<std::string> controls;
    for (const ScreenTarget::Match& match : ScreenTarget::All()) {
        const Object& object = *match.object;
        const Ref<Selectable> selectable = object.Find<Selectable>();
        if (selectable ? !selectable->CanInteract() : !object.Find<ClickListener>()) continue;
        if (object.FindInParents<ErrorUI>() || object.FindInParents<NetworkRetryUI>()) continue;
        if (Hand::ReachNow(ScreenTarget(match.object))) controls.push_back(object.Path());
    }
    return controls;
}

/// The retry notice is up: the app tells the learner that it is trying again by itself, which is a way on too.
bool IsRetryNoticeShown() {
    return std::ranges::any_of(ScreenTarget::All(), [](const ScreenTarget::Match& match) {
        return match.object->Find<TextField>() && match.object->FindInParents<NetworkRetryUI>();
    });
}

bool IsNetworkQuiet() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->NetworkManager) return true;
    return !game->NetworkManager->HasActiveNetworkCalls() && !game->NetworkManager->HasRetryingNetworkCalls();
}

/// A line that tells where the journey stands: one that waits for a game state, or for something on the screen in
/// the game state of the lines before it.
struct Checkpoint {
    size_t line = 0;
    /// Empty before the journey's first game state.
    std::string state;
    std::optional<ScreenTarget> target;

    bool Holds() const {
        if (!state.empty() && state != CurrentStateName()) return false;
        return !target || target->IsVisible();
    }
};

std::vector<Checkpoint> Checkpoints(std::span<const ScriptLine> lines) {
    std::vector<Checkpoint> checkpoints;
    std::string state;
    for (size_t index = 0; index < lines.size(); ++index) {
        const ScriptLine& line = lines[index];
        if (line.command == "state") {
            state = line.arguments.at(0).text;
            checkpoints.push_back({index, state, {}});
        }
        if (line.command == "wait") {
            checkpoints.push_back({index, state, TargetOf(line)});
        }
    }
    return checkpoints;
}

}  // namespace

std::optional<ScreenTarget> TargetOf(const ScriptLine& line) {
    const bool isAwaited = line.command == "wait" || (line.command == "tap" && line.arguments.size() == 1);
    if (!isAwaited) return std::nullopt;
    const ScriptWord& word = line.arguments.at(0);
    return word.quoted ? ScreenTarget::Text(word.text) : ScreenTarget(word.text);
}

bool HasCheckpointUpTo(std::span<const ScriptLine> lines, size_t stop) {
    const std::vector<Checkpoint> checkpoints = Checkpoints(lines);
    return !checkpoints.empty() && checkpoints.front().line <= stop;
}

FaultPlan FaultPlan::Parse(std::string_view text) {
    if (text == "count") return {};
    const size_t at = text.find('@');
    const auto kind = std::ranges::find(KINDS, text.substr(0, at), &Kind::name);
    const std::optional<int> number =
        at == std::string_view::npos ? std::nullopt : Strings::ParseInt(text.substr(at + 1));
    if (kind == std::end(KINDS) || !number || *number < 1) {
        throw std::runtime_error(fmt::format("expected a fault such as 500@3, of the kinds {}, or count", KindNames()));
    }
    return {kind->fault, *number};
}

std::string FaultPlan::KindNames() {
    std::vector<std::string> names;
    for (const Kind& kind : KINDS) names.emplace_back(kind.name);
    return Strings::Join(names, ", ");
}

std::string FaultPlan::KindName() const {
    return std::string(std::ranges::find(KINDS, fault, &Kind::fault)->name);
}

bool FaultPlan::IsRefused() const {
    return fault == Fault::ServerError || fault == Fault::Refusal;
}

bool MayMissWhatTheFaultUndid(FaultPlan plan, const ScriptLine& line) {
    const bool isAboutAText = (line.command == "wait" || line.command == "tap" || line.command == "gone") &&
                              !line.arguments.empty() && line.arguments.front().quoted;
    return plan.callNumber > 0 && plan.IsRefused() && isAboutAText;
}

FaultWatcher::FaultWatcher(Driver& driver, FaultPlan plan, FaultLog& log) : _driver(driver), _plan(plan), _log(log) {
    watching = this;
    driver.isOutsideWorkLate = [&log] { return log.isHeld.load(); };
    Listen(ErrorManager::OnNewError, [this](const ErrorManager::ErrorWrapper& error) {
        if (_log.isStruck) _errors.push_back(error.Message);
    });
}

FaultWatcher::~FaultWatcher() {
    watching = nullptr;
    _driver.isOutsideWorkLate = nullptr;
    EndLifetime();
}

void FaultWatcher::Frame() {
    const double now = Clock::RealTime();
    if (_log.isHeld && _lastFrameTime > 0) {
        _longestHeldFrame = std::max(_longestHeldFrame, now - _lastFrameTime);
        ++_heldFrames;
    }
    _lastFrameTime = _log.isHeld ? now : 0;

    if (_errors.size() == _seenErrors.size()) return;
    const std::vector<std::string> texts = ScreenTarget::VisibleTexts();
    for (const std::string& error : _errors) {
        const auto shows = [&](const std::string& text) { return Strings::Contains(text, error); };
        if (std::ranges::any_of(texts, shows)) _seenErrors.insert(error);
    }
}

void FaultWatcher::Stopped(size_t index) {
    _log.stopLine = static_cast<int>(index);
    Ended();
}

void FaultWatcher::Ended() {
    Settle();
    if (_log.isStruck) AwaitUsableScreen();
}

void FaultWatcher::AwaitUsableScreen() {
    bool wasUsable = false;
    for (double waited = 0; waited <= USABLE_SECONDS; waited += STEADY_SECONDS) {
        const bool isUsable = !ReactingControls().empty() || IsRetryNoticeShown();
        if (isUsable && wasUsable) return;
        wasUsable = isUsable;
        _driver.RunFor(STEADY_SECONDS);
    }
    std::vector<std::string> texts = ScreenTarget::VisibleTexts();
    if (texts.size() > TEXTS_NAMED) texts.resize(TEXTS_NAMED);
    for (std::string& text : texts) text = '"' + text + '"';
    _unusable = fmt::format(
        "the fault left no way on: {:.0f} s after its failure was told, no control on the screen "
        "reacts and the app is not trying again, in {} (the screen says {})",
        USABLE_SECONDS, CurrentStateName(), texts.empty() ? "nothing" : Strings::Join(texts, ", "));
}

void FaultWatcher::Settle() {
    _driver.RunUntil(IsNetworkQuiet, SETTLING_SECONDS);
    // The banner shows one error at a time, each for a while: every error waiting gets its turn.
    const auto isUnseen = [this](const std::string& error) { return !_seenErrors.contains(error); };
    const auto unseen = static_cast<double>(std::ranges::count_if(_errors, isUnseen));
    _driver.RunUntil([&] { return std::ranges::none_of(_errors, isUnseen); },
                     unseen * ErrorUI::DISPLAY_ERROR_TIME + NOTICE_SECONDS);
    _driver.RunFor(NOTICE_SECONDS);
    if (!_log.isStruck) return;
    // A call that the server refused changed nothing there, so all that the app shows must still be there, and a
    // refused change of the profile must not stay in the app. A call that the server carried out may be missing from
    // the app, which heard of a failure, but the account must remain.
    const bool isUndone = _plan.IsRefused();
    const bool changesProfile =
        std::ranges::find(PROFILE_CHANGES, std::string_view(_log.struckPath)) != std::end(PROFILE_CHANGES);
    const ServerCheck check = !isUndone        ? ServerCheck::Account
                              : changesProfile ? ServerCheck::ProfileAndWhatTheAppShows
                                               : ServerCheck::WhatTheAppShows;
    if (check == ServerCheck::Account && _log.struckPath == ACCOUNT_DELETION) return;
    for (const std::string& problem : _driver.ServerDisagreements(check)) {
        _serverProblems.push_back("after the fault, " + problem);
    }
}

std::string FaultWatcher::Summary() const {
    if (_log.isLearnerVoiceStruck) return "The fault met the learner's voice, which the driver makes, not the app.";
    if (!IsLate(_plan.fault) || !_log.isStruck) return {};
    return fmt::format("While the reply was late, {} frames ran; the longest took {:.3f} s.", _heldFrames,
                       _longestHeldFrame);
}

std::vector<std::string> FaultWatcher::Problems() const {
    std::vector<std::string> problems;
    if (_plan.callNumber == 0) return problems;
    // Calls made at once arrive in either order, so a run can make a call fewer than the one that was counted.
    if (!_log.isStruck) return problems;
    if (!_unusable.empty()) problems.push_back(_unusable);
    problems.insert(problems.end(), _serverProblems.begin(), _serverProblems.end());
    if (_longestHeldFrame > LONGEST_FRAME_SECONDS) {
        problems.push_back(fmt::format("a frame took {:.1f} s while a reply was late", _longestHeldFrame));
    }
    for (const std::string& error : _errors) {
        if (!_seenErrors.contains(error)) problems.push_back(fmt::format("\"{}\" was never on the screen", error));
    }
    // The app never hears of a failure of the learner's voice.
    const std::optional<Expectation> message =
        _log.isLearnerVoiceStruck ? std::nullopt : ExpectedMessage(_log.struckPath, _plan.fault);
    if (message && std::ranges::none_of(_errors, [&](const std::string& error) { return message->IsMetBy(error); })) {
        problems.push_back("the learner was never told " + message->ToString());
    }
    return problems;
}

std::string Settle(Driver& driver) {
    std::string state;
    const auto isSteady = [&] {
        if (!IsNetworkQuiet()) return false;
        const std::string now = CurrentStateName();
        const bool isSame = now == state;
        state = now;
        if (!isSame) driver.RunFor(NOTICE_SECONDS);
        return isSame;
    };
    if (driver.RunUntil(isSteady, RESTART_SECONDS)) return {};
    return "the app did not settle after its start, in " + CurrentStateName();
}

Resumption Resume(Driver& driver, std::span<const ScriptLine> lines, size_t stop, std::span<const ScriptWord> detours,
                  std::pair<size_t, size_t> tried) {
    const std::vector<Checkpoint> checkpoints = Checkpoints(lines);
    const auto isTried = [&](const Checkpoint& checkpoint) {
        return checkpoint.line >= tried.first && checkpoint.line <= tried.second;
    };
    std::vector<size_t> holding;
    int detoursTaken = 0;
    const auto settle = [&] {
        if (!IsNetworkQuiet()) return false;
        std::vector<size_t> now;
        for (size_t index = 0; index < checkpoints.size(); ++index) {
            if (!isTried(checkpoints[index]) && checkpoints[index].Holds()) now.push_back(index);
        }
        // The same places for a second: the screen is no longer on its way somewhere.
        const bool isSteady = !now.empty() && now == holding;
        holding = std::move(now);
        if (holding.empty() && detoursTaken < static_cast<int>(detours.size())) {
            for (const ScriptWord& detour : detours) {
                const ScreenTarget target = detour.quoted ? ScreenTarget::Text(detour.text) : ScreenTarget(detour.text);
                if (!target.IsVisible()) continue;
                fmt::print("Detour: tap {}\n", target.ToString());
                driver.GetHand().Tap(target);
                ++detoursTaken;
                break;
            }
        }
        if (!isSteady) driver.RunFor(NOTICE_SECONDS);
        return isSteady;
    };
    if (!driver.RunUntil(settle, RESTART_SECONDS)) {
        return {.problem = "the app settled on no further screen of the journey, in " + CurrentStateName()};
    }
    // The last place at or before the stop, or else the first one after it.
    const Checkpoint* found = nullptr;
    for (const size_t index : holding) {
        const Checkpoint& checkpoint = checkpoints[index];
        if (checkpoint.line <= stop || !found) found = &checkpoint;
        if (checkpoint.line > stop) break;
    }
    return {.firstLine = found->line};
}

}  // namespace Velquor
