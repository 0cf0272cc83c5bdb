/*
 * Runs the widgets that show downloaded pictures against a loopback server and checks what ends up
 * on screen as pictures arrive, fail, get replaced or are released. The fixture serves two small
 * pictures whose widths double as identities: 32 for the portrait, 12 for the emoji. Tests start a
 * load, let time run with RunFor and then read the shown width, so a stale or substituted picture
 * appears as a different number. Errors that a test provokes are announced with ExpectError before
 * the step that causes them. Silhouettes are also checked directly on bitmaps, and the cut-out
 * images on a rendered picture.
 */
#include "engine/net/ImageCache.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "support/LoopbackServer.h"
#include "support/Picture.h"
#include "support/app/AppTest.h"
#include "ui/common/badges/places/MissionInfoUI.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/images/ImageFromUrl.h"
#include "ui/common/images/ImageFromUrlEnv.h"
#include "ui/common/images/Silhouette.h"
#include "ui/common/images/StackedProfilesUI.h"

namespace Velquor {
namespace {

constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};

class PicturesTest : public AppTest {
protected:
    PicturesTest() {
        // A red figure in the right quarter of a blue picture.
        Bitmap ana(32, 32, BLUE);
        ana.Copy(Bitmap(8, 32, RED), {0, 0, 8, 32}, 24, 0);
        host.On("/ana.png", {.body = ana.EncodePng()});
        host.On("/qa-static-assets/emojis/fire.png", {.body = Bitmap(12, 12, RED).EncodePng()});
        // Set before StartManagers, so that the managers start with the loopback address.
        options.server = host.Url();
        StartManagers();
    }

    // A path that was never registered on the host, such as /gone.png, gives a record whose
    // download fails.
    CharacterProfilePictureDto Picture(std::string_view path) const { return {host.Url(path), "#0000FF"}; }

    /// The width of the picture that an image shows, or 0.
    static int Shown(Ref<Object> widget, std::string_view name) {
        // A stopped image and a running one without a sprite both count as 0, so callers can't
        // tell the two apart.
        const Ref<Image> image = widget->FindDeep(name)->Find<Image>();
        return image->IsRunning() && image->GetSprite() ? image->GetSprite().GetTexture()->Width() : 0;
    }

