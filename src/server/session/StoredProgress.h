/*
 * Connects the LearnerProgress interface to stored data, so its callers pass an account id and
 * need no Learner. ScoreAnswer and NoteListening also practise bookmarks, while the other calls
 * just look things up.
 */
#pragma once

#include "server/account/Learner.h"
#include "server/conversation/LearnerProgress.h"

namespace Velquor::Server {

/// Answers the conversations' questions from the learner's sessions, courses and bookmarks.
class StoredProgress : public LearnerProgress {
public:
    explicit StoredProgress(const Services& services) : _services(services) {}

    Session GetSession(int64_t accountId, const std::string& sessionUuid) override;
    Reward ScoreAnswer(const Conversation& conversation, const Message& answer, bool completesMission) override;
    void NoteListening(int64_t accountId, const std::string& language, const std::string& text) override;
    bool HasPortrait(int64_t accountId, int characterId) override;
    int CountBookmarks(int64_t accountId, const std::string& language) override;
    std::optional<SavedBookmark> FindBookmark(int64_t accountId, const std::string& language, BookmarkType type,
                                              const std::string& text) override;

private:
    // The object's only state, held as its own copy. The learner is built from it on each call.
    Services _services;
};

}  // namespace Velquor::Server
