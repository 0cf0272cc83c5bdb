/*
 * Serves a learner's saved words and phrases: saving and archiving them, listing and exporting
 * them, and suggesting new ones. Handlers open a Bookmarks for one language, which does the
 * storing, matching and translating, and shape its results into replies. The list and the export
 * share Select for filtering and sorting. Suggestions have rows of their own, whose uuid the
 * client sends back to save or dismiss one.
 */
#include "server/bookmark/BookmarkEndpoints.h"

#include <set>

#include "engine/core/Guid.h"
#include "records/vocabulary/VocabularyInfoHelper.h"
#include "server/account/LearnerRouter.h"
#include "server/bookmark/Bookmarks.h"
#include "server/conversation/ConversationStore.h"
#include "server/http/Checks.h"
#include "server/session/Session.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

constexpr int LONGEST_TEXT = 1000;
constexpr int LARGEST_PAGE = 200;
constexpr int MOST_SUGGESTIONS = 100;
constexpr WordCategory WORTH_SUGGESTING[] = {WordCategory::Noun, WordCategory::Verb, WordCategory::Adjective};
// Indexed by the tier's number less one, so the order must follow that of FamiliarityTier.
constexpr PhraseKind TIER_NAMES[] = {PhraseKind::TierSeen, PhraseKind::TierFamiliar, PhraseKind::TierPracticed,
                                     PhraseKind::TierMastered};

// Looks the requested language up in the content and passes on the key found there, not the text
// of the request.
Bookmarks In(const Learner& learner, const std::string& language) {
    return {learner, Require(learner.content.languages, &Language::key, language).key};
}

// Shared by the three ways of saving; the replies are built from the same three values. The count
// is taken after Add, so it includes the new bookmark. Saving a word twice returns the existing
// bookmark and leaves the count as it is.
template <class Reply>
Reply Save(const Bookmarks& bookmarks, BookmarkType type, const std::string& text) {
    const Bookmark bookmark = bookmarks.Add(type, CheckText(text, LONGEST_TEXT));
    return {{bookmark.uuid}, bookmark.Tier(), bookmarks.Count()};
}

BookmarkWordResponseDto SaveWord(Learner& learner, const BookmarkWordDto& body) {
    return Save<BookmarkWordResponseDto>(In(learner, body.TargetLanguageShortName), BookmarkType::Word, body.Word);
}

BookmarkPhraseResponseDto SavePhrase(Learner& learner, const BookmarkPhraseDto& body) {
    return Save<BookmarkPhraseResponseDto>(In(learner, body.TargetLanguageShortName), BookmarkType::Phrase,
                                           body.Phrase);
}

ArchiveBookmarkResponseDto Archive(Learner& learner, const ArchiveBookmarkDto& body) {
    // Update and lookup are one statement: no returned row means that this account has no such
    // bookmark. Archiving one twice succeeds again, as the condition does not look at is_archived.
    // The returned language selects which count to send.
    const auto row = learner.database.QueryOne(
        "UPDATE bookmarks SET is_archived = 1 WHERE uuid = ? AND account_id = ? RETURNING language", body.BookmarkUuid,
        learner.id);
    if (!row) throw HttpError::NotFound("The bookmark is unknown.");
    return {{body.BookmarkUuid}, Bookmarks(learner, row->Text("language")).Count()};
}

// Bookmarks::Read leaves the category empty for phrases alone, so an empty one means a phrase. A
// word's category without a filter of its own falls under Other.
KnowledgeCategoryFilter FilterOf(const Bookmark& bookmark) {
    if (!bookmark.category) return KnowledgeCategoryFilter::Phrase;
    return KnowledgeCategoryHelper::MapWordCategoryToKnowledgeCategoryFilter(*bookmark.category)
        .value_or(KnowledgeCategoryFilter::Other);
}

// Ascending order for each mode; Select reverses the result for a descending one. Must stay a
// strict comparison, as sorting requires: equal bookmarks are before each other in neither
// direction.
bool IsBefore(const Bookmark& first, const Bookmark& second, VocabularySortMode mode, const std::string& language) {
    switch (mode) {
        case VocabularySortMode::RecentlyAdded: return first.createdAt < second.createdAt;
        case VocabularySortMode::RecentlyUsed: return first.usedAt < second.usedAt;
        case VocabularySortMode::Alphabetical: return Strings::Collate(first.text, second.text, language) < 0;
        case VocabularySortMode::FamiliarityScore: return first.score < second.score;
    }
    return false;
}

