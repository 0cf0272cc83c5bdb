/*
 * Shows small scenes built from markup and checks the pixels, draw calls or texture data that
 * result. A typical test calls Show, takes a picture with Presenter::Screenshot and samples it
 * through RedAt, where a white shape reads near 255 and the black behind it near 0.
 * Device::Counters speaks of what was drawn last, so it is read only after a picture has been
 * taken.
 */
#include "engine/device/Presenter.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "support/Picture.h"

namespace Velquor {
namespace {

class DrawingTest : public CanvasTest {
protected:
    /// The red channel at a point from the middle of the screen, y up.
    static int RedAt(const Bitmap& picture, glm::ivec2 point) {
        // Bitmap rows count down from the top, hence the flip; the extra 1 makes y 0 the row just
        // above the middle. On a 720 by 1280 picture {99, 99} reads column 459, row 540.
        return picture.At(picture.Width() / 2 + point.x, picture.Height() / 2 - 1 - point.y).r;
    }
};

TEST_F(DrawingTest, ShapesCoverWhatTheyShould) {
    // A shape 200 units wide spans -100 to 99, so {99, 99} is its last lit pixel and {100, 99}
    // already dark. The other points lie close to an edge in the same way: an outline of 10 leaves
    // 90 to 100 lit, so 95 is on it and 85 inside the hole, and a fill of 0.25 from the top ends
    // at y 50, between 55 and 45.
    const struct {
        const char* content;
        glm::ivec2 lit;
        // An empty {} means the middle, {0, 0}, which the circular mask covers and an image
        // outside the mask must leave dark.
        glm::ivec2 dark;
    } cases[] = {
        {R"(<Image/>)", {99, 99}, {100, 99}},
        {R"(<Image radius="60 0 0 0"/>)", {95, 95}, {-95, 95}},
        {R"(<Image radius="0 0 60 0"/>)", {0, 0}, {95, -95}},
        {R"(<Image radius="10" outline="10"/>)", {95, 0}, {85, 0}},
        {R"(<Image fill="0.25" fillFrom="Top"/>)", {0, 55}, {0, 45}},
        {R"(<Image fill="0.2" fillFrom="Radial"/>)", {30, 30}, {50, 5}},
        {R"(<Image fill="0.8" fillFrom="Radial"/>)", {-50, 5}, {-30, 30}},
        {R"(<Image gradient="#000"/>)", {0, 99}, {0, -99}},
        {R"(<Mask radius="full"/><Object name="A" size="500 500"><Image/></Object>)", {95, 0}, {90, 90}},
        {R"(<Mask radius="full"/><Object name="A" size="500 500"><Image outsideMask="true"/></Object>)", {90, 90}, {}},
        {R"(<Polyline points="0 0, 80 80" thickness="8"/>)", {60, 60}, {60, -60}},
        {R"(<Polygon><paths><P value="0 0, 0 90, 50 20, 90 90, 90 0"/></paths></Polygon>)", {85, 60}, {50, 40}},
        {R"(<Polygon><paths><P value="0 0, 0 90, 30 0, 60 0, 90 90, 90 0"/></paths></Polygon>)", {85, 30}, {45, 3}},
        {R"(<Polygon><paths><P value="0 0, 0 90, 45 0, 90 90, 90 0"/></paths></Polygon>)", {5, 30}, {45, 20}},
    };
    // The radial fills run clockwise from the top. 0.2 is 72 degrees, which takes in {30, 30} at
    // 45 but not {50, 5} at 84; 0.8 is 288 degrees, which takes in {-50, 5} at about 276 but not
    // {-30, 30} at 315.
    for (const auto& [content, lit, dark] : cases) {
        Show(fmt::format(R"(<Object name="Shape" size="200 200">{}</Object>)", content));
        const Bitmap picture = Presenter::Screenshot();
        // The bounds stop a little short of 255 and 0, so slight rounding or edge smoothing passes
        // while a half covered pixel fails.
        EXPECT_GT(RedAt(picture, lit), 250) << content;
        EXPECT_LT(RedAt(picture, dark), 5) << content;
    }
}

TEST_F(DrawingTest, ABoxSqueezedByItsScaleKeepsWithinItsOwnHeightAndFadesAsItCollapses) {
    // A rounded bar collapsing sideways, as a progress bar does when it leaves: its edge fades over a pixel across
    // the narrow side, never over as many units of its height as the squeeze makes of one pixel, and once it is
    // narrower than a pixel it covers no more than its width.
    const struct {
        // The factor on the width of 200: 0.05 leaves 10 pixels, 0.01 leaves 2 and 0.002 leaves
        // 0.4.
        float squeeze;
        int lowestMiddle;
        int highestMiddle;
    } cases[] = {{0.05f, 250, 255}, {0.01f, 60, 255}, {0.002f, 0, 40}};
    for (const auto& [squeeze, lowest, highest] : cases) {
        Show(
            fmt::format(R"(<Object name="Bar" size="200 20" scale="{} 1 1"><Image radius="full"/></Object>)", squeeze));
        const Bitmap picture = Presenter::Screenshot();
        // The four columns around the middle lie evenly about it, since column 0 starts right of
        // the centre line.
        for (const int x : {-2, -1, 0, 1}) {
            // The bar is 20 high and fills rows -10 to 9, so 14 and -15 are mirror images, each
            // with four empty rows between it and the bar.
            EXPECT_LT(RedAt(picture, {x, 14}), 5) << squeeze << " at " << x;
            EXPECT_LT(RedAt(picture, {x, -15}), 5) << squeeze << " at " << x;
        }
        // Only the narrowest bar has to be dim: at 0.4 of a pixel wide, a middle brighter than 40
        // would mean it is drawn wider than it is.
        EXPECT_GE(RedAt(picture, {0, 0}), lowest) << squeeze;
        EXPECT_LE(RedAt(picture, {0, 0}), highest) << squeeze;
    }
}

TEST_F(DrawingTest, ATranslucentBoxHasNoSeams) {
    Show(
        R"(<Object name="Box" size="301 301" rotation="0 0 20"><CanvasGroup alpha="0.5"/><Image radius="40"/></Object>)");
    const Bitmap picture = Presenter::Screenshot();
    // Turned by 20 degrees, the box reaches about 160 pixels to either side along this row (150.5
    // / cos 20), so the whole scan stays inside it. Half of 255 is 128; a spot painted twice at
    // half alpha would read about 191, and a gap would read darker.
    for (int x = -155; x < 155; ++x) ASSERT_NEAR(RedAt(picture, {x, 0}), 128, 1) << x;
}

TEST_F(DrawingTest, AListFadesOnlyTowardsTheEdgesThatHideSomeOfIt) {
    // The content is three times as high as the list, so at the start, scrolled to the top, only
    // the bottom edge hides something.
    Show(R"(<Object name="List" size="200 200"><Mask fade="40 0"/><ScrollView/>
              <Object name="Content" height="600"><Image/></Object></Object>)");
    const auto edges = [] {
        const Bitmap picture = Presenter::Screenshot();
        // The outer samples lie about 5 units inside the top and bottom edges. In a fade 40 deep
        // an even ramp gives roughly 32 there, well under the 60 allowed, while the middle is
        // beyond either fade.
        return std::array{RedAt(picture, {0, 95}), RedAt(picture, {0, 0}), RedAt(picture, {0, -95})};
    };
    EXPECT_THAT(edges(), testing::ElementsAre(testing::Gt(250), testing::Gt(250), testing::Lt(60)));

    // Halfway down, content is hidden at both ends, so both edges must fade.
    Get<ScrollView>("List")->SetNormalizedY(0.5f);
    RunFrames();
    EXPECT_THAT(edges(), testing::ElementsAre(testing::Lt(60), testing::Gt(250), testing::Lt(60)));

    // 0 is the end of the list: the bottom edge turns solid and the top one stays faded.
    Get<ScrollView>("List")->SetNormalizedY(0);
    RunFrames();
    EXPECT_THAT(edges(), testing::ElementsAre(testing::Lt(60), testing::Gt(250), testing::Gt(250)));
}

TEST_F(DrawingTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    std::string tiles;
    // Every tile puts a picture over a plain rounded box, so a batch that broke at each change
    // between them would need about 500 draws.
    for (int index = 0; index < 250; ++index) {
        tiles += R"(<Object name="Tile"><Image radius="8"/>
                      <Object name="Picture" size="20 20"><Image sprite="images/landscape"/></Object>
                    </Object>)";
    }
    // The cover comes last and ignores the grid, which would otherwise shrink it to a cell of 50
    // by 50. It must therefore lie over the tiles in the middle.
    Show(fmt::format(R"(<GridLayout cellSize="50 50" spacing="4"/>{}
                        <Object name="Cover" size="300 300"><LayoutElement ignore="true"/><Image radius="8" color="#000"/></Object>)",
                     tiles));
    const Bitmap picture = Presenter::Screenshot();
    EXPECT_LE(Device::Counters().drawCalls, 6);
    // The diagonal stays within the cover, which reaches 150 each way. Exactly 0 is asked for,
    // since any red would come from a tile that batching moved above the cover.
    for (int x = -140; x < 140; ++x) ASSERT_EQ(RedAt(picture, {x, x}), 0) << x;
}

TEST_F(DrawingTest, OnlyAnOpaqueFullScreenSparesWhatLiesBehindIt) {
    // Each string continues inside the open tag of Cover, so it can add attributes as well as
    // children. Apart from the first, each leaves something behind visible: a strip one unit wide,
    // the corners, or whatever shows through a gradient or a group that is partly clear.
    const std::pair<const char*, bool> cases[] = {
        {R"(anchor="stretch"><Image/>)", true},
        {R"(anchor="stretch" inset="1 0 0 0"><Image/>)", false},
        {R"(anchor="stretch" rotation="0 0 45"><Image/>)", false},
        {R"(anchor="stretch"><Image radius="20"/>)", false},
        {R"(anchor="stretch"><Image gradient="clear"/>)", false},
        {R"(anchor="stretch"><Image/><CanvasGroup alpha="0.9"/>)", false},
    };
    for (const auto& [cover, spares] : cases) {
        Show(fmt::format(R"(<Object name="Behind" size="9 9"><Image sprite="images/landscape"/></Object>
                            <Object name="Cover" {}</Object>)",
                         cover));
        Presenter::Screenshot();
        // One draw means the cover alone was drawn; with Behind still drawn the count must differ
        // from 1.
        EXPECT_EQ(Device::Counters().drawCalls == 1, spares) << cover;
    }
}

