/*
 * Draws one picture through the same steps for either the window or an off-screen target. The
 * world comes first and the overlays go on top, while the draw calls made are counted for
 * `Device`.
 */
#include "engine/device/Presenter.h"

#include "engine/device/Device.h"
#include "engine/device/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {
namespace {

void Draw(const RenderTarget& target) {
    const int64_t callsBefore = Gl::DrawCallCount();
    Layout::Rebuild();
    if (!UiRenderer::HidesWorld()) SceneRenderer::Draw(target);
    // Needed even when the world is hidden and skipped, since the overlays draw into whatever is
    // bound.
    target.Bind();
    UiRenderer::DrawOverlays();

    FrameCounters& counters = Device::Counters();
    // The call count is a running total, so the difference is this picture's share.
    counters.drawCalls = counters.batches = counters.setPassCalls = Gl::DrawCallCount() - callsBefore;
}

}  // namespace

void Presenter::Present() {
    // A window must be open, as the pointer is used unchecked.
    Window& window = *Window::Current();
    Draw(RenderTarget::ForWindow(window.Width(), window.Height()));
    window.Swap();
}

Bitmap Presenter::Screenshot() {
    const glm::ivec2 size = UiSpace::Screen().size;
    const RenderTarget target(size.x, size.y);
    Draw(target);
    Bitmap picture = target.ReadPixels();
    for (Pixel& pixel : picture.Pixels()) pixel.a = UINT8_MAX;
    return picture;
}

}  // namespace Velquor
