#pragma once

#include "records/conversation/Conversation.h"
#include "server/account/Learner.h"

namespace Velquor::Server {

struct Bookmark {
    std::string uuid;
    BookmarkType type;
    /// A word in its dictionary form, or a phrase as it was selected.
    std::string text;
    /// What it is recognised by: its folded words, with a space between them.
    std::string folded;
    /// None for a phrase.
    std::optional<WordCategory> category;
    int score;
    DateTime createdAt;
    DateTime usedAt;

    FamiliarityTier Tier() const;
    /// Towards the next tier, from 0 to 1.
    float Progression() const;
};

/// A learner's saved words and phrases in one language. All forms of a word share one bookmark. It must not outlive
/// its learner.
class Bookmarks {
public:
    static constexpr int POINTS_FOR_LISTENING = 1;
    static constexpr int POINTS_FOR_SPEAKING = 3;

    Bookmarks(const Learner& learner, std::string language) : _learner(learner), _language(std::move(language)) {}

    /// Oldest first.
    std::vector<Bookmark> All() const;
    int Count() const;
    std::optional<Bookmark> Find(BookmarkType type, const std::string& text) const;
    /// One that was archived comes back with the familiarity that it had.
    Bookmark Add(BookmarkType type, const std::string& text) const;
    /// Adds points to each bookmark that occurs in the text.
    std::vector<FamiliarityUpdateDto> Practise(const std::string& text, int points) const;

    /// A word that the glossary lacks stays as it is.
    std::string DictionaryForm(const std::string& word) const;
    /// In the learner's own language.
    std::string Gloss(BookmarkType type, const std::string& text) const;
    BookmarkDto::TypeWordInfo Describe(WordCategory category) const;
    BookmarkDto ToRecord(const Bookmark& bookmark) const;

private:
    Bookmark Read(const Row& row) const;
    std::string CanonicalForm(BookmarkType type, const std::string& text) const;

    const Learner& _learner;
    std::string _language;
};

}  // namespace Velquor::Server