TEST_F(DrawingTest, AHiddenPanelsPictureIsReadOnlyOnceItIsShown) {
    Window::EnsureContext();
    for (const char* name : {"images/Shown.png", "images/Hidden.png"})
        WriteAsset(name, Bitmap(2, 2, {255, 0, 0, 255}).EncodePng());
    Show(R"(<Object name="Shown" size="9 9"><Image sprite="images/Shown"/></Object>
            <Object name="Panel" active="false"><Object name="Hidden" size="9 9"><Image sprite="images/Hidden"/></Object></Object>)");
    Presenter::Screenshot();
    // The red file has to be read before it is overwritten below, or the colour of Shown would
    // depend on timing.
    ASSERT_TRUE(OutsideWork::WaitUntilDone(10));
    for (const char* name : {"images/Shown.png", "images/Hidden.png"})
        WriteAsset(name, Bitmap(2, 2, {0, 0, 255, 255}).EncodePng());

    // Both files are blue by now, so a red texel can only come from an early read and a blue one
    // only from a late read.
    Named("Panel")->SetActive(true);
    RunFrames();
    EXPECT_EQ(Get<Image>("Shown")->GetSprite().GetTexture()->Pixels().At(0, 0).r, 255) << "read when first shown";
    EXPECT_EQ(Get<Image>("Hidden")->GetSprite().GetTexture()->Pixels().At(0, 0).b, 255) << "read only now";
}