    LoopbackServer host;
};

TEST_F(PicturesTest, ARecycledPortraitNeverShowsThePreviousPerson) {
    const Ref<Object> widget = Show("badges/CharacterPortrait");
    const auto portrait = widget->Find<CharacterProfileImage>();
    for (const bool isStranger : {false, true}) {
        // Clears the portrait after 0 to 5 frames' worth of time (0 to 83 ms), so the release
        // falls at different moments of the download. A picture that arrives after the release
        // must not appear in the recycled cell.
        for (int frames = 0; frames < 6; ++frames) {
            portrait->Initialize(Picture("/ana.png"), isStranger);
            RunFor(frames / 60.0);
            portrait->RemoveCurrentImageFromMemory();
            portrait->Initialize({}, isStranger);
            portrait->RefreshImage();
            RunFor(0.5);
            // Widths can't be negative, so a sum of 0 means that neither image shows anything.
            EXPECT_EQ(Shown(widget, "Picture") + Shown(widget, "Preview"), 0);
        }
    }

    // The first request fails after a second one has replaced it. Its failure must not raise the
    // error state over the newer picture.
    portrait->Initialize(Picture("/gone.png"), false);
    portrait->Initialize(Picture("/ana.png"), false);
    RunFor(0.5);
    EXPECT_EQ(Shown(widget, "Picture"), 32);
    EXPECT_TRUE(widget->FindDeep("Background")->IsActive());
    EXPECT_FALSE(widget->FindDeep("Error")->IsActive());

    ExpectError("Error loading profile picture: ");
    portrait->Initialize(Picture("/gone.png"), false);
    // Read before any time runs: Initialize itself has to drop the old picture, not the later
    // failure.
    EXPECT_EQ(Shown(widget, "Picture"), 0);
    RunFor(0.5);
    EXPECT_TRUE(widget->FindDeep("Error")->IsActive());
}

TEST_F(PicturesTest, ReleasingLeavesOthersTheirPictureAndOnlyANewerRecordDownloadsAgain) {
    const std::array widgets{Show("badges/CharacterPortrait"), Show("badges/CharacterPortrait")};
    // Both portraits ask for the same address, so they depend on one cached picture.
    for (const auto& widget : widgets) widget->Find<CharacterProfileImage>()->Initialize(Picture("/ana.png"), false);
    RunFor(0.5);
    const auto first = widgets[0]->Find<CharacterProfileImage>();
    first->RemoveCurrentImageFromMemory();
    EXPECT_EQ(Shown(widgets[0], "Picture"), 0);
    EXPECT_EQ(Shown(widgets[1], "Picture"), 32);
    first->RefreshImage();
    RunFor(0.5);
    EXPECT_EQ(Shown(widgets[0], "Picture"), 32);
    // The refresh after the release is served without a second download, so the count stays at one
    // for both widgets and the reload.
    EXPECT_EQ(host.Requests("/ana.png").size(), 1u);

    CharacterProfilePictureDto newer = Picture("/ana.png");
    // The record is dated one minute after the cached copy was made, which makes that copy
    // outdated. CreationTime is dereferenced, so the picture must already be in the cache here.
    newer.ImageUpdatedAt = ImageCache::CreationTime(newer.ImageUrl)->AddMinutes(1);
    first->Initialize(newer, false);
    RunFor(0.5);
    EXPECT_EQ(host.Requests("/ana.png").size(), 2u);
}

TEST_F(PicturesTest, AStrangerShowsAsASilhouetteWithTheMarkOnTheFigure) {
    const Ref<Object> widget = Show("badges/CharacterPortrait");
    // A cell that showed someone without a picture before.
    widget->Find<CharacterProfileImage>()->Initialize({}, false);
    widget->Find<CharacterProfileImage>()->Initialize(Picture("/ana.png"), true);
    RunFor(0.5);
    // Clearing the cache while the silhouette is on screen must not take it away.
    CharacterProfileImage::ClearCache();
    EXPECT_FALSE(widget->FindDeep("Missing")->IsActive());
    EXPECT_EQ(Shown(widget, "Picture"), 0);
    // The silhouette has a quarter of the picture's resolution: 32 columns become 8.
    EXPECT_EQ(Shown(widget, "Preview"), 8);
    // The figure fills columns 24 to 31 of 32, which become columns 6 and 7 of 8 with their centre
    // at 6.5. Measured from the middle, the mark sits at 6.5 / 8 - 0.5 = 0.3125 of the widget's
    // width.
    EXPECT_NEAR(widget->FindDeep("Question")->AnchoredX(), (6.5f / 8 - 0.5f) * widget->Width(), 0.01f);

    // Nine columns reduce to two cells, so the middle column 4 straddles both. A single red pixel
    // there must mark each of them as figure.
    Bitmap uneven(9, 4, {12, 0, 255, 0});
    uneven.At(4, 0) = RED;
    const Bitmap sharedColumn = Silhouette::Of(uneven, Color::FromHtml("#0000FF"));
    EXPECT_EQ(sharedColumn.At(0, 0), Silhouette::FIGURE);
    EXPECT_EQ(sharedColumn.At(1, 0), Silhouette::FIGURE);
    // Without any figure the centre falls back to the middle: 16 columns become 4, and half of
    // that is 2.
    EXPECT_EQ(Silhouette::CenterOfFigure(Silhouette::Of(Bitmap(16, 4, {12, 0, 255, 0}), Color::FromHtml("#0000FF"))),
              2);

    // Shared out over the worker pool, a picture of odd size comes out the same to its last row and column.
    Bitmap odd(203, 97, {0, 0, 255, 255});
    for (int y = 0; y < odd.Height(); ++y) {
        for (int x = 90; x < odd.Width(); ++x) {
            if ((x * 7 + y * 3) % 5 == 0) odd.At(x, y) = RED;
        }
    }
    const Bitmap whole = Silhouette::Of(odd, Color::FromHtml("#0000FF"));
    const Bitmap shared =
        Await(Silhouette::OfOnWorkers(std::make_shared<const Bitmap>(odd), Color::FromHtml("#0000FF")));
    EXPECT_TRUE(std::ranges::equal(shared.Pixels(), whole.Pixels()));
    EXPECT_EQ(Await(Silhouette::CenterOfFigureOnWorkers(std::make_shared<const Bitmap>(whole))),
              Silhouette::CenterOfFigure(whole));
    // Red starts at column 90, which pulls the centre off the middle. Without this check the
    // comparison above could pass with both sides returning the fallback for an empty figure.
    EXPECT_NE(Silhouette::CenterOfFigure(whole), whole.Width() / 2.f);
}

TEST_F(PicturesTest, AMissingEmojiFallsBackUnlessAnotherTookItsPlace) {
    const Ref<Object> widget = Show("badges/MissionInfo");
    const auto mission = widget->Find<MissionInfoUI>();
    ExpectError("emojis/.png");
    mission->Initialize(MissionGameDto{});
    RunFor(0.5);
    const int fallback = Shown(widget, "Icon");
    // Wider than the 12 pixels of the served emoji, so the two can't be confused below.
    EXPECT_GT(fallback, 12);

    ExpectError("emojis/.png");
    mission->RemoveCurrentImageFromMemory();
    // The reload asks for the address again and fails again, hence the second expected error.
    mission->ReloadMissionIcon();
    RunFor(0.5);
    EXPECT_EQ(Shown(widget, "Icon"), fallback);

    mission->Initialize(MissionGameDto{.IconKey = "fire"});
    RunFor(0.5);
    ExpectError("emojis/late.png");
    // The failing request is overtaken by another one at once. Its late failure must not put the
    // fallback over the picture that took its place.
    mission->Initialize(MissionGameDto{.IconKey = "late"});
    mission->Initialize(MissionGameDto{.IconKey = "fire"});
    RunFor(0.5);
    EXPECT_EQ(Shown(widget, "Icon"), 12);
}

TEST_F(PicturesTest, AStaticPictureThatFailsShowsItsFallback) {
    WriteAsset("templates/Sample.xml", R"(<Object name="Sample"><Object name="Picture" template="badges/StaticPicture"
        folder="cities" file="none.png" fallback="images/rewards/Star"/></Object>)");
    // Announced before Show, because the picture starts loading with the widget.
    ExpectError("/qa-static-assets/cities/none.png");
    const Ref<Object> widget = Show("Sample");
    RunFor(0.5);
    EXPECT_EQ(Shown(widget, "Picture"), 256);
}

// Placed nowhere in the app: a picture from a fixed address, loaded when it starts or when asked.
TEST_F(PicturesTest, APictureFromAFixedAddressLoadsOnStartOrWhenAsked) {
    for (const bool loadOnStart : {true, false}) {
        // The flag becomes part of the name (Sampletrue, Samplefalse), so each round has its own
        // template.
        const std::string name = fmt::format("Sample{}", loadOnStart);
        WriteAsset("templates/" + name + ".xml", fmt::format(R"(<Object name="Sample"><Object name="Picture">
            <Image/><ImageFromUrl targetImage="." imageUrl="{}" loadOnStart="{}"/></Object></Object>)",
                                                             host.Url("/ana.png"), loadOnStart));
        const Ref<Object> widget = Show(name);
        RunFor(0.5);
        EXPECT_EQ(Shown(widget, "Picture"), loadOnStart ? 32 : 0);
        const auto loader = widget->FindDeep("Picture")->Find<ImageFromUrl>();
        ASSERT_TRUE(loader->CanLoadImage());
        // In the first round this asks again for a picture already shown, in the second it is the
        // first load. Both must end at 32.
        loader->LoadImage();
        RunFor(0.5);
        EXPECT_EQ(Shown(widget, "Picture"), 32);
        widget->Destroy();
    }
}

