/*
 * Drives a VirtualList through the NumberedList fixture and checks which rows have cells, where
 * those cells lie and how far the list is scrolled. The tests change the row count or the layout,
 * then compare the result with the arithmetic of equally tall rows. Shows asks what is on the
 * screen, while GetCellViewAtDataIndex asks which cell holds a row at the moment. The fixture's
 * cellsMade and filled tell a newly made cell from one that is only filled again.
 */
#include "engine/ui/controls/VirtualList.h"

#include "engine/ui/UiSpace.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "support/NumberedList.h"

namespace Velquor {
namespace {

// Distance from the start of one row to the start of the next: row n starts at n * PITCH as long
// as the cells before it keep their full size.
constexpr float PITCH = NumberedList::ROW_SIZE + NumberedList::SPACING;

bool Shows(int row) {
    return ScreenTarget::Text(fmt::format("Row {}", row)).IsVisible();
}

class VirtualListTest : public EngineTest {};

TEST_F(VirtualListTest, ShowsTenThousandRowsWithAScreenfulOfCells) {
    NumberedList rows(10'000);
    const Ref<VirtualList> list = rows.list;
    RunFrames();
    EXPECT_TRUE(Shows(0) && Shows(9) && !Shows(10));
    // Spacing lies only between rows, so n rows have n - 1 gaps and one SPACING comes off.
    EXPECT_EQ(list->Self()->ChildAt(0).Height(), 10'000 * PITCH - NumberedList::SPACING);

    Hand(*this).Drag("List", {0, 300});
    RunFor(4);
    // Rounds down to the row at the top edge. It may be partly cut off, so the checks use its
    // neighbours instead.
    const auto top = static_cast<int>(list->ScrollPosition() / PITCH);
    EXPECT_GT(top, 4);
    EXPECT_TRUE(!Shows(top - 1) && Shows(top + 1) && Shows(top + 9));
    EXPECT_EQ(list->GetCellViewAtDataIndex(top + 1)->DataIndex(), top + 1);
    EXPECT_FALSE(list->GetCellViewAtDataIndex(0) || list->GetCellViewAtDataIndex(-1));

    Await(list->JumpToDataIndex(9'999, 0.5f).AsTask());
    // The last row cannot reach the top edge, so the jump stops at the end of the scroll range.
    EXPECT_EQ(list->ScrollPosition(), list->ScrollSize());
    EXPECT_TRUE(Shows(9'999));
    EXPECT_LE(rows.cellsMade, 13);

    rows.rows = 0;
    list->ReloadData(1);
    EXPECT_THAT(ScreenTarget::VisibleTexts(), testing::IsEmpty());
}

TEST_F(VirtualListTest, LoadsOnlyOnceEnabledAndCanSpareTheFirstCell) {
    NumberedList rows(3);
    rows.list->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(rows.cellsMade, 0);
    rows.list->SetEnabled(true);
    RunFrames();

    const Ref<ListCell> first = rows.list->GetCellViewAtDataIndex(0);
    rows.filled.clear();
    rows.rows = 4;
    rows.list->ReloadDataKeepingFirstCell(0);
    // Row 0 is not filled again, and the cell it had before the reload still holds it.
    EXPECT_THAT(rows.filled, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(rows.list->GetCellViewAtDataIndex(0), first);

    rows.rows = 50;
    rows.list->ReloadData(0.5f);
    // The argument is a share of the scroll range: 0.5 of 50 rows brings row 25 into view.
    EXPECT_EQ(rows.list->ScrollPosition(), rows.list->ScrollSize() / 2);
    EXPECT_TRUE(Shows(25));
}

TEST_F(VirtualListTest, RowsAddedAtTheEndLeaveTheShownCellsAndTheFlingAlone) {
    NumberedList rows(12);
    const Ref<VirtualList> list = rows.list;
    RunFrames();
    list->SetScrollPosition(list->ScrollSize());
    RunFrames();
    const Ref<ListCell> kept = list->GetCellViewAtDataIndex(10);
    const float position = list->ScrollPosition();
    list->SetVelocity({0, 500});
    rows.filled.clear();

    rows.rows = 20;
    list->ReloadDataFrom(11);
    // Row 11 is filled again and row 12 comes into reach; rows 13 to 19 get no cell yet.
    EXPECT_THAT(rows.filled, testing::ElementsAre(11, 12));
    EXPECT_EQ(list->GetCellViewAtDataIndex(10), kept);
    EXPECT_EQ(list->ScrollPosition(), position);
    EXPECT_EQ(list->Velocity().y, 500);

    rows.rows = 5;
    // The index lies past the 5 rows that remain, and the old position may too.
    list->ReloadDataFrom(20);
    EXPECT_EQ(list->ScrollPosition(), list->ScrollSize());
    EXPECT_TRUE(Shows(4));
}

TEST_F(VirtualListTest, AShrunkenCellPullsUpTheRestAndTheSpacerKeepsTheLength) {
    NumberedList rows(20);
    const Ref<VirtualList> list = rows.list;
    RunFrames();
    const float length = list->Content()->Height();
    const auto topOf = [&](int row) { return -list->GetCellViewAtDataIndex(row)->Self()->OffsetMax().y; };

    list->GetCellViewAtDataIndex(1)->Find<LayoutElement>()->SetMinHeight(NumberedList::ROW_SIZE - 60);
    // The spacer takes up the 60 that the cell gave away, so the content keeps its length.
    list->TrailingSpacer()->SetMinHeight(60);
    RunFrames();
    EXPECT_EQ(topOf(1), list->GetScrollPositionForCellViewIndex(1));
    EXPECT_EQ(topOf(2), 2 * PITCH - 60);
    EXPECT_TRUE(Shows(10));
    EXPECT_EQ(list->Content()->Height(), length);
}

TEST_F(VirtualListTest, AnEndlessViewportMakesEveryRowAndLeavesNoTrace) {
    NumberedList rows(40);
    const Ref<VirtualList> list = rows.list;
    list->Self()->SetHeight(std::numeric_limits<float>::max());
    list->ReloadData();
    RunFrames(20);
    EXPECT_EQ(rows.cellsMade, 40);
    EXPECT_EQ(list->GetCellViewAtDataIndex(39)->Self()->Size(), Vec2(600, NumberedList::ROW_SIZE));
    // The huge height must not turn positions into infinity or NaN, which would outlast the return
    // to 1000 below.
    EXPECT_TRUE(std::isfinite(list->ScrollPosition()) && std::isfinite(list->NormalizedY()));
    for (int row = 0; row < 40; ++row) {
        const Vec3 position = list->GetCellViewAtDataIndex(row)->Self()->Position();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << row;
    }

    list->Self()->SetHeight(1000);
    list->ReloadData();
    RunFrames();
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_TRUE(Shows(0) && Shows(9) && !list->GetCellViewAtDataIndex(39));
}

TEST_F(VirtualListTest, ARowRunsFromTheStartOfTheReadingDirection) {
    NumberedList rows(100, true);
    for (const bool rightToLeft : {false, true}) {
        Layout::SetRightToLeft(rightToLeft);
        RunFrames();
        rows.list->JumpToDataIndex(50);
        RunFrames();
        ASSERT_TRUE(Shows(50) && Shows(55) && !Shows(49));
        const auto xOf = [&](int row) { return rows.list->GetCellViewAtDataIndex(row)->Self()->Position().x; };
        // Row 51 lies left of row 50 only when reading runs from right to left.
        EXPECT_EQ(xOf(51) < xOf(50), rightToLeft);
    }
}

}  // namespace
}  // namespace Velquor
