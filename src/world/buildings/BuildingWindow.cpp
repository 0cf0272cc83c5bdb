/*
 * Keeps two states, light and shutter, apart from what is drawn. The setters record the wanted
 * state first, then change the renderers now or through a timer, so callers that compare states
 * see a waiting change as already made.
 */
#include "world/buildings/BuildingWindow.h"

namespace Velquor {

VQ_REGISTER(BuildingWindow);

void BuildingWindow::SetIlluminated(bool illuminated, const MaterialPtr& material) {
    _isIlluminated = illuminated;
    Glaze(material);
}

void BuildingWindow::SetIlluminatedWithDelay(bool illuminated, MaterialPtr material, float delay) {
    _isIlluminated = illuminated;
    _delayedIllumination.Kill();
    // The timer holds its own reference to the material. A window without panes records its state
    // but starts no timer.
    if (!glassRenderer.empty()) _delayedIllumination = After(delay, [this, material] { Glaze(material); });
}

void BuildingWindow::Glaze(const MaterialPtr& material) const {
    for (const Ref<Renderer>& glass : glassRenderer) glass->SetMaterial(material);
}

void BuildingWindow::SetWindowShutterClosed(bool closed) {
    _isShutterClosed = closed;
    if (windowShutterRenderer) windowShutterRenderer->Self()->SetActive(closed);
}

void BuildingWindow::SetWindowShutterClosedWithDelay(bool closed, float delay) {
    _isShutterClosed = closed;
    _delayedShutter.Kill();
    // The shutter is optional; without one only the state is kept.
    if (!windowShutterRenderer) return;
    _delayedShutter = After(delay, [this, closed] { windowShutterRenderer->Self()->SetActive(closed); });
}

}  // namespace Velquor