TEST_F(PicturesTest, AStackShowsThreePlayersWithTheFirstOnTop) {
    const Ref<Object> widget = Show("badges/StackedProfiles");
    widget->Find<StackedProfilesUI>()->Initialize(std::vector<LevelGameDto::RecentPlayerInfo>(5));
    const Object& pictures = *widget->FindDeep("Pictures");
    // One child stays even for an empty list, as the end of the test shows. With three portraits
    // that makes four, and the other 5 - 3 = 2 players become "+2".
    ASSERT_EQ(pictures.ChildCount(), 4);
    EXPECT_GT(pictures.ChildAt(0).LocalX(), pictures.ChildAt(2).LocalX());
    RunFor(0.1);
    EXPECT_TRUE(ScreenTarget::Text("+2").IsVisible());

    widget->Find<StackedProfilesUI>()->Initialize({});
    RunFor(0.1);
    EXPECT_EQ(pictures.ChildCount(), 1);
    EXPECT_FALSE(ScreenTarget::Text("+2").IsVisible());
}

// A cut-out image covers everything around its mask and leaves the mask's shape open.
TEST_F(PicturesTest, ACutoutImageShowsEverywhereButInsideItsMask) {
    for (const char* image : {"CutoutMaskImage", "InverseMaskImage"}) {
        WriteAsset(fmt::format("templates/{}.xml", image),
                   fmt::format(R"(<Object name="Hole" size="200 200"><Mask radius="full"/>
            <Object name="Cover" size="500 500"><{} color="#FF0000"/></Object></Object>)",
                               image));
        const Ref<Object> hole = Show(image);
        const Bitmap picture = TakePicture("cutout");
        const Rect box = UiSpace::ScreenRect(*hole);
        // Takes a point as a fraction of the hole's size from its centre, which keeps the checks
        // independent of the screen's scale. Bitmap rows count from the top and screen coordinates
        // from the bottom, so y is flipped.
        const auto at = [&](float x, float y) {
            const Vec2 point = box.Center() + box.size * Vec2(x, y);
            return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
        };
        EXPECT_NE(at(0, 0), RED) << image;
        // The mask is a circle of radius 100. This point is 0.42 * 200 = 85 from the centre, so it
        // is still inside the hole.
        EXPECT_NE(at(0.3f, -0.3f), RED) << image;
        // At 0.64 * 200 = 127 from the centre, this point is inside the mask's square but outside
        // its circle, so the cover must show.
        EXPECT_EQ(at(0.45f, 0.45f), RED) << image;
        // 160 from the centre, beyond the mask's box but within the 250 that the cover reaches.
        EXPECT_EQ(at(0.8f, 0), RED) << image;
        // Removed at once, so that this cover is not in the picture taken of the next one.
        hole->DestroyNow();
    }
}

}  // namespace
}  // namespace Velquor
