/*
 * Keeps one learner's bookmarks in one language and measures how familiar each has become. Texts
 * are reduced to a canonical form and then folded into plain words, and this folded form is what
 * Find, Add and Practise compare. Rows become Bookmark values through Read, which adds the word's
 * category from the glossary. Archived rows stay in the table but are left out of lists, counts
 * and searches.
 */
#include "server/bookmark/Bookmarks.h"

#include <set>

#include "engine/core/Guid.h"
#include "engine/core/Strings.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "server/text/Tokenizer.h"
#include "server/text/Translator.h"

namespace Velquor::Server {
namespace {

/// From `Seen` to `Mastered`.
constexpr int SCORE_FOR_TIER[] = {0, 5, 15, 30};

// Leaves only the words, with one space between them; Practise relies on that spacing. A text
// without words gives an empty string, which Add refuses.
std::string Folded(const std::string& text) {
    return Strings::Join(Tokenizer::Words(text), " ");
}

}  // namespace

// Finds the first threshold above the score; its index is the number of thresholds reached. Scores
// 0 to 4 give 1, 5 gives 2, and 30 or more gives 4.
FamiliarityTier Bookmark::Tier() const {
    return static_cast<FamiliarityTier>(std::ranges::upper_bound(SCORE_FOR_TIER, score) - SCORE_FOR_TIER);
}

// The share of the way from the reached threshold to the next: a score of 7 lies between 5 and 15
// and gives 2 / 10 = 0.2. The last tier has no next threshold and counts as complete.
float Bookmark::Progression() const {
    const int* next = std::ranges::upper_bound(SCORE_FOR_TIER, score);
    if (next == std::end(SCORE_FOR_TIER)) return 1;
    const int reached = *std::prev(next);
    return static_cast<float>(score - reached) / static_cast<float>(*next - reached);
}

std::vector<Bookmark> Bookmarks::All() const {
    std::vector<Bookmark> bookmarks;
    for (const Row& row :
         _learner.database.Query("SELECT * FROM bookmarks WHERE account_id = ? AND language = ? AND NOT is_archived "
                                 "ORDER BY created_at, rowid",
                                 _learner.id, _language)) {
        bookmarks.push_back(Read(row));
    }
    return bookmarks;
}

int Bookmarks::Count() const {
    const auto row = _learner.database.QueryOne(
        "SELECT count(*) AS n FROM bookmarks WHERE account_id = ? AND language = ? AND NOT is_archived", _learner.id,
        _language);
    // A count without grouping always yields one row, even for no bookmarks, so the row needs no
    // check.
    return row->Int("n");
}

std::optional<Bookmark> Bookmarks::Find(BookmarkType type, const std::string& text) const {
    const auto row = _learner.database.QueryOne(
        "SELECT * FROM bookmarks WHERE account_id = ? AND language = ? AND type = ? AND folded = ? AND NOT is_archived",
        _learner.id, _language, type, Folded(CanonicalForm(type, text)));
    return row ? std::optional(Read(*row)) : std::nullopt;
}

// An active bookmark is returned unchanged. The conflict therefore concerns an archived one: it
// becomes active again with a new creation time, but keeps its uuid, text and score. Without the
// search first, saving an active bookmark again would move its creation time.
Bookmark Bookmarks::Add(BookmarkType type, const std::string& text) const {
    if (auto existing = Find(type, text)) return *existing;
    const std::string canonical = CanonicalForm(type, text);
    if (Folded(canonical).empty()) throw HttpError::BadRequest("The text has no words.");
    return Read(*_learner.database.QueryOne(
        "INSERT INTO bookmarks (uuid, account_id, language, type, folded, text, created_at, used_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7) ON CONFLICT DO UPDATE SET is_archived = 0, created_at = ?7 RETURNING "
        "*",
        Guid::New(), _learner.id, _language, type, Folded(canonical), canonical, DateTime::UtcNow()));
}

// Adds the points once to each bookmark that occurs in the text, however often it does, and
// reports the change.
std::vector<FamiliarityUpdateDto> Bookmarks::Practise(const std::string& text, int points) const {
    // The outer spaces let whole words match at the start and end too, while "art" is not found in
    // "party".
    const std::string sentence = ' ' + Folded(text) + ' ';
    std::set<std::string> dictionaryForms;
    for (const std::string& word : Tokenizer::Words(text)) dictionaryForms.insert(Folded(DictionaryForm(word)));

    std::vector<FamiliarityUpdateDto> updates;
    for (const Bookmark& before : All()) {
        // Words also match through their dictionary form, so an inflected word counts for its
        // bookmark. Phrases must occur word for word.
        const bool isInflected = before.type == BookmarkType::Word && dictionaryForms.contains(before.folded);
        if (!isInflected && !Strings::Contains(sentence, ' ' + before.folded + ' ')) continue;
        Bookmark after = before;
        after.score += points;
        _learner.database.Execute("UPDATE bookmarks SET score = ?, used_at = ? WHERE uuid = ?", after.score,
                                  DateTime::UtcNow(), after.uuid);
        // With 2 points, a score of 4 becomes 6: the tier rises from 1 to 2, while the progression
        // falls from 0.8 to 0.1, as it starts anew in each tier.
        updates.push_back({after.text, before.Tier(), after.Tier(), before.score, after.score,
                           after.Tier() > before.Tier(), before.Progression(), after.Progression()});
    }
    return updates;
}

// A word that the glossary lacks stands for itself.
std::string Bookmarks::DictionaryForm(const std::string& word) const {
    const auto known = _learner.content.glossary.Find(word, _language);
    return known ? known->DictionaryForm(_language) : word;
}

// The glossary answers for words it knows; phrases and other words go to the translator.
std::string Bookmarks::Gloss(BookmarkType type, const std::string& text) const {
    const auto word = type == BookmarkType::Word ? _learner.content.glossary.Find(text, _language) : std::nullopt;
    if (word) return word->DictionaryForm(_learner.originLanguage);
    return _learner.translator.Translate(text, _language, _learner.originLanguage);
}

// Named in the language being learned, not in the learner's own.
BookmarkDto::TypeWordInfo Bookmarks::Describe(WordCategory category) const {
    return {category, VocabularyInfoHelper::GetWordCategoryName(_language, category),
            VocabularyInfoHelper::GetWordCategoryAbbreviation(_language, category)};
}

BookmarkDto Bookmarks::ToRecord(const Bookmark& bookmark) const {
    // Fetched once for the two fields that carry it, as it may need the translator.
    const std::string gloss = Gloss(bookmark.type, bookmark.text);
    return {.Uuid = bookmark.uuid,
            .Type = bookmark.type,
            .CanonicalForm = bookmark.text,
            .Gloss = gloss,
            .TypeWordSpecificInfo = bookmark.category ? std::optional(Describe(*bookmark.category)) : std::nullopt,
            .CreatedAt = bookmark.createdAt,
            .FamiliarityScore = bookmark.score,
            .NextTierProgression = bookmark.Progression(),
            .FamiliarityTier = bookmark.Tier(),
            .Text = bookmark.text,
            .Translation = gloss};
}

Bookmark Bookmarks::Read(const Row& row) const {
    Bookmark bookmark{.uuid = row.Text("uuid"),
                      .type = row.As<BookmarkType>("type"),
                      .text = row.Text("text"),
                      .folded = row.Text("folded"),
                      .score = row.Int("score"),
                      .createdAt = row.Time("created_at"),
                      .usedAt = row.Time("used_at")};
    // The category is not stored but looked up at each read, so it follows the glossary. An
    // unknown word gets Other, never an empty category, which marks a phrase.
    if (bookmark.type == BookmarkType::Word) {
        const auto word = _learner.content.glossary.Find(bookmark.text, _language);
        bookmark.category = word ? word->entry.category : WordCategory::Other;
    }
    return bookmark;
}

std::string Bookmarks::CanonicalForm(BookmarkType type, const std::string& text) const {
    return type == BookmarkType::Word ? DictionaryForm(text) : text;
}

}  // namespace Velquor::Server
