/*
 * Checks when a picture's pixels are read from its file, how its smaller levels of detail are
 * averaged, and when its memory is let go. Textures are loaded from small files written by the
 * tests or built from bitmaps, then bound, and ReadLevel fetches back what the graphics driver
 * holds. ReadLevel looks at the texture bound at that moment, so it has to follow the Bind it is
 * meant to check.
 */
#include "engine/render/Texture.h"

#include "engine/device/Window.h"
#include "engine/render/gl/Gl.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// The pixels of one level of detail of the texture bound last, read back from the graphics driver.
std::vector<Pixel> ReadLevel(int level, int width, int height) {
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const GlObject framebuffer(GlKind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), level);
    // Width and height must be those of the level asked for, as reading outside the framebuffer
    // gives undefined pixels. Four bytes per pixel keep the rows free of padding.
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Unbound here, before `framebuffer` is released at the end of the function.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

class TextureTest : public EngineTest {
protected:
    TextureTest() { Window::EnsureContext(); }
};

TEST_F(TextureTest, APictureUnpackedWhileAWindowIsOpenIsTheFile) {
    const Bitmap picture(6, 4, RED);
    WriteAsset("images/Red.png", picture.EncodePng());
    const Ref<Texture> texture = Texture::LoadAsset("images/Red");
    EXPECT_EQ(texture->Size(), Vec2(6, 4));
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), picture.Pixels()));
    texture->Bind();
    EXPECT_EQ(ReadLevel(1, 3, 2), std::vector<Pixel>(6, RED)) << "the levels made with the pixels";
    texture->Bind(0, Texture::Alpha::Premultiplied);
    // Sizes are halved and rounded down, 6x4 to 3x2 to 1x1. Opaque red is the same with
    // premultiplied alpha.
    EXPECT_EQ(ReadLevel(2, 1, 1), std::vector<Pixel>(1, RED));
}

TEST_F(TextureTest, APictureIsReadAheadOnlyWhenItIsAboutToBeDrawn) {
    using enum Texture::Unpacking;
    // What is read ahead keeps the file as it was; the rest is read when first used.
    const std::pair<std::vector<Texture::Unpacking>, Pixel> cases[] = {
        {{Ahead}, RED}, {{WhenUsed}, BLUE}, {{WhenUsed, Ahead}, RED}, {{WhenUsed, WhenUsed}, BLUE}};
    for (int index = 0; const auto& [loads, expected] : cases) {
        // A fresh name for each case, so that no case meets a texture loaded by an earlier one.
        const std::string name = fmt::format("images/Read{}", ++index);
        WriteAsset(name + ".png", Bitmap(2, 2, RED).EncodePng());
        for (Texture::Unpacking unpacking : loads) Texture::LoadAsset(name, unpacking);
        // Reading ahead happens in the background and must be over before the file is overwritten,
        // or it could pick up the blue version.
        ASSERT_TRUE(OutsideWork::WaitUntilDone(10));
        WriteAsset(name + ".png", Bitmap(2, 2, BLUE).EncodePng());
        EXPECT_EQ(Texture::LoadAsset(name, WhenUsed)->Pixels().At(0, 0), expected) << name;
    }
}

TEST_F(TextureTest, PixelsSetBeforeTheFileIsUnpackedStay) {
    WriteAsset("images/Red.png", Bitmap(6, 4, RED).EncodePng());
    const Ref<Texture> texture = Texture::LoadAsset("images/Red");
    texture->SetPixels(Bitmap(2, 2));
    // Gives a reading still under way time to finish; if it replaced the pixels set above, the
    // size would be 6x4 again.
    ASSERT_TRUE(OutsideWork::WaitUntilDone(10));
    EXPECT_EQ(texture->Size(), Vec2(2, 2));
    EXPECT_EQ(texture->Pixels().At(0, 0), Pixel{});
}

TEST_F(TextureTest, ACorruptPictureIsOneClearPixelAndAnError) {
    ExpectError("images/Broken.png");
    WriteAsset("images/Broken.png", "<html>");
    const Ref<Texture> texture = Texture::LoadAsset("images/Broken");
    EXPECT_EQ(texture->Size(), Vec2(1, 1));
    EXPECT_EQ(texture->Pixels().At(0, 0), Pixel{});
}

