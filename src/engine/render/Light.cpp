/*
 * Registers the light component and describes its settings as fields.
 */
#include "engine/render/Light.h"

namespace Velquor {

VQ_REGISTER(Light);

void Light::Describe(Fields& fields) {
    VQ_FIELDS(fields, kind, mode, color, intensity, range, shadowStrength);
}

}  // namespace Velquor
