/*
 * Fades through the alpha of a renderer's material and moves the object to the main camera in each
 * late update.
 */
#include "ui/common/transitions/FadeScreen3D.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Velquor {

VQ_REGISTER(FadeScreen3D);

void FadeScreen3D::Created() {
    // Found before the base class subscribes, since its handlers use the renderer.
    _renderer = Require<Renderer>();
    FadeScreen::Created();
}

void FadeScreen3D::LateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) Self()->SetPosition(camera->Self()->Position());
}

void FadeScreen3D::SetAlpha(float alpha) {
    const MaterialPtr material = _renderer->OwnMaterial();
    Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
}

void FadeScreen3D::SetDrawn(bool isDrawn) {
    _renderer->SetEnabled(isDrawn);
}

}  // namespace Velquor
