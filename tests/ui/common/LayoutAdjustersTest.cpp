/*
 * Checks the components that size and place elements to suit the screen, the safe area or their
 * text. The tests set the simulated device first, then show a small XML tree, let a frame or more
 * pass where the adjuster needs it, and compare rectangles. Two measures are in play: screen
 * pixels from UiSpace, and the elements' own units, which differ by the canvas scale. Expected
 * sizes are mostly sums of the values in the XML, so changing a padding, margin or spacing there
 * means changing the number too.
 */
#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/KitTest.h"
#include "ui/common/layout/RectTransfromHelper.h"
#include "ui/common/layout/ResponsiveUIAdjuster.h"
#include "ui/common/layout/ScreenSizeHelper.h"
#include "ui/common/layout/TextDynamicWidth.h"
#include "ui/common/popups/PopupHeightAdjuster.h"

namespace Velquor {
namespace {

class LayoutAdjustersTest : public KitTest {};

TEST_F(LayoutAdjustersTest, WideAndLargeScreensShowAPhonesColumnWhileStretchedElementsStillSpanThem) {
    struct Case {
        ScreenSize screen;
        // The screen's diagonal, from which the test derives the density; together with the pixel
        // size it decides whether a screen counts as large.
        float inches;
        float scale;
        /// Of the reference height, on the screen.
        float columnHeight;
    };
    const Ref<Object> root = ShowXml(R"(<Object name="Sample" size="720 1280">
        <ResponsiveUIAdjuster elementsToStretch="#Bar" elementsToReposition="#Bar"/>
        <Object name="Bar" pos="0 100"/></Object>)");
    // The canvas fits a wide screen's height by itself, so only a large screen scales the root down.
    for (const auto& [screen, inches, scale, columnHeight] :
         {Case{{1080, 2400}, 6, 1, 1080 * 16.f / 9}, Case{{1536, 2048}, 9.7f, 0.861f, 2048 * 0.861f},
          Case{{1920, 1080}, 5, 1, 1080}, Case{{2560, 1440}, 30, 0.617f, 1440 * 0.617f}}) {
        Device::SetScreenSize(screen);
        // Density is the diagonal in pixels divided by that in inches: 1080 by 2400 is about 2632
        // pixels, which over 6 inches makes about 439 per inch.
        Device::SetDpi(glm::length(Vec2(screen.width, screen.height)) / inches);
        RunFrames(1);
        EXPECT_NEAR(root->LocalScale().x, scale, 0.001);
        // The bar hangs from the unscaled position 100, so repositioning multiplies it by the
        // root's scale: 86.1 on the 9.7 inch screen.
        EXPECT_NEAR(root->FindChild("Bar")->AnchoredY(), 100 * scale, 0.1);
        const Rect column = UiSpace::ScreenRect(*root);
        // On the tall phone the width is the limit: 1080 * 16 / 9 = 1920 of its 2400 pixels. On
        // the other screens the height is the limit, times the root's scale.
        EXPECT_NEAR(column.size.y, columnHeight, 1);
        EXPECT_NEAR(column.size.x / column.size.y, 9.f / 16, 0.001);
        EXPECT_NEAR(column.Center().x, screen.width / 2.f, 0.1);
        // The bar is a child of the scaled column and still has to reach both edges of the screen,
        // so stretching must make up for the scale and for the column's narrower width.
        EXPECT_NEAR(UiSpace::ScreenRect(*root->FindChild("Bar")).size.x, screen.width, 0.1);
    }
}

TEST_F(LayoutAdjustersTest, EachChangeOfTheScreenScalesOnceAndAScreenWithoutDensityIsNeverLarge) {
    Device::SetScreenSize({1080, 1920});
    // A density of zero means that it is not known. The diagonal is then reported as 0, which
    // keeps the screen from counting as large.
    Device::SetDpi(0);
    EXPECT_EQ(ScreenSizeHelper::GetScreenDiagonalInches(), 0);
    const Ref<Object> root = ShowXml(R"(<Object name="Sample"><ResponsiveUIAdjuster/></Object>)");
    int passes = 0;
    Listen(root->Find<ResponsiveUIAdjuster>()->OnUIAdjusted, [&](const Ref<Object>&) { ++passes; });
    RunFrames(3);
    EXPECT_EQ(root->LocalScale().x, 1);

    Device::SetScreenSize({1920, 1080});
    RunFrames(3);
    // Covers the six frames since the listener was added: the change of size brings one pass, and
    // frames without a change bring none.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(root->LocalScale().x, 1);
}

TEST_F(LayoutAdjustersTest, TheScreensEdgesAreInsideAndAContainersFarEdgesAreNot) {
    Device::SetScreenSize({720, 1280});
    const Ref<Object> frame = ShowXml(R"(<Object name="Frame" anchor="stretch">
        <Object name="Box" size="400 400"><Object name="Card" size="100 100"/></Object></Object>)");
    const Ref<Object> box = frame->FindChild("Box");
    const Ref<Object> card = box->FindChild("Card");
    const Rect inBox = UiSpace::RectIn(*card, *box);
    const Rect boxRect = box->LocalRect();

    // Moves the card until its right edge is one unit inside the box's. One more unit makes the
    // edges coincide, which no longer counts as inside a container.
    card->SetAnchoredPosition(card->AnchoredPosition() + Vec2(boxRect.Max().x - inBox.Max().x - 1, 0));
    EXPECT_TRUE(RectTransfromHelper::IsRectFullyVisibleInRect(card, box));
    card->SetAnchoredPosition(card->AnchoredPosition() + Vec2(1, 0));
    EXPECT_FALSE(RectTransfromHelper::IsRectFullyVisibleInRect(card, box));

    const Rect onScreen = UiSpace::ScreenRect(*card);
    // The distance to the screen's edge is in pixels, but the anchored position is in canvas
    // units, so it has to be converted.
    const float pixelsPerUnit = onScreen.size.x / card->Width();
    card->SetAnchoredPosition(card->AnchoredPosition() + Vec2(720 - onScreen.Max().x, 0) / pixelsPerUnit);
    // Here the card's right edge lies exactly on the screen's, at 720, and still counts as
    // visible, unlike in the box above.
    EXPECT_TRUE(RectTransfromHelper::IsRectFullyVisibleOnScreen(card));
}

TEST_F(LayoutAdjustersTest, APopupIsCentredAtItsHeightWithinTheMarginsAndTheSafeArea) {
    Device::SetScreenSize({720, 1280});
    Device::SetSafeArea(ScreenArea{0, 30, 720, 1200});
    const Ref<Object> panel = ShowXml(R"(<Object name="Frame" anchor="stretch"><Object name="Panel" size="600 100">
        <PopupHeightAdjuster parentRect="#Frame" marginTop="100" marginDown="40"/></Object></Object>)")
                                  ->FindChild("Panel");
    const Ref<PopupHeightAdjuster> adjuster = panel->Find<PopupHeightAdjuster>();
    adjuster->AdjustWithPrefferedHeight(400);
    // 400 high around the middle of the 1280 high screen: 640 - 200 = 440. Horizontally, 600
    // around 360 starts at 60.
    EXPECT_EQ(UiSpace::ScreenRect(*panel), (Rect{{60, 440}, {600, 400}}));

    bool isDone = false;
    adjuster->AdjustWithAnimation(0.2f, [&] { isDone = true; });
    RunFor(0.25);
    EXPECT_TRUE(isDone);
    // The animated call fills all the height allowed. The safe area spans 30 to 1230, so the lower
    // margin gives 30 + 40 = 70 and the upper one 1230 - 100 = 1130.
    EXPECT_EQ(UiSpace::ScreenRect(*panel), Rect::FromCorners({60, 70}, {660, 1130}));
}

TEST_F(LayoutAdjustersTest, APillFollowsItsTextWithinTheSizersLimits) {
    const Ref<Object> pill = ShowXml(R"(<Object name="Sample">
        <DynamicWidthSizer rectTransform="." icon="#Icon" text="#Text" textSizer="#Text" extraWidth="10"/>
        <Object name="Icon" size="40 40"><Image/></Object>
        <Object name="Text" height="50"><TextField text="Hola"/>
          <TextSizer Text="." ControlAxes="Horizontal" MaxSize="300 0" Padding="20 0"/></Object></Object>)");
    const Ref<TextField> text = pill->FindInChildren<TextField>();
    RunFrames(1);
    // The sum behind the pill: the text's own width, the sizer's padding of 20, the icon's 40 and
    // the extra 10.
    EXPECT_NEAR(pill->Width(), text->PreferredWidth() + 20 + 40 + 10, 0.01);

    text->SetText("Una frase que no cabe en una sola línea");
    RunFrames(1);
    // The limit applies to the text before padding, so the widest result is 300 + 20 = 320.
    EXPECT_THAT(text->Self()->Width(), testing::AllOf(testing::Gt(200), testing::Le(320)));
    // Height is not among the controlled axes, so it keeps its value from the XML although the
    // longer text is limited in width.
    EXPECT_EQ(text->Self()->Height(), 50);

    // A height far beyond the lines' is not believed: one line of 20 gets two lines' room.
    const Ref<Object> tall = ShowXml(R"(<Object name="Sample" width="300"><TextField text="Hola" size="20"/>
        <TextSizer Text="." ControlAxes="Vertical" MinSize="0 500" TryToHandleAbnormalHeight="true"/></Object>)");
    RunFrames(2);
    EXPECT_EQ(tall->Height(), 40);
    // The mirror case: with the vertical axis alone under control, the width stays as written.
    EXPECT_EQ(tall->Width(), 300);
}

TEST_F(LayoutAdjustersTest, ALabelTakesTheWidthOfItsTextAsDrawn) {
    const Ref<Object> label = ShowXml(R"(<Object name="Sample" width="600" height="50"><TextField wrap="false"/>
        <TextLocalizationFixer/><TextDynamicWidth textLocalizationFixer="."/></Object>)");
    const Ref<TextField> text = label->Find<TextField>();
    // Calls Fix by hand after setting the words, so the width is read back at once without running
    // a frame.
    const auto widthFor = [&](const char* words) {
        text->SetText(words);
        label->Find<TextDynamicWidth>()->Fix(text);
        return label->Width();
    };
    const float hola = widthFor("Hola");
    // The label starts at 600, so a width under 200 shows that it also shrinks to its text.
    EXPECT_THAT(hola, testing::AllOf(testing::Gt(20), testing::Lt(200)));
    EXPECT_GT(widthFor("Hola, buenos días a todos"), 2 * hola);
    EXPECT_NEAR(label->Width(), text->TextBounds().size.x, 0.01);
}

TEST_F(LayoutAdjustersTest, ARowKeepsTheSpacingBeforeAnInactiveLastChild) {
    const Ref<Object> row =
        ShowXml(R"(<Object name="Sample"><HorizontalLayout spacing="10" padding="5"/><HorizontalLayoutSizeAdjuster/>
        <Object name="Sample" width="40"/><Object name="Sample" width="50"/><Object name="Sample" width="60"/></Object>)");
    // 40 + 50 + 60 for the children, two gaps of 10 and a padding of 5 on both sides make 180.
    EXPECT_EQ(row->Width(), 180);
    row->ChildAt(2).SetActive(false);
    RunFrames(1);
    // 40 + 50 + 10 of padding leaves 20, which is two gaps: the one before the hidden child still
    // counts. With a single gap the row would be 110.
    EXPECT_EQ(row->Width(), 120);
}

}  // namespace
}  // namespace Velquor
