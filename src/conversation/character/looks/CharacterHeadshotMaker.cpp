/*
 * Renders the camera's view against a plain colour and returns it as a JPEG, with the colour and
 * field of view that were used. `CaptureHeadshot` settles the background and turns an exception
 * into an empty result, while `TakeHeadshot` does the work without awaiting and leaves its last
 * settings on the camera.
 */
#include "conversation/character/looks/CharacterHeadshotMaker.h"

#include "engine/core/Random.h"
#include "engine/render/SceneRenderer.h"

namespace Velquor {
namespace {

constexpr int PORTRAIT_SIDE = 512;
constexpr int JPEG_QUALITY = 75;

void Mirror(Bitmap& picture) {
    const size_t width = picture.Width();
    // Rows lie one after another, so row 2 of a picture 512 wide starts at pixel 1024. Reversing
    // each in place swaps left and right.
    for (int row = 0; row < picture.Height(); ++row) std::ranges::reverse(picture.Pixels().subspan(row * width, width));
}

}  // namespace

VQ_REGISTER(CharacterHeadshotMaker);

void CharacterHeadshotMaker::Describe(Fields& fields) {
    VQ_REQUIRED(fields, Camera, BackgroundColors);
    VQ_FIELDS(fields, FieldOfViewMin, FieldOfViewMax, DebugRenderView);
}

Task<std::optional<CharacterHeadshotMaker::HeadshotResult>> CharacterHeadshotMaker::CaptureHeadshot(
    std::optional<Color> predefinedBackgroundColor) {
    Log::Info("CharacterHeadshotMaker: Capturing Headshot");
    try {
        co_return TakeHeadshot(predefinedBackgroundColor ? *predefinedBackgroundColor : Random::Pick(BackgroundColors));
    } catch (const std::exception& error) {
        Log::Error("An error occurred in TakeHeadshot: {}", error.what());
        co_return std::nullopt;
    }
}

CharacterHeadshotMaker::HeadshotResult CharacterHeadshotMaker::TakeHeadshot(Color background) {
    Camera->backgroundColor = background;
    Camera->fieldOfView = Random::Range(FieldOfViewMin, FieldOfViewMax);
    Bitmap picture = SceneRenderer::RenderPortrait(*Camera, PORTRAIT_SIDE, PORTRAIT_SIDE);
    // Flipped before encoding, so that the file and the debug texture made from it agree.
    if (Random::Range(0, 2) == 0) Mirror(picture);

    std::string jpeg = picture.EncodeJpeg(JPEG_QUALITY);
    if (DebugRenderView) _displayImage = std::make_unique<Texture>(Bitmap::Decode(jpeg));
    return {std::move(jpeg), "#" + background.ToHtml(), Camera->fieldOfView};
}

}  // namespace Velquor
