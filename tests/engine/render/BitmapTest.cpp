/*
 * Holds Bitmap to its contract for encoding, copying, moving, refusing bad files and clipping, and
 * checks the row order of RenderTarget. Flat red bitmaps are the usual input, with single pixels
 * changed or counted to see what an operation touched.
 */
#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

#include "engine/render/gl/RenderTarget.h"

namespace Velquor {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
// Four different channel values, so that swapped channels or a lost alpha would show.
constexpr Pixel GLASS{10, 20, 30, 40};

TEST(Bitmap, SurvivesEncoding) {
    Bitmap bitmap(16, 8, RED);
    EXPECT_NEAR(Bitmap::Decode(bitmap.EncodeJpeg()).At(3, 3).r, 255, 3);

    bitmap.At(15, 0) = GLASS;
    const Bitmap copy = Bitmap::Decode(bitmap.EncodePng());
    // The comparison below sees only a flat run of pixels, so the width has to be checked by
    // itself.
    ASSERT_EQ(copy.Width(), 16);
    EXPECT_TRUE(std::ranges::equal(copy.Pixels(), bitmap.Pixels()));
}

TEST(Bitmap, ACopyIsItsOwnAndAMoveLeavesNothingBehind) {
    Bitmap decoded = Bitmap::Decode(Bitmap(4, 2, RED).EncodePng());
    Bitmap copy = decoded;
    copy.At(0, 0) = GLASS;
    EXPECT_EQ(decoded.At(0, 0), RED);
    copy = decoded;
    EXPECT_EQ(copy.At(0, 0), RED);

    const Bitmap moved = std::move(decoded);
    EXPECT_EQ(moved.Width(), 4);
    EXPECT_EQ(std::ranges::count(moved.Pixels(), RED), 8);
    EXPECT_TRUE(decoded.IsEmpty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the contract.
    EXPECT_EQ(decoded.Pixels().size(), 0u);
    EXPECT_TRUE(Bitmap(0, 5).IsEmpty());
}

TEST(Bitmap, RefusesCorruptAndEnormousFiles) {
    const std::string png = Bitmap(64, 64, RED).EncodePng();
    std::string enormous = png;
    // PNG stores the width with its high byte first, so 64 becomes 0x7F40, which is 32576.
    enormous[18] = '\x7F';  // The third byte of the width.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2), enormous}) {
        EXPECT_THROW(Bitmap::Decode(bytes), BitmapError);
    }
}

TEST(Bitmap, CopyLeavesOutWhatFallsOutside) {
    Bitmap target(4, 4);
    // The rectangle starts one column left of the source, so source column 0 lands on 2 + 1 = 3
    // and the others fall off the right. Row 0 lands on -1 and is lost, which leaves (3, 0) and
    // (3, 1).
    target.Copy(Bitmap(3, 3, RED), {-1, 0, 100, 100}, 2, -1);
    EXPECT_EQ(std::ranges::count(target.Pixels(), RED), 2);
    EXPECT_EQ(target.At(3, 1), RED);
}

TEST(RenderTarget, ReadsBackTopRowFirst) {
    const RenderTarget target(4, 4);
    target.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, so this strip is the lowest row, which the bitmap must
    // give as row 3.
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const Bitmap picture = target.ReadPixels();
    EXPECT_EQ(picture.At(0, 3), RED);
    EXPECT_EQ(picture.At(0, 0), Pixel{});
}

}  // namespace
}  // namespace Velquor