/// A list and an export ask in the same terms. The search looks at both languages.
template <class Query>
std::vector<Bookmark> Select(const Bookmarks& bookmarks, std::vector<Bookmark> selection, const Query& query) {
    // A search of blanks alone becomes empty and filters nothing.
    const std::string search = Strings::Trim(query.SearchQuery.value_or(""));
    // A bookmark must pass both filters and the search. The gloss comes last because it may need
    // the translator: it is fetched only if the filters let the bookmark through and its own text
    // does not match.
    std::erase_if(selection, [&](const Bookmark& bookmark) {
        if (query.SelectedCategoryFilter && query.SelectedCategoryFilter != FilterOf(bookmark)) return true;
        if (query.SelectedFamiliarityTier && query.SelectedFamiliarityTier != bookmark.Tier()) return true;
        return !search.empty() && !Strings::ContainsIgnoreCase(bookmark.text, search) &&
               !Strings::ContainsIgnoreCase(bookmarks.Gloss(bookmark.type, bookmark.text), search);
    });
    const auto mode = CheckEnum(query.SortMode, VocabularySortMode::FamiliarityScore);
    // Stable, so that equal bookmarks keep the order in which they were passed, oldest first from
    // Bookmarks::All. Without that, pages requested one after another could repeat or miss some.
    std::ranges::stable_sort(selection, [&](const Bookmark& first, const Bookmark& second) {
        return IsBefore(first, second, mode, query.TargetLanguageShortName);
    });
    // Reverses ties as well: of two bookmarks with the same score, the newer then comes first.
    if (query.SortDirection == SortDirection::Descending) std::ranges::reverse(selection);
    return selection;
}

/// Named in the interface language, as the tiers are; the badge keeps the abbreviation that the words' rows show.
FilterOptionDto CategoryOption(const Learner& learner, const std::string& language, KnowledgeCategoryFilter filter) {
    const std::string& origin = learner.originLanguage;
    // Phrases have no word category, so an empty result selects the phrase label.
    const auto category = KnowledgeCategoryHelper::MapKnowledgeCategoryFilterToWordCategory(filter);
    if (!category) {
        const auto [label, color] = VocabularyInfoHelper::GetPhraseCategoryDisplay();
        return {.Name = learner.content.Label(PhraseKind::PhraseCategory).In(origin),
                .Abbreviation = label,
                .ColorHex = color};
    }
    const BookmarkDto::TypeWordInfo names = Bookmarks(learner, language).Describe(*category);
    // The glossary's own name is preferred; the helper's name stands in if there is none.
    const Line* name = learner.content.glossary.CategoryName(*category);
    return {.Name = name ? name->In(origin) : VocabularyInfoHelper::GetWordCategoryName(origin, *category),
            .Abbreviation = names.WordCategoryAbbreviation,
            .ColorHex = VocabularyInfoHelper::GetWordCategoryColorHex(*category)};
}

/// The counts ignore the search and the other filter: the app drops a selected filter whose count is 0.
void AddFilters(const Learner& learner, const std::vector<Bookmark>& all, const GetBookmarkListDto& query,
                GetBookmarkListResponseDto& reply) {
    // Entries appear only when something is counted, so a tier or category without bookmarks gets
    // no option. The maps also put the options in the order of the enum's values.
    std::map<FamiliarityTier, int> tiers;
    std::map<KnowledgeCategoryFilter, int> categories;
    for (const Bookmark& bookmark : all) {
        ++tiers[bookmark.Tier()];
        ++categories[FilterOf(bookmark)];
    }
    for (const auto& [tier, count] : tiers) {
        // Tiers count from 1 and the array from 0: the first tier reads TIER_NAMES[0].
        const Line& name = learner.content.Label(TIER_NAMES[static_cast<int>(tier) - 1]);
        reply.FamiliarityTierFilters.push_back(
            {static_cast<int>(tier), name.In(learner.originLanguage), count, tier == query.SelectedFamiliarityTier});
    }
    for (const auto& [filter, count] : categories) {
        FilterOptionDto& option =
            reply.CategoryFilters.emplace_back(CategoryOption(learner, query.TargetLanguageShortName, filter));
        option.Id = static_cast<int>(filter);
        option.Count = count;
        option.IsSelected = filter == query.SelectedCategoryFilter;
    }
}

