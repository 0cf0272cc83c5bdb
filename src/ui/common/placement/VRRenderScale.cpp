/*
 * Sets the headset's eye texture scale once, on the first frame; nothing here sets it back.
 */
#include "ui/common/placement/VRRenderScale.h"

#include "engine/xr/Xr.h"

namespace Velquor {
namespace {

constexpr float EYE_TEXTURE_SCALE = 1.2f;

}  // namespace

VQ_REGISTER(VRRenderScale);

void VRRenderScale::FirstFrame() {
    Xr::SetEyeTextureScale(EYE_TEXTURE_SCALE);
}

}  // namespace Velquor
