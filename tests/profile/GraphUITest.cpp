/*
 * Plots lists of plain numbers on the profile's graph and reads the result back from the objects
 * drawn: lines, filled area, dots and halos. Plot has to run before columns, Lines or the area are
 * looked at, and each call replaces what the last one drew. The label rules are static and are
 * checked without a graph.
 */
#include "engine/ui/graphics/Polygon.h"
#include "engine/ui/graphics/Polyline.h"
#include "profile/statistics/GraphDataPointUI.h"
#include "profile/statistics/GraphUI.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using enum GraphUI::LabelType;

/// Stands for a day that is yet to come.
constexpr int LATER = -1;

class GraphUITest : public AppTest {
protected:
    void SetUp() override {
        StartManagers();
        graph = Show("cityhome/profile/Graph")->Find<GraphUI>();
        graph->Self()->SetWidth(600);
    }

    // A value becomes a point dated yesterday, and LATER a point dated tomorrow with the value 0.
    // The graph can therefore tell a day yet to come from a day with nothing done only by its
    // date.
    void Plot(const std::vector<int>& values) {
        std::vector<GraphUI::DataPoint> points;
        for (const int value : values)
            points.push_back({DateTime::Now().AddDays(value == LATER ? 1 : -1), std::max(value, 0)});
        graph->Initialize(points, Date);
        columns = graph->FindAllInChildren<GraphDataPointUI>();
    }

    /// From left to right, each line's number of points, negative for a grey line.
    std::vector<int> Lines() const {
        std::vector<int> lines;
        for (const Ref<Polyline>& line : graph->FindAllInChildren<Polyline>()) {
            const int points = static_cast<int>(line->Points().size());
            // The children come in the reverse of their order on screen, so each one is put at the
            // front. A red share above 0.25 tells grey from the line's usual colour.
            lines.insert(lines.begin(), line->GetColor().r > 0.25f ? -points : points);
        }
        return lines;
    }

    Ref<GraphUI> graph;
    std::vector<Ref<GraphDataPointUI>> columns;
};

TEST_F(GraphUITest, LinesTurnGreyAtZeroAndStopAtTheFuture) {
    // Neighbouring lines share a point: 5, 6, 0, 7, 8 gives 5-6 in colour, 6-0-7 in grey and 7-8
    // in colour, hence 2, -3, 2. The area has a corner per point and two on the base line, so 5 +
    // 2 = 7. The halo marks the last day that is not in the future, and -1 stands for none.
    const struct {
        std::vector<int> values;
        std::vector<int> lines;
        size_t areaCorners;
        int highlighted;
    } cases[] = {
        {{5, 6, 0, 7, 8}, {2, -3, 2}, 7, 4},
        {{5, 0, 0, 7}, {-4}, 6, 3},
        {{5, 6, LATER, LATER}, {2}, 4, 1},
        {{5, 6, LATER, 7, 8}, {2, 2}, 4, 4},
        {{5}, {}, 3, 0},
        {{LATER, LATER}, {}, 0, -1},
        {{}, {}, 0, -1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.values));
        Plot(test.values);
        ASSERT_EQ(columns.size(), test.values.size());
        EXPECT_EQ(Lines(), test.lines);
        const Ref<Polygon> area = graph->FindInChildren<Polygon>();
        // Days to come split the area into several paths, and only the first is counted: 5, 6
        // before the gap give 2 + 2 = 4.
        EXPECT_EQ(area ? area->Paths().front().size() : 0, test.areaCorners);
        for (int index = 0; index < std::ssize(columns); ++index) {
            EXPECT_EQ(columns[index]->Self()->FindDeep("Halo")->IsActive(), index == test.highlighted);
        }
    }
}

TEST_F(GraphUITest, TheScaleGrowsOnlyWithValuesAboveItsLeastTopAndTheLineMeetsTheDots) {
    // How far up the scale a dot sits, from 0 at the base line to 1 at the top. The columns are
    // read at each call, so it follows the latest Plot.
    const auto share = [&](int index) {
        const float zero = columns[index]->GetBottomPosition().y;
        return (columns[index]->GetDotPosition().y - zero) / (columns[index]->GetHeight() - zero);
    };
    Plot({100, 200});
    // 100 at a quarter of the height means a top of 400, although the greatest value is 200. With
    // 4000 the greatest value is itself the top, so 2000 sits at one half.
    EXPECT_FLOAT_EQ(share(0), 0.25f);
    Plot({2000, 4000});
    EXPECT_FLOAT_EQ(share(0), 0.5f);
    EXPECT_FLOAT_EQ(share(1), 1);

    const Ref<Polyline> line = graph->FindInChildren<Polyline>();
    const Vec3 end = line->Self()->ToWorldPoint(Vec3(line->Points().back(), 0));
    EXPECT_LT(glm::distance(end, columns[1]->Self()->FindDeep("Dot")->Position()), 0.01f);
}

TEST_F(GraphUITest, LabelsFollowTheirTypeAndLanguage) {
    // A Monday that ISO 8601 already counts to week 1 of 2025, so the week is "1" while the year
    // stays "24".
    const DateTime date(2024, 12, 30);
    EXPECT_EQ(GraphUI::GetLabelTextForType(CalendarWeek, date, "en"), "1");
    EXPECT_EQ(GraphUI::GetLabelTextForType(Month, date, "es"), "dic");
    EXPECT_EQ(GraphUI::GetLabelTextForType(Month, date, "no such language"), "Dec");
    EXPECT_EQ(GraphUI::GetLabelTextForType(Year, date, "en"), "24");
    EXPECT_EQ(GraphUI::GetLabelTextForType(Date, date, "en"), "12/30");

    const auto labelled = [](int count, GraphUI::LabelType type) {
        std::string marks;
        for (int index = 0; index < count; ++index) marks += GraphUI::ShouldShowLabel(index, count, type) ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(labelled(7, DayOfWeek), "x.x.x.x");
    // Every second month is marked from the second on, but the last is always marked, so the one
    // just before it is left out to keep the labels apart.
    EXPECT_EQ(labelled(13, Month), ".x.x.x.x.x..x");
    EXPECT_EQ(labelled(3, Year), "xxx");
}

}  // namespace

}  // namespace Velquor
