/*
 * Moves the object along Z each frame, sets its material's alpha from the distance to the nearer
 * end, and wraps from maxZ to minZ.
 */
#include "world/environment/CloudMove.h"

#include "engine/render/Renderer.h"

namespace Velquor {
namespace {

constexpr float FADE_ZONE = 200;
constexpr float FADE_LENGTH = 150;

}  // namespace

VQ_REGISTER(CloudMove);

void CloudMove::Describe(Fields& fields) {
    VQ_FIELDS(fields, minZ, maxZ, speed, useLocalPosition, alpha);
}

void CloudMove::FirstFrame() {
    // Without a renderer the cloud still drifts, but Fade does nothing.
    if (const Ref<Renderer> renderer = Find<Renderer>()) _cloudMaterial = renderer->OwnMaterial();
}

void CloudMove::Update() {
    Vec3 position = useLocalPosition ? Self()->LocalPosition() : Self()->Position();
    position.z += speed * Clock::DeltaTime();
    Fade(position.z);
    if (position.z > maxZ) position.z = minZ;

    if (useLocalPosition) {
        Self()->SetLocalPosition(position);
    } else {
        Self()->SetPosition(position);
    }
}

// At 75 units from an end alpha is 0.5, and from 150 units it is 1 or more. Between the two zones
// alpha keeps its last value.
void CloudMove::Fade(float z) {
    if (!_cloudMaterial) return;
    if (z > maxZ - FADE_ZONE) {
        alpha = (maxZ - z) / FADE_LENGTH;
    } else if (z < minZ + FADE_ZONE) {
        alpha = (z - minZ) / FADE_LENGTH;
    }
    _cloudMaterial->SetMainColor(_cloudMaterial->MainColor().WithAlpha(alpha));
}

}  // namespace Velquor
