#include "engine/ui/layout/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace Velquor {
namespace {

/// Stands for a text: lines of height 10 that wrap.
class Prose : public Component, public LayoutSource {
public:
    float PreferredWidth() override { return length; }
    float PreferredHeight(float width) override { return 10 * std::ceil(length / std::max(width, 1.f)); }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, length); }

    float length = 0;
};

VQ_REGISTER(Prose);

class LayoutTest : public CanvasTest {};

constexpr std::string_view NESTED = R"(
    <Object name="Card" anchor="top-left" width="300">
      <VerticalLayout padding="10" spacing="5"/>
      <Object name="Row">
        <HorizontalLayout spacing="20" align="TopLeft"/>
        <Object name="Icon" size="60 20"/>
        <Object name="Text"><Prose length="700"/></Object>
      </Object>
      <Object name="Footer" height="30"/>
    </Object>)";

TEST_F(LayoutTest, PlacesTheLastChild) {
    const struct {
        const char* group;
        const char* children;
        const char* place;
    } cases[] = {
        {R"(<VerticalLayout padding="1 2 3 4" spacing="10"/>)", R"(<Object name="X" height="20"/>)", "4 51 394 20"},
        {R"(<VerticalLayout align="BottomRight"/>)", R"(<Object name="X" size="50 20"/>)", "350 180 50 20"},
        {R"(<VerticalLayout reverse="true"/>)", R"(<Object name="X" height="20"/>)", "0 0 400 20"},
        {R"(<VerticalLayout/>)", R"(<Object name="X"><LayoutElement flex="1"/></Object>)", "0 40 400 160"},
        {R"(<VerticalLayout/>)", R"(<Object name="X"><LayoutElement minHeight="7" maxWidth="100"/></Object>)",
         "150 40 100 7"},
        {R"(<VerticalLayout/>)", R"(<Object name="Y" height="9" active="false"/><Object name="X" height="1"/>)",
         "0 40 400 1"},
        {R"(<HorizontalLayout/>)", R"(<Object name="X"><Prose length="50"/></Object>)", "100 95 50 10"},
        {R"(<HorizontalLayout/>)", R"(<Object name="X"><Prose length="600"/></Object>)", "100 90 300 20"},
        {R"(<HorizontalLayout/>)",
         R"(<Object name="Y"><LayoutElement flex="1"/></Object><Object name="X"><LayoutElement flex="2"/></Object>)",
         "200 0 200 200"},
        {R"(<GridLayout columns="2" spacing="20"/>)", R"(<Object name="Y"/><Object name="X" height="10"/>)",
         "0 60 190 10"},
        {R"(<GridLayout cellSize="150 30" align="Top"/>)", R"(<Object name="Y"/><Object name="X"/>)", "50 30 150 30"},
        {R"(<GridLayout align="Top"/>)", R"(<Object name="X" size="350 10"/>)", "25 40 350 10"},
    };
    for (const auto& [group, children, place] : cases) {
        Show(fmt::format(R"(<Object name="Group" anchor="top-left" size="400 200">
                              {}<Object name="First" size="100 40"/>{}
                            </Object>)",
                         group, children));
        EXPECT_EQ(Place("X"), place) << group << children;
    }
}

TEST_F(LayoutTest, NestedGroupsFollowTheirContentAndThenRest) {
    Show(NESTED);
    EXPECT_EQ(Place("Text"), "90 10 200 40");
    EXPECT_EQ(Place("Card"), "0 0 300 95");

    Named("Icon")->SetWidth(160);
    Layout::Rebuild();
    EXPECT_EQ(Place("Footer"), "10 85 280 30");

    Named("Icon")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Place("Card"), "0 0 300 85");

    const int64_t applied = Layout::AppliedCount();
    Named("Card")->SetAnchoredX(50);
    RunFrames(3);
    EXPECT_EQ(Layout::AppliedCount(), applied);
}

TEST_F(LayoutTest, ACopyDoesNotTakeALaidOutSizeForItsOwn) {
    Show(NESTED);
    const Ref<Object> copy = Instantiate(Named("Card"), Named("Canvas"));
    copy->SetWidth(800);
    RunFrames();
    EXPECT_EQ(copy->FindDeep("Text")->Size(), Vec2(700, 10));
    EXPECT_EQ(copy->Height(), 75);
}

TEST_F(LayoutTest, MirrorsUnderRightToLeftUnlessCodeTookOver) {
    Show(
        fmt::format(R"({}<Object name="Close" anchor="top-right" size="40 40" pos="-8 0"><Mirror/></Object>)", NESTED));
    Layout::SetRightToLeft(true);
    RunFrames();
    EXPECT_EQ(Place("Icon"), "230 10 60 20");
    EXPECT_EQ(Place("Close"), "8 0 40 40");
    EXPECT_EQ(Instantiate(Named("Close"), Named("Canvas"))->Position(), Named("Close")->Position());

    Get<HorizontalLayout>("Row")->SetReversed(true);
    RunFrames();
    EXPECT_EQ(Place("Icon"), "230 10 60 20");

    Layout::SetRightToLeft(false);
    EXPECT_EQ(Place("Close"), "672 0 40 40");
}

TEST_F(LayoutTest, TheCanvasScalesWithTheScreensWidth) {
    Show(R"(<Object name="Bar" anchor="stretch-bottom" height="100" inset="0 20"/>)");
    Device::SetScreenSize({360, 800});
    RunFrames();
    EXPECT_EQ(Place("Bar"), "10 750 340 50");

    const Ref<Canvas> canvas = Get<Canvas>("Canvas");
    canvas->SetScaling(CanvasScaling::ConstantPixels);
    RunFrames();
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_EQ(Place("Bar"), "20 700 320 100");
}

TEST_F(LayoutTest, AFitterGivesItsObjectTheSizeOfItsContentOnTheChosenAxes) {
    Show(R"(<Object name="Note" anchor="top-left" size="300 500"><ContentFitter/><Prose length="700"/></Object>)");
    EXPECT_EQ(Place("Note"), "0 0 300 30");
    Get<ContentFitter>("Note")->SetFits(true, false);
    RunFrames();
    EXPECT_EQ(Place("Note"), "0 0 700 30");
}

}  // namespace
}  // namespace Velquor
