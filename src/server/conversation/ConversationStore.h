#pragma once

// The tables `conversations`, `messages` and `utterances`. Others may read them with SQL of their own; only this class
// writes them.

#include "server/conversation/Conversation.h"

namespace Velquor::Server {

class Database;
class Row;

class ConversationStore {
public:
    /// What the recogniser heard at one step of a conversation.
    struct Utterance {
        std::string conversationUuid;
        int step;
        std::string text;
        /// How sure the recogniser was of the text, as it rated it.
        float confidence = 1;
    };

    explicit ConversationStore(Database& database);

    /// Throws a 404 for one that is unknown or another account's.
    Conversation Get(int64_t accountId, const std::string& uuid) const;
    /// Oldest first.
    std::vector<Conversation> OfSession(int64_t accountId, const std::string& sessionUuid) const;

    /// Both fill in the ids.
    void Add(Conversation& conversation);
    const Message& Append(Conversation& conversation, Message message);

    void SetFinished(Conversation& conversation, bool isFinished);
    void SetFeedback(Message& message, std::string feedback);
    /// Removes a message and all after it.
    void Withdraw(Conversation& conversation, int messageId);
    void RemoveSession(const std::string& sessionUuid);
    void RemoveAccount(int64_t accountId);

    /// Returns its uuid.
    std::string AddUtterance(const Utterance& utterance);
    /// Throws a 404. `Get` then tells whether it is the caller's.
    Utterance GetUtterance(const std::string& uuid) const;
    /// The latest that took down this text at this step, if any.
    std::optional<Utterance> FindUtterance(const std::string& conversationUuid, int step,
                                           const std::string& text) const;

private:
    Conversation Load(const Row& row) const;

    Database& _database;
};

}  // namespace Velquor::Server
