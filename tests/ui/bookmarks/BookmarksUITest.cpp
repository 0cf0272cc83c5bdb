/*
 * Tests the popup that lists the saved words, with its paging, search, filters, sorting, archiving
 * and reading aloud. The popup is opened through the profile's event, worked by taps and typing,
 * and judged by its rows and by the list requests it sent. Many tests delay or refuse replies so
 * that an old answer meets a newer wish. The search, the tier filter and the sort direction live
 * in the stored preferences, which some tests set or read directly.
 */
#include "ui/bookmarks/BookmarksUI.h"

#include <set>

#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeTest.h"
#include "cityhome/profile/BookmarksProfileStatsUI.h"
#include "engine/device/Device.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/bookmarks/list/BookmarkWordCellUI.h"
#include "ui/bookmarks/list/BookmarksScrollerController.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

constexpr const char* LIST = "/bookmark/getList";
constexpr const char* ARCHIVE = "/bookmark/archive";

/// The fixture's 25 bookmarks fill a page and a quarter.
class BookmarksUITest : public CityHomeTest {
protected:
    // The base fixture must be set up before the popup can be shown. The list is looked up once
    // and kept, as the popup lives through closing and reopening.
    void SetUp() override {
        CityHomeTest::SetUp();
        popup = Show("bookmarks/BookmarksPopup");
        list = popup->FindInChildren<VirtualList>();
    }

    // The second that follows lets the first page arrive, unless the test delays it.
    void Open() {
        BookmarksProfileStatsUI::OnShowBookmarksClicked.Raise();
        RunFor(1);
    }
    /// Types into the search field and submits it.
    void Search(const std::string& letters) {
        hand.Tap("Search");
        hand.Type(letters);
        hand.TapKey("Return");
    }
    void Close() {
        hand.Tap("Close");
        RunFor(0.5);
    }
    void ScrollTo(float position) {
        list->SetScrollPosition(position);
        RunFrames(2);
    }
    // Row 0 holds the categories, so words start at row 1. The result can be empty, for instance
    // for a row that has no cell at the moment.
    Ref<BookmarkWordCellUI> Cell(int row) const { return list->GetCellViewAtDataIndex(row).As<BookmarkWordCellUI>(); }
    // Returns right after the tap, without waiting for the server; the caller must let time run
    // before it checks the result.
    void Archive(int row) {
        hand.Tap(Cell(row)->Self()->FindDeep("Options"));
        RunFor(0.3);
        hand.Tap("Area/Archive");
    }

    /// Scrolls through the whole list, and so loads every page.
    std::vector<std::string> AllRows() {
        std::vector<std::string> words;
        // The number of cells is read anew on each pass, because the list grows when jumping near
        // its end loads another page.
        for (int row = 1; row < list->NumberOfCells(); ++row) {
            list->JumpToDataIndex(row);
            RunFrames(5);
            if (Cell(row)) words.push_back(Cell(row)->Bookmark().CanonicalForm);
        }
        ScrollTo(0);
        return words;
    }
    // Counts requests as they were sent, in order, including those that were refused.
    std::vector<int> PagesAsked() const {
        std::vector<int> pages;
        for (const auto& request : Sent<GetBookmarkListDto>(LIST)) pages.push_back(request.PageNumber);
        return pages;
    }
    // Needs at least one list request to have been sent.
    GetBookmarkListDto LastQuery() const { return Sent<GetBookmarkListDto>(LIST).back(); }
    static PreferencesManager& Stored() { return *Game().PreferencesManager; }

    Ref<Object> popup;
    Ref<VirtualList> list;
};

TEST_F(BookmarksUITest, TheCategoryRowKeepsItsPlaceWhileItsCellIsAway) {
    Open();
    const Ref<Object> cell = list->GetCellViewAtDataIndex(0)->Self();
    const Ref<ScrollView> row = cell->FindDeep("Categories")->FindInChildren<ScrollView>();
    row->SetNormalizedX(0.7f);
    RunFrames(3);
    list->JumpToDataIndex(20);
    RunFrames(5);
    // Makes sure that the cell really left the view; otherwise the kept position would prove
    // nothing.
    ASSERT_FALSE(cell->IsActive());
    ScrollTo(0);
    RunFrames(5);
    EXPECT_EQ(list->GetCellViewAtDataIndex(0)->Self(), cell);
    EXPECT_FLOAT_EQ(row->NormalizedX(), 0.7f);
}

TEST_F(BookmarksUITest, PagesAreLoadedOnceAndAgainOnlyAfterAChange) {
    Open();
    const std::vector<std::string> words = AllRows();
    EXPECT_EQ(std::set(words.begin(), words.end()).size(), 25u);
    // The 25 words and the category row.
    EXPECT_EQ(list->NumberOfCells(), 26);
    Close();
    Open();
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 2));

    Close();
    // Raised while the popup is closed: the next opening must notice it and ask for page 1 again,
    // whereas the opening before made no request.
    WordExplorerBookmarkButton::OnBookmarkAdded.Raise({});
    Open();
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 2, 1));
}

