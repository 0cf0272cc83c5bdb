/*
 * Plain records for saving words and phrases, listing, exporting and archiving them, and for
 * turning suggestions into bookmarks. The replies that save or archive carry a `BookmarkInfoDto`
 * and a fresh total, so a caller can update its view without fetching the list again. Suggestions
 * have ids of their own: one is drawn, then either bookmarked or dismissed by that id. Each
 * `VQ_MEMBERS` list repeats the fields of its struct in order, so a new field belongs in both.
 */
#pragma once

// The learner's saved words and phrases.

#include "records/vocabulary/WordCategory.h"

namespace VelquorShared {

VQ_ENUM(BookmarkType, Word, Phrase);
// `None` is a tier like the others. Where a tier is optional, an absent value is something else
// than `None`, and code has to handle both.
VQ_ENUM(FamiliarityTier, None, Seen, Familiar, Practiced, Mastered);
VQ_ENUM(VocabularySortMode, RecentlyAdded, RecentlyUsed, Alphabetical, FamiliarityScore);
VQ_ENUM(SortDirection, Ascending, Descending);

struct BookmarkInfoDto {
    std::string Uuid;

    VQ_MEMBERS(Uuid);
};

struct BookmarkDto {
    // Filled for words only. Name and abbreviation travel as text beside the enum value, so they
    // can be shown without a lookup.
    struct TypeWordInfo {
        // The field has the name of its type, so the type is written with its namespace. The bare
        // name would change its meaning inside the struct, which the language does not allow. The
        // same holds for `FamiliarityTier` and `SortDirection` below.
        VelquorShared::WordCategory WordCategory{};
        std::string WordCategoryName;
        std::string WordCategoryAbbreviation;

        VQ_MEMBERS(WordCategory, WordCategoryName, WordCategoryAbbreviation);
    };

    std::string Uuid;
    BookmarkType Type{};
    std::string CanonicalForm;
    /// The translation.
    std::string Gloss;
    /// None for a phrase.
    std::optional<TypeWordInfo> TypeWordSpecificInfo;
    DateTime CreatedAt;
    // The score is a whole number, while `NextTierProgression` is a share of the way to the next
    // tier: 0.75 is three quarters of it.
    int FamiliarityScore = 0;
    /// From 0 to 1.
    float NextTierProgression = 0;
    VelquorShared::FamiliarityTier FamiliarityTier{};
    /// This and `Translation` are retired in favour of `CanonicalForm` and `Gloss`.
    std::string Text;
    // Still listed in `VQ_MEMBERS` like the fields in use, so removing it changes the record.
    std::string Translation;

    VQ_MEMBERS(Uuid, Type, CanonicalForm, Gloss, TypeWordSpecificInfo, CreatedAt, FamiliarityScore, NextTierProgression,
               FamiliarityTier, Text, Translation);
};

struct BookmarkStatsInfo {
    int Total = 0;
    EnumMap<FamiliarityTier, int> TierCounts;

    VQ_MEMBERS(Total, TierCounts);
};

/// Both indices count UTF-16 code units of `Context`, and the end is included.
struct BookmarkWordDto {
    std::string TargetLanguageShortName;
    std::string Word;
    std::string Context;
    // In "Ich mag Käse" the word "Käse" starts at 8 and ends at 11, so its length is 11 - 8 + 1 =
    // 4. The strings here are `std::string`; in UTF-8 the "ä" takes two bytes, so byte positions
    // would give 8 to 12. Convert before cutting the word out with `substr`.
    int WordStartIndex = 0;
    // As the end is included, 0 and 0 mark the first code unit and not an empty range.
    int WordEndIndex = 0;

    VQ_MEMBERS(TargetLanguageShortName, Word, Context, WordStartIndex, WordEndIndex);
};

struct BookmarkWordResponseDto {
    BookmarkInfoDto BookmarkInfo;
    // Test for presence before comparing: an absent tier is not `FamiliarityTier::None`.
    std::optional<VelquorShared::FamiliarityTier> FamiliarityTier;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(BookmarkInfo, FamiliarityTier, BookmarksTotalCount);
};

// Has the shape of `BookmarkWordDto`, with the phrase in place of the word, but the field names
// differ, so the two requests are not interchangeable.
struct BookmarkPhraseDto {
    std::string TargetLanguageShortName;
    std::string Phrase;
    std::string Context;
    int PhraseStartIndex = 0;
    int PhraseEndIndex = 0;

    VQ_MEMBERS(TargetLanguageShortName, Phrase, Context, PhraseStartIndex, PhraseEndIndex);
};

struct BookmarkPhraseResponseDto {
    BookmarkInfoDto BookmarkInfo;
    std::optional<VelquorShared::FamiliarityTier> FamiliarityTier;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(BookmarkInfo, FamiliarityTier, BookmarksTotalCount);
};

// Goes by the id of the bookmark and not by its text, and names the type along with it.
struct ArchiveBookmarkDto {
    BookmarkType Type{};
    std::string BookmarkUuid;

    VQ_MEMBERS(Type, BookmarkUuid);
};

struct ArchiveBookmarkResponseDto {
    BookmarkInfoDto BookmarkInfo;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(BookmarkInfo, BookmarksTotalCount);
};

/// One choice of a filter bar.
struct FilterOptionDto {
    /// A `FamiliarityTier` or a `KnowledgeCategoryFilter`.
    int Id = 0;
    std::string Name;
    int Count = 0;
    bool IsSelected = false;
    std::string Abbreviation;
    std::string ColorHex;