TEST_F(TextureTest, EachLevelOfDetailIsTheMeanOfTheOneAbove) {
    // 6x3: the odd last row is left out, and the 3x1 level's middle block mixes both colours.
    Bitmap picture(6, 3, RED);
    picture.Copy(Bitmap(3, 3, BLUE), {0, 0, 3, 3}, 3, 0);
    picture.At(0, 0) = {0, 0, 0, 0};
    Texture texture(picture);

    texture.Bind();
    // The first block holds one clear and three red pixels: 3 * 255 / 4 = 191 for both red and
    // alpha. The second is half red, half blue, and 127.5 is rounded up to 128.
    EXPECT_EQ(ReadLevel(1, 3, 1), (std::vector<Pixel>{{191, 0, 0, 191}, {128, 0, 128, 255}, {0, 0, 255, 255}}));
    // Averages the first two pixels of the 3x1 level, (191 + 128) / 2 = 160 for red and (191 +
    // 255) / 2 = 223 for alpha; the odd third one is left out.
    EXPECT_EQ(ReadLevel(2, 1, 1), (std::vector<Pixel>{{160, 0, 64, 223}}));

    texture.Bind(0, Texture::Alpha::Premultiplied);
    EXPECT_EQ(ReadLevel(1, 3, 1).front(), (Pixel{191, 0, 0, 191}));
    picture.At(0, 0) = {255, 255, 255, 0};
    texture.SetPixels(picture);
    texture.Bind(0, Texture::Alpha::Premultiplied);
    // Averaged without regard to alpha, the clear white pixel would give (255, 64, 64, 191).
    EXPECT_EQ(ReadLevel(1, 3, 1).front(), (Pixel{191, 0, 0, 191})) << "a clear pixel's colour must not bleed";
}

TEST_F(TextureTest, ChangedRowsReachEveryLevelOfDetail) {
    Texture texture(Bitmap(8, 8, RED));
    // Binding first puts the red picture in the driver, so the next Bind has to bring an existing
    // copy up to date.
    texture.Bind();
    texture.CopyBlock(Bitmap(8, 2, BLUE), {0, 0, 8, 2}, 0, 6);
    texture.Bind();
    const std::vector<Pixel> half = ReadLevel(1, 4, 4);
    EXPECT_EQ(half[0], RED);
    EXPECT_EQ(half[3 * 4], BLUE);
    // Below the blue row of the 4x4 level there is nothing left, so index 2, the second row here,
    // averages one red and one blue row.
    EXPECT_EQ(ReadLevel(2, 2, 2)[2], (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(ReadLevel(3, 1, 1)[0], (Pixel{192, 0, 64, 255}));

    texture.CopyBlock(Bitmap(8, 1, RED), {0, 0, 8, 1}, 0, 7);
    texture.Bind();
    // The single changed row shares its block with row 6, which is still blue, so the mean needs
    // both rows. Higher up, red becomes (255 + 192) / 2 = 224.
    EXPECT_EQ(ReadLevel(1, 4, 4)[3 * 4], (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(ReadLevel(3, 1, 1)[0], (Pixel{224, 0, 32, 255}));
}

TEST_F(TextureTest, PicturesUnusedForAWhileLetGoOfTheirMemoryBeyondTheBudget) {
    // Four pictures of 16 KiB each, and as much again in the driver's copy with its levels.
    constexpr size_t PICTURE_BYTES = 64 * 64 * sizeof(Pixel);
    // The call returns the budget used before, and the guard puts it back however the test ends,
    // since the budget is shared by all textures.
    const size_t usualBudget = Texture::SetLoadedBudget(5 * PICTURE_BYTES);
    const ScopeGuard restore([usualBudget] { Texture::SetLoadedBudget(usualBudget); });
    std::vector<Ref<Texture>> pictures;
    for (int index = 0; index < 4; ++index) {
        const std::string name = fmt::format("images/Held{}", index);
        WriteAsset(name + ".png", Bitmap(64, 64, index == 0 ? RED : BLUE).EncodePng());
        pictures.push_back(Texture::LoadAsset(name, Texture::Unpacking::WhenUsed));
    }
    const auto drawAll = [&] {
        for (const Ref<Texture>& picture : pictures) picture->Bind();
    };
    drawAll();
    const size_t drawn = Texture::LoadedBytes();
    EXPECT_GT(drawn, 8 * PICTURE_BYTES) << "the pixels and the driver's copies";
    for (int frame = 0; frame < 200; ++frame) {
        drawAll();
        RunFrames();
    }
    EXPECT_EQ(Texture::LoadedBytes(), drawn) << "what is drawn stays, beyond the budget too";

    // The first picture is changed, and the last drawn on.
    pictures[0]->SetPixel(0, 0, Color::Clear());
    // Only the last picture is drawn now. With pixels and levels a picture takes about 2.33 times
    // PICTURE_BYTES, so the first and the last fit into the budget of 5 but a third would not.
    for (int frame = 0; frame < 200; ++frame) {
        pictures[3]->Bind();
        RunFrames();
    }
    EXPECT_LE(Texture::LoadedBytes(), 5 * PICTURE_BYTES);
    // SetPixel counts rows from the bottom and Bitmap from the top, so pixel (0, 0) is found at
    // (0, 63). Read from the file again, it would be red.
    EXPECT_EQ(pictures[0]->Pixels().At(0, 63), Pixel{}) << "a changed picture is kept";
    EXPECT_EQ(pictures[1]->Pixels().At(0, 0), BLUE) << "read from the file again";
    pictures[1]->Bind();
    EXPECT_EQ(ReadLevel(0, 64, 64), std::vector<Pixel>(64 * 64, BLUE));
}

}  // namespace
}  // namespace Velquor
