/*
 * Takes the app from a signed-in start into a conversation and on to its summary, for tests that
 * derive from this fixture. Setup places a tap between the app and the local server, through which
 * calls can be refused, changed and read back. The later steps run frames until the app raises an
 * event or meets a condition, and throw when it fails to in time.
 */
#include "support/app/ConversationTest.h"

#include "app/StateSwitchHelper.h"
#include "conversation/ConversationManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "speech/ConversationLoadingStateTracker.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "support/app/LearnerVoice.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

constexpr double SETTLING_SECONDS = 0.2;

}  // namespace

void ConversationTest::SetUp() {
    UseLocalServer(fixture);
    // The tap needs the running server's address, and its own must be in the options before the
    // managers start.
    options.server = tap.emplace(server->Address()).Address();
    StartManagers();
    SignIn();
}

void ConversationTest::StartSession(StartSessionV2Dto request) {
    if (!Await(StateSwitchHelper::StartSession(&Game(), request)).Success) throw std::runtime_error("No session");
}

void ConversationTest::ContinueSession() {
    if (!Await(StateSwitchHelper::ContinueSession(&Game(), {"open-session"})).Success) {
        throw std::runtime_error("No session");
    }
}

void ConversationTest::EnterConversation() {
    ContinueSession();
    WaitForTurn();
}

void ConversationTest::EnterSummary() {
    Conversation().RequestGoodbyeFromCharacter();
    WaitFor(Conversation().OnConversationPrepareFinish);
    Conversation().FinishConversation();
    WaitFor(SessionSummaryState::OnShowSessionSummary);
}

void ConversationTest::Say(std::string_view text) {
    LearnerVoice::SayWithTalkKey(*this, "es", text);
    // The key is already up here. Listening begins only now, which is early enough because the
    // outcome arrives over later frames.
    WaitFor(Conversation().SpeechDetectionController->OnSpeechDetectionStopped);
}

void ConversationTest::WaitForTurn(double timeoutSeconds) {
    WaitUntil(
        [] {
            // The null check comes first, since the later conditions read from the conversation.
            const Ref<ConversationController> conversation = Game().ConversationManager->ActiveConversation;
            return conversation && conversation->GetCurrentConversationUuid() && !IsCovered() &&
                   !conversation->Find<ConversationLoadingStateTracker>()->IsLoading() &&
                   !conversation->CharacterController->IsSpeaking();
        },
        timeoutSeconds);
    RunFor(SETTLING_SECONDS);
}

void ConversationTest::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    if (!RunUntil(condition, timeoutSeconds)) throw std::runtime_error("Waited in vain, in " + StateName());
}

void ConversationTest::Refuse(std::string path, int status, std::string errorCode) {
    // The code is used here before the next line moves it away.
    ExpectError(errorCode);
    tap->Refuse(std::move(path), status, std::move(errorCode));
}

ConversationController& ConversationTest::Conversation() {
    // Needs an active conversation, so a session must have been entered.
    return *Game().ConversationManager->ActiveConversation;
}

bool ConversationTest::IsCovered() {
    return Game().PlayerController->GetTeleportEffectController()->IsActive();
}

}  // namespace Velquor
