/*
 * Builds canvases from markup, lets the layout run and compares where objects end up. Place gives
 * a rectangle as text, "x y width height", measured from the top left with y down. Prose takes the
 * role of wrapping text with simple numbers, so that heights which depend on widths can be worked
 * out by hand. After a change a test mostly runs frames, or calls Layout::Rebuild, before it looks
 * again.
 */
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
    // Length over width, rounded up to whole lines: 700 at a width of 200 is 3.5, so 4 lines and a
    // height of 40. The floor of 1 avoids a division by zero while an object has no width yet.
    float PreferredHeight(float width) override { return 10 * std::ceil(length / std::max(width, 1.f)); }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, length); }

    // The width of the whole text on a single line, set from markup as in length="700".
    float length = 0;
};

VQ_REGISTER(Prose);

class LayoutTest : public CanvasTest {};

// The card is 300 wide with a padding of 10, which leaves 280. Icon and spacing take 80 of that,
// so Text gets 200 and wraps to a height of 40. The card's height follows as 10 + 40 + 5 + 30 + 10
// = 95.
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

// First, 100 by 40, precedes the children in a group of 400 by 200. With padding in the order top,
// right, bottom, left, the first case gives x 4, y 1 + 40 + 10 = 51 and width 400 - 2 - 4 = 394.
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
    // Flexible children share what is left: First takes 100 of 400, and the remaining 300 split 1
    // to 2, so X is 200 wide and starts at 200. In the grid of two columns X is the third child
    // and opens the second row at 40 + 20 = 60, in a column of (400 - 20) / 2 = 190.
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

    // A wider icon leaves Text 100, hence 7 lines, and Footer moves to 10 + 70 + 5 = 85. Rebuild
    // applies this at once, without a frame.
    Named("Icon")->SetWidth(160);
    Layout::Rebuild();
    EXPECT_EQ(Place("Footer"), "10 85 280 30");

    // An inactive child gives up its spacing too: Text gets the full 280, 3 lines, and the card
    // shrinks to 85.
    Named("Icon")->SetActive(false);
    RunFrames();
    EXPECT_EQ(Place("Card"), "0 0 300 85");

    const int64_t applied = Layout::AppliedCount();
    // Moving the card changes no size inside it, so no layout may be applied again in the frames
    // that follow.
    Named("Card")->SetAnchoredX(50);
    RunFrames(3);
    EXPECT_EQ(Layout::AppliedCount(), applied);
}

TEST_F(LayoutTest, ACopyDoesNotTakeALaidOutSizeForItsOwn) {
    Show(NESTED);
    const Ref<Object> copy = Instantiate(Named("Card"), Named("Canvas"));
    // The copy offers Text 800 - 20 - 80 = 700, just enough for one line. Had it kept the 200 by
    // 40 from the original's layout as a size of its own, it would not widen. The row is now as
    // high as the icon, so the card is 10 + 20 + 5 + 30 + 10 = 75.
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
    // Within the card the icon moves to 300 - 10 - 60 = 230, and Close keeps its gap of 8 but from
    // the left edge.
    EXPECT_EQ(Place("Icon"), "230 10 60 20");
    EXPECT_EQ(Place("Close"), "8 0 40 40");
    // A copy made while mirrored must land on the same spot, not be mirrored a second time.
    EXPECT_EQ(Instantiate(Named("Close"), Named("Canvas"))->Position(), Named("Close")->Position());

    // A value set by code holds as it is: reversed puts Text first and Icon at 10 + 200 + 20 =
    // 230. Mirroring on top of that would bring the icon back to 10.
    Get<HorizontalLayout>("Row")->SetReversed(true);
    RunFrames();
    EXPECT_EQ(Place("Icon"), "230 10 60 20");

    Layout::SetRightToLeft(false);
    EXPECT_EQ(Place("Close"), "672 0 40 40");
}

TEST_F(LayoutTest, TheCanvasIsAPhonesColumnOnAWideScreenWhileBackdropsCoverIt) {
    Show(R"(<Object name="Bar" anchor="stretch-bottom" height="100" inset="0 20"/>
            <Object name="Backdrop" anchor="stretch"><Image/></Object>
            <Object name="Popup" anchor="stretch">
              <Object name="Scrim" anchor="stretch"><Image/>
                <Object name="Strip" anchor="stretch-bottom" height="10"/>
              </Object>
              <Object name="Card" anchor="stretch" inset="10"><Image/></Object>
            </Object>)");
    struct Case {
        ScreenSize screen;
        const char* bar;
        const char* backdrop;
        const char* strip;
        const char* card;
    };
    // In these cases the scale is the smaller of width / 720 and height / 1280, and the column is
    // 720 units wide. At 1440 by 640 that is 0.5, so the column is 360 pixels from x 540, and Bar
    // with its inset of 20 units starts at 550.
    for (const auto& [screen, bar, backdrop, strip, card] :
         {Case{{360, 800}, "10 750 340 50", "0 0 360 800", "0 795 360 5", "5 5 350 790"},
          Case{{2000, 1280}, "660 1180 680 100", "0 0 2000 1280", "0 1270 2000 10", "650 10 700 1260"},
          Case{{1440, 640}, "550 590 340 50", "0 0 1440 640", "0 635 1440 5", "545 5 350 630"},
          Case{{720, 1280}, "20 1180 680 100", "0 0 720 1280", "0 1270 720 10", "10 10 700 1260"}}) {
        Device::SetScreenSize(screen);
        RunFrames();
        EXPECT_EQ(Place("Bar"), bar);
        EXPECT_EQ(Place("Backdrop"), backdrop);
        // Scrim covers the screen even though it sits inside Popup, and its child Strip spans the
        // full width with it. Card has an inset, so it stays in the column.
        EXPECT_EQ(Place("Scrim"), backdrop);
        EXPECT_EQ(Place("Strip"), strip);
        EXPECT_EQ(Place("Card"), card);
    }

    Device::SetScreenSize({2000, 1280});
    RunFrames();
    // Pointer hits follow the widened area: x 100 is left of the column, where only the scrim lies
    // above the backdrop, while in the middle Card is on top.
    EXPECT_EQ(Raycaster::CastAll({100, 640}).front().object, Named("Scrim"));
    EXPECT_EQ(Raycaster::CastAll({1000, 640}).front().object, Named("Card"));

    const Ref<Canvas> canvas = Get<Canvas>("Canvas");
    // Constant pixels give up both the scale and the column, so Bar is as wide as the screen less
    // its insets, 2000 - 40.
    canvas->SetScaling(CanvasScaling::ConstantPixels);
    RunFrames();
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_EQ(Place("Bar"), "20 1180 1960 100");
    EXPECT_EQ(Place("Backdrop"), "0 0 2000 1280");
}

TEST_F(LayoutTest, AFitterGivesItsObjectTheSizeOfItsContentOnTheChosenAxes) {
    Show(R"(<Object name="Note" anchor="top-left" size="300 500"><ContentFitter/><Prose length="700"/></Object>)");
    // By default only the height is fitted: 700 at a width of 300 takes 3 lines, so 30 replaces
    // the 500 from the markup.
    EXPECT_EQ(Place("Note"), "0 0 300 30");
    // With the axes swapped the width becomes the text's 700, and the height keeps its last value
    // of 30, since nothing fits it any more.
    Get<ContentFitter>("Note")->SetFits(true, false);
    RunFrames();
    EXPECT_EQ(Place("Note"), "0 0 700 30");
}

}  // namespace
}  // namespace Velquor
