/*
 * Registers the window glass options and lists their fields, with both materials required.
 */
#include "world/environment/lights/WindowMaterialOptions.h"

namespace Velquor {

VQ_REGISTER(WindowMaterialOptions);

void WindowMaterialOptions::Describe(Fields& fields) {
    VQ_REQUIRED(fields, windowDefaultGlassMaterial, windowIlluminatedGlassMaterial);
    VQ_FIELDS(fields, defaultSaturationDay, defaultSaturationNight, defaultLightnessDay, defaultLightnessNight);
}

}  // namespace Velquor
