/*
 * Answers a conversation's questions about its learner from fields in memory. A test sets the
 * session and the bookmark beforehand and reads afterwards what was heard.
 */
#pragma once

#include "server/conversation/LearnerProgress.h"
#include "server/http/HttpError.h"

namespace Velquor::Server {

/// Account 1 has one session in Madrid and speaks English.
struct FakeProgress : LearnerProgress {
    static constexpr const char* SESSION = "session";

    // Returns a copy, so a test that changes the session field affects later calls only.
    Session GetSession(int64_t accountId, const std::string& sessionUuid) override {
        if (accountId != 1 || sessionUuid != SESSION) throw HttpError::NotFound("The session is unknown.");
        return session;
    }
    // The two parts are independent: an accepted answer that completes the mission earns 10 and 5,
    // a refused one 0 and still 5.
    Reward ScoreAnswer(const Conversation&, const Message& answer, bool completesMission) override {
        return {{.AmountBase = answer.IsAccepted() ? 10 : 0, .AmountObjectiveBonus = completesMission ? 5 : 0}};
    }
    void NoteListening(int64_t, const std::string& language, const std::string& text) override {
        heard.push_back(language + ":" + text);
    }
    bool HasPortrait(int64_t, int) override { return false; }
    int CountBookmarks(int64_t, const std::string&) override { return 0; }
    // Only the text decides; account, language and type are ignored.
    std::optional<SavedBookmark> FindBookmark(int64_t, const std::string&, BookmarkType,
                                              const std::string& text) override {
        return text == bookmark ? std::optional(SavedBookmark{.tier = FamiliarityTier::Familiar}) : std::nullopt;
    }

    Session session{.cityId = 1, .originLanguage = "en", .isOpen = true};
    std::vector<std::string> heard;
    std::string bookmark;
};

}  // namespace Velquor::Server
