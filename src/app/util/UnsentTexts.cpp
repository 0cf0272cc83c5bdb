/*
 * Stores typed texts in the preferences and clears each one when a response settles it. Both
 * senders pass their response through the same test, then compare the stored text with the one
 * sent before they forget it. `SendKept` feeds whatever is still stored back into those senders.
 */
#include "app/util/UnsentTexts.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"

namespace Velquor::UnsentTexts {
namespace {

constexpr const char* FEEDBACK_ERROR = "Error sending feedback.";

PreferencesManager& Preferences() {
    return *GameManager::Instance->PreferencesManager;
}

/// The backend has the text, or will never take it; a failed login, an error of its own or no answer may pass.
bool IsSettled(const ResponseStatus& response) {
    // With no success and no unauthorized error, a 422 settles the text, while a 503 leaves it
    // stored for another try.
    const int64_t code = response.ResponseCode;
    return response.IsSuccess() || (code >= 400 && code < 500 && !response.HasUnauthorizedError());
}

// The name is taken by value, so the coroutine still has its own copy after the wait, when it is
// compared.
Task<> SendPlayerName(std::string name) {
    const auto response = co_await GameManager::Instance->NetworkManager->UpdateProfile({.PlayerName = name}).Start();
    SettlePlayerName(name, response);
}

}  // namespace

void KeepSessionComment(const SendSessionFeedbackDto& feedback) {
    if (feedback.Comment.value_or("").empty()) return Preferences().ClearUnsentSessionFeedback();
    Preferences().SetUnsentSessionFeedback(feedback);
}

Task<> SendSessionComment(SendSessionFeedbackDto feedback) {
    // Stored before the request starts, so the comment survives if the program ends during the
    // wait.
    KeepSessionComment(feedback);
    const auto response =
        co_await GameManager::Instance->NetworkManager->SendSessionFeedback(feedback, FEEDBACK_ERROR).Start();
    // A newer comment, typed meanwhile, stays.
    const auto kept = Preferences().GetUnsentSessionFeedback();
    // Dereferences `kept`, so the condition below must test `kept` first.
    const auto isSame = [&] { return kept->SessionUuid == feedback.SessionUuid && kept->Comment == feedback.Comment; };
    if (IsSettled(response) && kept && isSame()) Preferences().ClearUnsentSessionFeedback();
}

void KeepPlayerName(const std::string& name) {
    if (name.empty()) return Preferences().ClearUnsentPlayerName();
    Preferences().SetUnsentPlayerName(name);
}

void SettlePlayerName(const std::string& name, const ResponseStatus& response) {
    if (IsSettled(response) && Preferences().GetUnsentPlayerName() == name) Preferences().ClearUnsentPlayerName();
}

// Neither task is awaited, so the comment and the name are sent independently of each other.
void SendKept() {
    if (const auto feedback = Preferences().GetUnsentSessionFeedback()) {
        Log::Info("Sending the comment on session {} that was typed and not sent", feedback->SessionUuid);
        SendSessionComment(*feedback);
    }
    if (const auto name = Preferences().GetUnsentPlayerName()) {
        Log::Info("Sending the player name that was typed and not saved");
        SendPlayerName(*name);
    }
}

}  // namespace Velquor::UnsentTexts