TEST_F(BookmarksUITest, FastTypingAsksOnceForTheFirstPageAndASlowOldPageIsDropped) {
    Open();
    tap->Delay(LIST, 1);
    // Asks for page 2, whose reply is still on its way when the typing starts.
    ScrollTo(list->ScrollSize());
    ScrollTo(0);
    hand.Tap("Search");
    for (const char* letters : {" p", "a", "n "}) {
        hand.Type(letters);
        // Gives the list an occasion to load more between the letters, while the search is still
        // pending.
        list->OnScrolled.Raise({});
        RunFor(0.5);
        EXPECT_TRUE(Shows("MoreSpinner"));
    }
    RunFor(1);

    EXPECT_TRUE(The<InputField>().HasFocus());
    // The three bursts of typing lead to a single request for page 1, the last one. The late reply
    // for page 2 belongs to the old query and must add no rows.
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 2, 2, 1));
    // The typed text is " pan "; the spaces at its ends are not sent.
    EXPECT_EQ(LastQuery().SearchQuery, "pan");
    EXPECT_THAT(AllRows(), ElementsAre("pan"));
}

TEST_F(BookmarksUITest, ASubmittedSearchReplacesThePendingOneAndMayFindNothing) {
    Open();
    Search("zebra");
    RunFor(0.2);
    EXPECT_TRUE(Shows("NoMatch"));
    EXPECT_FALSE(Shows("NothingSaved"));
    RunFor(2);
    // One request from the opening and one from the submit. The search that typing had scheduled
    // must not follow later, hence the wait before this check.
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 1));
}

TEST_F(BookmarksUITest, AFailedSearchSaysSoUntilTheNextOneFinds) {
    Open();
    Refuse(LIST);
    Search("pan");
    RunFor(1);
    EXPECT_TRUE(Sees("The search failed"));
    // A failure must not pass for a search without matches.
    EXPECT_FALSE(Shows("NoMatch"));

    tap->Restore(LIST);
    const size_t asked = CallCount(LIST);
    hand.Tap("Search");
    // Shortens the text from "pan" to "pa", so that the new search differs from the failed one.
    hand.TapKey("Backspace");
    hand.TapKey("Return");
    RunFor(1);
    EXPECT_GT(CallCount(LIST), asked);
    EXPECT_FALSE(Shows("Failed"));
    // More than the category row and a single word.
    EXPECT_GT(list->NumberOfCells(), 2);
}

TEST_F(BookmarksUITest, OfTwoFiltersAnsweredOutOfOrderTheLastOneHolds) {
    Open();
    const auto toggle = [&](int index) { return Ref(&popup->FindDeep("Tiers")->FindDeep("Toggles")->ChildAt(index)); };
    // Keeps the first filter's reply on its way when the second filter is tapped.
    tap->Delay(LIST, 1);
    hand.Tap(toggle(0));
    hand.Tap(toggle(1));
    RunFor(3);
    EXPECT_EQ(Stored().GetFamiliarityTier(), FamiliarityTier::Familiar);
    // Without a first row, the loop below could pass without checking anything.
    ASSERT_TRUE(Cell(1));
    for (const auto& cell : popup->FindAllInChildren<BookmarkWordCellUI>()) {
        EXPECT_EQ(cell->Bookmark().FamiliarityTier, FamiliarityTier::Familiar);
    }

    // Tapping the chosen tier again lifts the filter. The request itself is checked, so its
    // delayed reply does not matter.
    hand.Tap(toggle(1));
    RunFor(0.5);
    EXPECT_EQ(LastQuery().SelectedFamiliarityTier, std::nullopt);
}

TEST_F(BookmarksUITest, TheAlphabetRunsFromAUntilItIsChosenAgainAndTheExportFollows) {
    Open();
    // The same steps run twice: the first choice sorts from A, the second turns the order round.
    // The copied text must begin with the same word as the list.
    for (const char* first : {"azúcar", "tiempo"}) {
        hand.Tap("Sort");
        RunFor(0.3);
        hand.Tap("ByLetter");
        RunFor(0.5);
        EXPECT_EQ(Cell(1)->Bookmark().CanonicalForm, first);
        hand.Tap("Share");
        RunFor(0.2);
        EXPECT_THAT(Device::Clipboard(), testing::StartsWith(first));
    }
}

TEST_F(BookmarksUITest, ASlowArchiveDuringASlowPageNeitherReturnsNorLosesARow) {
    Open();
    tap->Delay(LIST, 2);
    // Starts the slow request for page 2, then returns to the top, where the row to archive is.
    ScrollTo(list->ScrollSize());
    ScrollTo(0);
    RunFor(1.5);
    // Noted now, because cells are reused and this one will show another word.
    const std::string archived = Cell(2)->Bookmark().CanonicalForm;
    tap->Delay(ARCHIVE, 1);
    Archive(2);
    // Before the archive is reported, the cell has gone to another word.
    ScrollTo(700);
    RunFor(6);

    const std::vector<std::string> words = AllRows();
    // 25 less the archived one. The late page must neither bring the word back nor skip the one
    // that moved up into its place.
    EXPECT_EQ(words.size(), 24u);
    EXPECT_THAT(words, testing::Not(testing::Contains(archived)));
    EXPECT_TRUE(Sees("24"));
}

