#include "engine/render/pipeline/PostProcessor.h"

#include <gtest/gtest.h>

namespace Velquor {
namespace {

/// How strongly the room behind a character in a conversation is blurred.
constexpr float ROOM_BLUR = 0.23f;

TEST(PostProcessorTest, AConversationsRoomIsDrawnAtHalfSizeInAWindowOfAnyShape) {
    // The heights of the 3D picture in a phone's window, at 1280 x 800, at 1920 x 1080 and at 2560 x 1080.
    for (const int height : {960, 628, 596, 516}) {
        EXPECT_TRUE(PostProcessor::HidesDetail({.blur = ROOM_BLUR}, height)) << height;
    }
}

TEST(PostProcessorTest, AFaintBlurKeepsTheWholePicture) {
    for (const int height : {960, 596}) {
        EXPECT_FALSE(PostProcessor::HidesDetail({.blur = 0.05f}, height)) << height;
        EXPECT_FALSE(PostProcessor::HidesDetail({}, height)) << height;
    }
}

}  // namespace
}  // namespace Velquor