    VQ_MEMBERS(Id, Name, Count, IsSelected, Abbreviation, ColorHex);
};

// An optional left at none sets no such condition. `PageNumber` and `PageSize` start at 0, which
// is no usable page, so both have to be set.
struct GetBookmarkListDto {
    std::string TargetLanguageShortName;
    /// From 1.
    int PageNumber = 0;
    int PageSize = 0;
    std::optional<std::string> SearchQuery;
    std::optional<KnowledgeCategoryFilter> SelectedCategoryFilter;
    // None asks for no tier in particular, whereas `FamiliarityTier::None` asks for the bookmarks
    // of that tier.
    std::optional<FamiliarityTier> SelectedFamiliarityTier;
    VocabularySortMode SortMode{};
    VelquorShared::SortDirection SortDirection{};

    VQ_MEMBERS(TargetLanguageShortName, PageNumber, PageSize, SearchQuery, SelectedCategoryFilter,
               SelectedFamiliarityTier, SortMode, SortDirection);
};

struct GetBookmarkListResponseDto {
    std::vector<BookmarkDto> Bookmarks;
    /// All of the learner's bookmarks in the language, whatever the search and the filters.
    int TotalCount = 0;
    // Do not work out the number of pages from `TotalCount`, which ignores the filters. With 100
    // bookmarks, 45 of them matching and 20 to a page, there are 3 pages and not 5.
    int CurrentPage = 0;
    /// Of the filtered list.
    int TotalPages = 0;
    // The `Id` of an option is a bare int, so only the list that it stands in tells which enum to
    // cast it to: `FamiliarityTier` here, `KnowledgeCategoryFilter` in `CategoryFilters`.
    std::vector<FilterOptionDto> FamiliarityTierFilters;
    std::vector<FilterOptionDto> CategoryFilters;
    // One flag for each of the two filters, so either can be set without the other.
    bool FamiliarityFilterRelaxed = false;
    bool CategoryFilterRelaxed = false;

    VQ_MEMBERS(Bookmarks, TotalCount, CurrentPage, TotalPages, FamiliarityTierFilters, CategoryFilters,
               FamiliarityFilterRelaxed, CategoryFilterRelaxed);
};

// The search, filters and sorting of `GetBookmarkListDto` without its page fields, so an export
// cannot be limited to a page. A new filter has to be added to both for the text to match the list
// on screen.
struct ExportBookmarksAsTextDto {
    std::string TargetLanguageShortName;
    std::optional<std::string> SearchQuery;
    std::optional<KnowledgeCategoryFilter> SelectedCategoryFilter;
    std::optional<FamiliarityTier> SelectedFamiliarityTier;
    VocabularySortMode SortMode{};
    VelquorShared::SortDirection SortDirection{};

    VQ_MEMBERS(TargetLanguageShortName, SearchQuery, SelectedCategoryFilter, SelectedFamiliarityTier, SortMode,
               SortDirection);
};

struct ExportBookmarksAsTextResponseDto {
    std::string Text;

    VQ_MEMBERS(Text);
};

/// A word that the backend suggests saving.
struct BookmarkSuggestionDto {
    struct SuggestionWordInfo {
        VelquorShared::WordCategory WordCategory{};
        std::string WordCategoryName;
        std::string WordCategoryAbbreviation;

        VQ_MEMBERS(WordCategory, WordCategoryName, WordCategoryAbbreviation);
    };

    /// Of the suggestion, not of a bookmark.
    std::string Uuid;
    std::string CanonicalForm;
    std::string Gloss;
    std::optional<SuggestionWordInfo> WordSpecificInfo;

    VQ_MEMBERS(Uuid, CanonicalForm, Gloss, WordSpecificInfo);
};

// Draws build on each other: the first passes no earlier suggestions, and later ones hand back
// what was already drawn. The caller keeps that list, as the reply does not return it.
struct DrawBookmarkSuggestionsDto {
    int Count = 0;
    std::string TargetLanguageShortName;
    /// None outside a session summary.
    std::optional<std::string> SessionUuid;
    /// None for the first draw.
    std::optional<std::vector<std::string>> AlreadyDrawnSuggestions;

    VQ_MEMBERS(Count, TargetLanguageShortName, SessionUuid, AlreadyDrawnSuggestions);
};

struct DrawBookmarkSuggestionsResponseDto {
    // The list itself can be absent, which is not the same as empty, so test it before looping
    // over it.
    std::optional<std::vector<BookmarkSuggestionDto>> Suggestions;

    VQ_MEMBERS(Suggestions);
};

// Takes the `Uuid` of a `BookmarkSuggestionDto`. The reply names the saved bookmark in
// `BookmarkInfo`, and that id, not the suggestion's, is the one to archive it by later.
struct BookmarkBookmarkSuggestionDto {
    // Spelled with a small first letter, unlike the other fields, here and in
    // `DismissBookmarkSuggestionDto`. Keep the spelling, since `VQ_MEMBERS` is given the name as
    // it stands.
    std::string bookmarkSuggestionUuid;

    VQ_MEMBERS(bookmarkSuggestionUuid);
};

struct BookmarkBookmarkSuggestionResponseDto {
    BookmarkInfoDto BookmarkInfo;
    std::optional<VelquorShared::FamiliarityTier> FamiliarityTier;
    int BookmarksTotalCount = 0;

    VQ_MEMBERS(BookmarkInfo, FamiliarityTier, BookmarksTotalCount);
};

struct DismissBookmarkSuggestionDto {
    std::string bookmarkSuggestionUuid;

    VQ_MEMBERS(bookmarkSuggestionUuid);
};

// Has no fields: the reply tells nothing beyond its own arrival.
struct DismissBookmarkSuggestionResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