TEST_F(BookmarksUITest, ArchivingTheLastBookmarkShowsTheHint) {
    // Archives 24 of the 25 directly on the server before the popup opens, so the list starts with
    // a single word.
    for (int number = 1; number < 25; ++number) {
        Await(Game().NetworkManager->ArchiveBookmark({BookmarkType::Word, fmt::format("bookmark-{}", number)}).Start());
    }
    Open();
    EXPECT_FALSE(Shows("NothingSaved"));
    Archive(1);
    RunFor(1);
    EXPECT_TRUE(Shows("NothingSaved"));
    EXPECT_FALSE(Shows("MoreSpinner"));
}

TEST_F(BookmarksUITest, AFailedPageKeepsTheRowsAndAFailedFirstPageClearsTheQuery) {
    Stored().SetSortDirection(SortDirection::Ascending);
    Open();
    Refuse(LIST);
    // Page 2 is refused, but the 20 words of page 1 stay, and with the category row that makes 21
    // cells.
    EXPECT_EQ(AllRows().size(), 20u);
    EXPECT_EQ(list->NumberOfCells(), 21);
    EXPECT_THAT(PagesAsked(), ElementsAre(1, 2));

    Close();
    Stored().SetSearchQuery("pan");
    Stored().SetFamiliarityTier(FamiliarityTier::Seen);
    Open();
    // A failed first page closes the popup and drops the search and the tier, so the next opening
    // does not repeat them. The sort direction is kept.
    EXPECT_FALSE(The<BookmarksUI>().IsShown());
    EXPECT_EQ(Stored().GetSearchQuery(), std::nullopt);
    EXPECT_EQ(Stored().GetFamiliarityTier(), std::nullopt);
    EXPECT_EQ(Stored().GetSortDirection(), SortDirection::Ascending);

    // The next opening asks with no query at all, not with an empty one.
    tap->Restore(LIST);
    Open();
    EXPECT_TRUE(The<BookmarksUI>().IsShown());
    EXPECT_THAT(tap->Calls(LIST).back().body, testing::HasSubstr(R"("SearchQuery":null)"));
}

TEST_F(BookmarksUITest, AVoiceThatComesLateReadsARowSlowerUntilAnotherIsRead) {
    tap->Delay("/gameMenu/getAssistantVoice", 1);
    Open();
    RunFor(1);
    std::vector<float> lengths;
    // Taken from the popup, so that the lengths come from its own speaker.
    const Ref<SpeechSynthesisController> speaker = popup->FindInChildren<SpeechSynthesisController>();
    Listen(speaker->OnSpeechPlaybackStarted,
           [&](const SpeechPlaybackInfo& info) { lengths.push_back(info.LengthInSeconds); });
    // Row 2 is read at the normal rate, then slower as a repeat. Reading row 1 in between resets
    // it, so the fourth reading is as long as the first.
    for (const int row : {2, 2, 1, 2}) {
        hand.Tap(Cell(row)->Self()->FindDeep("Gloss"));
        // Lets each reading end before the next tap, so that none is cut short.
        WaitFor(speaker->OnSpeechPlaybackFinished);
        RunFor(0.1);
    }
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_GT(lengths[1], lengths[0]);
    EXPECT_FLOAT_EQ(lengths[3], lengths[0]);
}

TEST_F(BookmarksUITest, ACellThatComesBackAsAnotherWordReadsItAtTheNormalRate) {
    Open();
    RunFor(1);
    std::vector<float> lengths;
    const Ref<SpeechSynthesisController> speaker = popup->FindInChildren<SpeechSynthesisController>();
    Listen(speaker->OnSpeechPlaybackStarted,
           [&](const SpeechPlaybackInfo& info) { lengths.push_back(info.LengthInSeconds); });
    const auto read = [&](const Ref<BookmarkWordCellUI>& cell) {
        hand.Tap(cell->Self()->FindDeep("Gloss"));
        WaitFor(speaker->OnSpeechPlaybackFinished);
        RunFor(0.1);
    };
    const Ref<BookmarkWordCellUI> cell = Cell(1);
    read(cell);
    // The repeat leaves the cell at the slower rate, which must not carry over to its next word.
    read(cell);
    const std::string first = cell->Bookmark().Uuid;
    hand.Tap("Sort");
    RunFor(0.3);
    hand.Tap("ByLetter");
    RunFor(0.5);
    // The test needs the same cell object with a different word in it; both are checked before
    // going on.
    ASSERT_EQ(Cell(1), cell);
    ASSERT_NE(cell->Bookmark().Uuid, first);

    read(cell);
    read(Cell(2));
    read(cell);
    ASSERT_EQ(lengths.size(), 5u);
    // Index 2 is the new word's first reading. Index 4 follows a reading of another row and is
    // therefore at the normal rate, so equal lengths show that the first one was too.
    EXPECT_FLOAT_EQ(lengths[2], lengths[4]);
}

}  // namespace
}  // namespace Velquor