TEST_F(DrawingTest, WorldCanvasesAreDrawnFarToNear) {
    Show("");
    Object::Create("Eye")->Add<Camera>()->clear = Camera::Clear::Color;
    // Near is declared before Far, so drawing in the order of declaration would put Far on top. At
    // a scale of 0.01 Near spans x 0 to 1 at depth 4, and Far spans -1.5 to 1.5 at depth 5.
    WriteAsset("templates/Signs.xml", R"(<Object name="Signs">
        <Object name="Near" pos="0.5 0 4" scale="0.01" size="100 100"><Canvas mode="World"/><Image/></Object>
        <Object name="Far" pos="0 0 5" scale="0.01" size="300 100"><Canvas mode="World"/><Image color="#800"/></Object>
      </Object>)");
    Instantiate("Signs");
    const Bitmap picture = Presenter::Screenshot();
    // Both signs cover the point on the right, where the nearer white one must win. The point on
    // the left meets only Far, whose #800 has a red of 0x88, and the one higher up misses both and
    // shows the cleared background.
    EXPECT_NEAR(RedAt(picture, {100, 0}), 0xFF, 3);
    EXPECT_NEAR(RedAt(picture, {-100, 0}), 0x88, 3);
    EXPECT_NEAR(RedAt(picture, {0, 300}), 0, 3);
}

