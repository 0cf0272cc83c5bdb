/*
 * Turns typing, filter choices and sort choices into stored preferences and announces them through
 * one static event. User input goes from a control to its handler, which stores the value and then
 * raises the event. A loaded reply goes the other way through UpdateToggles, which rebuilds the
 * rows and stores their selection without raising it. The preferences are the shared state: the
 * search and filter handlers compare against them to drop changes that change nothing, and the
 * sort icons are read back from them.
 */
#include "ui/bookmarks/query/BookmarkQueryCellUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Strings.h"
#include "engine/text/Icon.h"
#include "engine/ui/controls/InputField.h"
#include "ui/bookmarks/query/FilterRowUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr int FRAMES_BEFORE_CENTRING = 2;

PreferencesManager& Stored() {
    return *GameManager::Instance->PreferencesManager;
}

// No id means no filter, which stays distinct from an option whose id is 0. The cast does not
// check that the id is a known value.
template <class Filter>
std::optional<Filter> AsFilter(std::optional<int> id) {
    return id ? std::optional(static_cast<Filter>(*id)) : std::nullopt;
}

}  // namespace

VQ_REGISTER(BookmarkQueryCellUI);

void BookmarkQueryCellUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, searchInputField, clearButton, categoryRow, familiarityRow);
    VQ_REQUIRED(fields, sortDirectionImg, sortModeImg, sortDialog, searchBoxView);
}

void BookmarkQueryCellUI::Created() {
    Listen(searchInputField->OnValueChanged, &BookmarkQueryCellUI::HandleSearchValueChanged);
    Listen(searchInputField->OnSubmit, [] { OnFiltersHasChanged.Raise(false); });
    Listen(clearButton->OnButtonClicked, [this] { searchInputField->SetText({}); });
    Listen(categoryRow->OnSelectionChanged, &BookmarkQueryCellUI::HandleCategoryChanged);
    Listen(familiarityRow->OnSelectionChanged, &BookmarkQueryCellUI::HandleFamiliarityChanged);
    Listen(sortDialog->OnSortButtonClicked, &BookmarkQueryCellUI::HandleSortButtonClicked);
    clearButton->Self()->SetActive(false);
    UpdateButtonIcons();
}

void BookmarkQueryCellUI::UpdateToggles(const GetBookmarkListResponseDto& reply, bool resetPosition) {
    // Without a selected option a row returns no id, and the stored filter is cleared below.
    const std::optional<int> category = categoryRow->UpdateToggles(reply.CategoryFilters, resetPosition);
    const std::optional<int> tier = familiarityRow->UpdateToggles(reply.FamiliarityTierFilters, resetPosition);
    // Storing writes a file, which every page of a fling should not do.
    if (const auto filter = AsFilter<KnowledgeCategoryFilter>(category); filter != Stored().GetKnowledgeCategory())
        Stored().SetKnowledgeCategory(filter);
    if (const auto filter = AsFilter<FamiliarityTier>(tier); filter != Stored().GetFamiliarityTier())
        Stored().SetFamiliarityTier(filter);
}

// Centring measures the toggles' rectangles, so it runs two frames after the call instead of
// straight away.
Task<> BookmarkQueryCellUI::AlignSelectedTogglesToCenter() {
    co_await Frames(FRAMES_BEFORE_CENTRING);
    categoryRow->AlignSelectedToggleToCenter();
    familiarityRow->AlignSelectedToggleToCenter();
}

// The silent setter skips HandleSearchValueChanged, so the clear button has to be updated here.
void BookmarkQueryCellUI::UpdateSearchInputTextWithoutNotify(const std::string& text) {
    searchInputField->SetTextWithoutNotify(text);
    clearButton->Self()->SetActive(!text.empty());
}

bool BookmarkQueryCellUI::HasToggleInCategory() const {
    return categoryRow->HasToggles();
}

void BookmarkQueryCellUI::HandleSearchValueChanged(const std::string& text) {
    const std::string trimmed = Strings::Trim(text);
    clearButton->Self()->SetActive(!trimmed.empty());
    // With "cat" stored, typing a space after it trims to the same query and announces nothing.
    if (trimmed == Stored().GetSearchQuery()) return;
    Stored().SetSearchQuery(trimmed);
    OnFiltersHasChanged.Raise(true);
}

void BookmarkQueryCellUI::HandleCategoryChanged(std::optional<int> id) {
    const auto filter = AsFilter<KnowledgeCategoryFilter>(id);
    if (filter == Stored().GetKnowledgeCategory()) return;
    Stored().SetKnowledgeCategory(filter);
    OnFiltersHasChanged.Raise(false);
}

void BookmarkQueryCellUI::HandleFamiliarityChanged(std::optional<int> id) {
    const auto filter = AsFilter<FamiliarityTier>(id);
    if (filter == Stored().GetFamiliarityTier()) return;
    Stored().SetFamiliarityTier(filter);
    OnFiltersHasChanged.Raise(false);
}

// Needs no comparison: the entry of the current mode carries the opposite direction, and another
// entry a different mode, so a click changes the order either way.
void BookmarkQueryCellUI::HandleSortButtonClicked(VocabularySortMode mode, SortDirection direction) {
    Stored().SetVocabularySortMode(mode);
    Stored().SetSortDirection(direction);
    // Reads the preferences, so both values must be stored first. It also gives the dialog's
    // entries their directions for the next click.
    UpdateButtonIcons();
    OnFiltersHasChanged.Raise(false);
}

void BookmarkQueryCellUI::UpdateButtonIcons() {
    const VocabularySortMode mode = Stored().GetVocabularySortMode();
    const SortDirection direction = Stored().GetSortDirection();
    sortDialog->UpdateButtonsIconsDirection(mode, direction);
    PointSortArrow(*sortDirectionImg, direction);
    // The lookup throws if the stored mode has no entry in the dialog.
    sortModeImg->SetGlyph(sortDialog->GetVocabularySortModeGlyph(mode));
}

}  // namespace Velquor
