#include "engine/render/Texture.h"

#include "engine/device/Window.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

constexpr Pixel RED{255, 0, 0, 255};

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
}

TEST_F(TextureTest, PixelsSetBeforeTheFileIsUnpackedStay) {
    WriteAsset("images/Red.png", Bitmap(6, 4, RED).EncodePng());
    const Ref<Texture> texture = Texture::LoadAsset("images/Red");
    texture->SetPixels(Bitmap(2, 2));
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

}  // namespace
}  // namespace Velquor