TEST_F(DrawingTest, ASpriteShowsItsTextureUprightAndFollowsChanges) {
    Show(R"(<Object name="Photo" size="200 200"><Image/></Object>)");
    const Ref<Texture> texture = Texture::Create(Bitmap(2, 2, {0, 0, 0, 255}));
    Get<Image>("Photo")->SetSprite(Sprite(texture));
    EXPECT_EQ(RedAt(Presenter::Screenshot(), {-90, -90}), 0);

    // Changing the texture alone must reach the next picture, with no call on the Image. Pixel (0,
    // 0) belongs at the lower left of the screen.
    texture->SetPixel(0, 0, Color::White());
    const Bitmap picture = Presenter::Screenshot();
    // 90 is well past the centres of the enlarged texels, which lie 50 from the middle, so even
    // smooth filtering mixes in no neighbour and exact values hold.
    EXPECT_EQ(RedAt(picture, {-90, -90}), 255);
    EXPECT_EQ(RedAt(picture, {-90, 90}), 0);

    const Ref<Image> photo = Get<Image>("Photo");
    // The sprite now cuts out just the white pixel, which fills the whole object, and its native
    // size is that one pixel.
    photo->SetSprite(Sprite(texture, Rect{{0, 0}, {1, 1}}));
    EXPECT_GT(RedAt(Presenter::Screenshot(), {0, 0}), 250);
    photo->SetNativeSize();
    EXPECT_EQ(photo->Self()->Size(), Vec2(1, 1));

    // The Image outlives its texture: its sprite must then test false, and drawing once more must
    // still work.
    texture->Destroy();
    EXPECT_FALSE(Get<Image>("Photo")->GetSprite());
    Presenter::Screenshot();
}

TEST_F(DrawingTest, ACorruptPictureIsLoggedAndLeftClear) {
    WriteAsset("images/broken.png", "\x89PNG and no more");
    // The expectation is set before Show, so it is in place whenever the load fails.
    ExpectError("broken.png");
    Show(R"(<Object name="Photo" size="200 200"><Image sprite="images/broken"/></Object>)");
    // Without any sprite an Image is solid white, so 0 shows that the failed picture did not fall
    // back to that.
    EXPECT_EQ(RedAt(Presenter::Screenshot(), {}), 0);
}

TEST_F(DrawingTest, TheControlsDrawAtAnySize) {
    Scenes::LoadNow("Controls");
    // A screen of a single pixel comes first, so the larger sizes also show that the layout
    // recovers from it.
    for (const ScreenSize size : {ScreenSize{1, 1}, {1080, 1920}, {540, 960}}) {
        Device::SetScreenSize(size);
        RunFor(0.4);
        const Bitmap picture = TakePicture(fmt::format("controls-{}", size.width));
        ASSERT_EQ(picture.Height(), size.height);
        // A picture one pixel wide has no spot on the switch to sample.
        if (size.width == 1) continue;
        const glm::ivec2 onSwitch = UiSpace::LocalToScreen(*Named("Switch"), {-25, 0});
        // LocalToScreen counts y up from the bottom and the bitmap counts rows down, hence the
        // subtraction.
        EXPECT_EQ(picture.At(onSwitch.x, size.height - onSwitch.y), (Pixel{0x0B, 0x7A, 0x75, 0xFF})) << size.width;
    }
    // This count, like the mirrored picture below, belongs to the last size of the loop, 540 by
    // 960.
    EXPECT_LE(Device::Counters().drawCalls, 30);
    Layout::SetRightToLeft(true);
    TakePicture("controls-mirrored");
}

}  // namespace
}  // namespace Velquor
