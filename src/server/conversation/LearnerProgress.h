#pragma once

// What conversations and the word explorer need to know of a learner's sessions, score and bookmarks. It is called
// inside the request's transaction.

#include "server/conversation/Conversation.h"

namespace Velquor::Server {

class LearnerProgress {
public:
    struct Session {
        int cityId;
        /// The learner's own language, in which the coach writes.
        std::string originLanguage;
        /// Neither finished nor discarded. Only then can its conversations change.
        bool isOpen;
        ResponseTimingOption responseTiming;
        SuggestionTimingOption suggestionTiming;
        TranslationBehaviorOption translationBehavior;
    };

    struct Reward {
        PointsEarnedEventDto points;
        std::vector<FamiliarityUpdateDto> familiarityUpdates;
    };

    struct SavedBookmark {
        BookmarkInfoDto info;
        FamiliarityTier tier;
    };

    virtual ~LearnerProgress() = default;

    /// Throws a 404 for one that is unknown or another account's.
    virtual Session GetSession(int64_t accountId, const std::string& sessionUuid) = 0;

    /// What an answer earns, whatever its fit. It is not yet among the conversation's messages; its points are stored
    /// with it.
    virtual Reward ScoreAnswer(const Conversation& conversation, const Message& answer, bool completesMission) = 0;

    /// The language is empty when the app did not name one, outside a conversation.
    virtual void NoteListening(int64_t accountId, const std::string& language, const std::string& text) = 0;

    virtual bool HasPortrait(int64_t accountId, int characterId) = 0;
    virtual int CountBookmarks(int64_t accountId, const std::string& language) = 0;
    /// By the word or phrase as it was selected.
    virtual std::optional<SavedBookmark> FindBookmark(int64_t accountId, const std::string& language, BookmarkType type,
                                                      const std::string& text) = 0;
};

}  // namespace Velquor::Server