/// Drops a filter that no bookmark meets any more, and tells whether it did.
template <class Filter>
bool Relax(std::optional<Filter>& filter, const std::vector<FilterOptionDto>& options) {
    // Relies on AddFilters having marked the selected option. Since only filters with bookmarks
    // become options, no marked option means that the filter matches nothing. A filter that was
    // not set is not reported as dropped.
    if (!filter || Find(options, &FilterOptionDto::IsSelected, true)) return false;
    filter.reset();
    return true;
}

// The options are built from the request as it came, then filters that match nothing are dropped
// from a copy, and only then is the selection made. Relaxing first would hide which filter had
// been selected. TotalCount covers all bookmarks of the language, while TotalPages covers the
// filtered ones. Two filters that each match something can still give an empty list together.
GetBookmarkListResponseDto GetList(Learner& learner, const GetBookmarkListDto& body) {
    const Bookmarks bookmarks = In(learner, body.TargetLanguageShortName);
    const std::vector<Bookmark> all = bookmarks.All();
    const auto pageSize = static_cast<size_t>(CheckRange(body.PageSize, 1, LARGEST_PAGE));
    GetBookmarkListResponseDto reply{.TotalCount = static_cast<int>(all.size()),
                                     .CurrentPage = CheckRange(body.PageNumber, 1, std::numeric_limits<int>::max())};
    AddFilters(learner, all, body, reply);

    GetBookmarkListDto query = body;
    reply.FamiliarityFilterRelaxed = Relax(query.SelectedFamiliarityTier, reply.FamiliarityTierFilters);
    reply.CategoryFilterRelaxed = Relax(query.SelectedCategoryFilter, reply.CategoryFilters);
    const std::vector<Bookmark> selection = Select(bookmarks, all, query);
    // Rounds up: 41 bookmarks at 20 a page give (41 + 19) / 20 = 3 pages, and none give 0.
    reply.TotalPages = static_cast<int>((selection.size() + pageSize - 1) / pageSize);
    // Widened before multiplying, as a high page number times the page size would overflow an int.
    // In the example above, page 3 starts at index 40 and holds one bookmark; a page beyond the
    // end starts past the selection and comes back empty.
    const size_t first = static_cast<size_t>(reply.CurrentPage - 1) * pageSize;
    for (size_t index = first; index < std::min(first + pageSize, selection.size()); ++index) {
        reply.Bookmarks.push_back(bookmarks.ToRecord(selection[index]));
    }
    return reply;
}

// One line for each bookmark, text and gloss parted by a tab. It uses the list's filters and
// sorting but has no pages, and a filter that matches nothing is not relaxed: the text is then
// empty.
ExportBookmarksAsTextResponseDto Export(Learner& learner, const ExportBookmarksAsTextDto& body) {
    const Bookmarks bookmarks = In(learner, body.TargetLanguageShortName);
    std::string text;
    for (const Bookmark& bookmark : Select(bookmarks, bookmarks.All(), body)) {
        text += bookmark.text + '\t' + bookmarks.Gloss(bookmark.type, bookmark.text) + '\n';
    }
    return {text};
}

/// What was said in the session or, without one, what the characters say in all missions.
std::string SuggestionSource(const Learner& learner, const DrawBookmarkSuggestionsDto& body) {
    std::string text;
    if (Strings::IsNullOrEmpty(body.SessionUuid)) {
        for (const Mission& mission : learner.content.missions) {
            // The space keeps the last word of one turn from joining the first word of the next.
            for (const Mission::Turn& turn : mission.turns) text += turn.say.In(body.TargetLanguageShortName) + ' ';
        }
        return text;
    }
    const Session session = Session::Get(learner, *body.SessionUuid);
    for (const Conversation& conversation : learner.conversations.OfSession(learner.id, session.uuid)) {
        for (const Message& message : conversation.messages) text += message.text + ' ';
    }
    return text;
}

