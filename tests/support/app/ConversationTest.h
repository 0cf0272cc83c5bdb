#pragma once

#include "conversation/ConversationController.h"
#include "conversation/session/SessionState.h"
#include "records/ErrorDetailsDto.h"
#include "records/wire/Wire.h"
#include "support/ServerTap.h"
#include "support/app/AppTest.h"

namespace Velquor {

/// The fixture for tests inside a session: the real level, templates and server, signed in as the fixture "talking".
///
///   EnterConversation();                 at the café's counter, where the barista has just asked for the order
///   Say(ANSWERS[0]);                     through the microphone
///   WaitForTurn();
///
/// Calls can be refused, delayed or changed, also before entering.
class ConversationTest : public AppTest {
protected:
    static constexpr int NEIGHBOURHOOD = 101;
    /// These complete the mission of the open session. After them, any further turn ends the conversation.
    static constexpr std::array ANSWERS = {"Un café con leche, por favor.", "Grande, con azúcar.", "Pan con queso.",
                                           "Con tarjeta, por favor."};

    void SetUp() override;

    /// These two return as soon as the state is entered.
    void StartSession(StartSessionV2Dto request = {.LevelId = NEIGHBOURHOOD});
    void ContinueSession();
    /// Continues the open session, up to the learner's first turn.
    void EnterConversation();
    /// From a running conversation through the goodbye, up to `OnShowSessionSummary`.
    void EnterSummary();

    /// Holds the talk key and speaks Spanish. Returns once the speech is recognised, or is not.
    void Say(std::string_view text);
    /// Until the conversation has started, nothing loads and the character is silent.
    void WaitForTurn(double timeoutSeconds = 30);
    /// Throws when the condition does not come true in time.
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);
    void WaitFor(auto& event, double timeoutSeconds = 30) {
        const auto isRaised = std::make_shared<bool>();
        Listen(event, [isRaised] { *isRaised = true; });
        WaitUntil([&] { return *isRaised; }, timeoutSeconds);
    }

    /// Has one call fail from now on, and excuses the error that the API client logs for it.
    void Refuse(std::string path, int status = 400, std::string errorCode = "REFUSED");
    /// Changes the server's replies to one call from now on.
    template <class Reply>
    void EditReply(std::string path, std::function<void(Reply&)> edit) {
        tap->EditReply(std::move(path), [edit](const std::string& body) {
            Reply reply = FromJson<Reply>(body).value();
            edit(reply);
            return ToJson(reply);
        });
    }
    /// The requests of one call so far.
    template <class Request>
    std::vector<Request> Sent(std::string_view path) const {
        std::vector<Request> requests;
        for (const ServerTap::Call& call : tap->Calls(path)) {
            if (call.path == path) requests.push_back(FromJson<Request>(call.body).value());
        }
        return requests;
    }

    static ConversationController& Conversation();
    static SessionState& Session() { return *Game().SessionState; }
    /// Whether the teleport effect hides the scene.
    static bool IsCovered();

    /// A constructor may name another.
    std::string fixture = "talking";
    std::optional<ServerTap> tap;
};

}  // namespace Velquor