// Walks the words in the order they were spoken and keeps those that are in the glossary, of a
// useful category, not bookmarked, not dismissed and not drawn before. An archived bookmark does
// not count as bookmarked, so its word may be suggested again.
DrawBookmarkSuggestionsResponseDto DrawSuggestions(Learner& learner, const DrawBookmarkSuggestionsDto& body) {
    const std::string& language = body.TargetLanguageShortName;
    const Bookmarks bookmarks = In(learner, language);
    const int count = CheckRange(body.Count, 0, MOST_SUGGESTIONS);
    std::set<std::string> drawn;
    if (body.AlreadyDrawnSuggestions)
        drawn = {body.AlreadyDrawnSuggestions->begin(), body.AlreadyDrawnSuggestions->end()};

    std::vector<BookmarkSuggestionDto> suggestions;
    for (const std::string& spoken : Tokenizer::Words(SuggestionSource(learner, body))) {
        // Tested before a word is looked up or stored, so a count of 0 returns nothing and adds no
        // rows.
        if (std::ssize(suggestions) == count) break;
        const auto word = learner.content.glossary.Find(spoken, language);
        if (!word || std::ranges::count(WORTH_SUGGESTING, word->entry.category) == 0) continue;
        const std::string& text = word->DictionaryForm(language);
        if (bookmarks.Find(BookmarkType::Word, text)) continue;

        // A word keeps the uuid of its first draw.
        const auto row = learner.database.QueryOne(
            "INSERT INTO bookmark_suggestions VALUES (?, ?, ?, ?, 0) ON CONFLICT DO UPDATE SET text = text RETURNING *",
            Guid::New(), learner.id, language, text);
        // The insert's update changes nothing, but makes it return the existing row on a conflict,
        // which doing nothing would not. The set holds both the client's earlier uuids and those
        // of this reply: two inflections of one word lead to the same row, and the second is
        // skipped here.
        if (row->Bool("is_dismissed") || !drawn.insert(row->Text("uuid")).second) continue;
        const auto [category, name, abbreviation] = bookmarks.Describe(word->entry.category);
        suggestions.push_back(
            {row->Text("uuid"), text, bookmarks.Gloss(BookmarkType::Word, text), {{category, name, abbreviation}}});
    }
    return {suggestions};
}

// Matches the account as well as the uuid, so another learner's suggestion counts as unknown.
Row GetSuggestion(const Learner& learner, const std::string& uuid) {
    const auto row = learner.database.QueryOne("SELECT * FROM bookmark_suggestions WHERE uuid = ? AND account_id = ?",
                                               uuid, learner.id);
    if (!row) throw HttpError::NotFound("The suggestion is unknown.");
    return *row;
}

// Language and text come from the stored suggestion. Its row stays, but the word is not drawn
// again while it is bookmarked.
BookmarkBookmarkSuggestionResponseDto SaveSuggestion(Learner& learner, const BookmarkBookmarkSuggestionDto& body) {
    const Row suggestion = GetSuggestion(learner, body.bookmarkSuggestionUuid);
    return Save<BookmarkBookmarkSuggestionResponseDto>(In(learner, suggestion.Text("language")), BookmarkType::Word,
                                                       suggestion.Text("text"));
}

DismissBookmarkSuggestionResponseDto DismissSuggestion(Learner& learner, const DismissBookmarkSuggestionDto& body) {
    // GetSuggestion has to run first: it checks the owner, which this update does not name. The
    // row is kept with its mark, which is what stops DrawSuggestions from offering the word again.
    learner.database.Execute("UPDATE bookmark_suggestions SET is_dismissed = 1 WHERE uuid = ?",
                             GetSuggestion(learner, body.bookmarkSuggestionUuid).Text("uuid"));
    return {};
}

}  // namespace

void BookmarkEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/bookmark/bookmarkWord", SaveWord);
    router.Post("/bookmark/bookmarkPhrase", SavePhrase);
    router.Post("/bookmark/archive", Archive);
    router.Post("/bookmark/getList", GetList);
    router.Post("/bookmark/exportAsText", Export);
    router.Post("/bookmark/drawSuggestions", DrawSuggestions);
    router.Post("/bookmark/bookmarkSuggestion", SaveSuggestion);
    router.Post("/bookmark/dismissSuggestion", DismissSuggestion);
}

}  // namespace Velquor::Server
