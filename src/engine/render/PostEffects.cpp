/*
 * Reduces the authored switches and amounts to plain strengths.
 */
#include "engine/render/PostEffects.h"

namespace Velquor {

VQ_REGISTER(PostEffects);

void PostEffects::Describe(Fields& fields) {
    VQ_FIELDS(fields, blurOn, blurAmount, bloomOn, bloomAmount, imageFilteringOn, saturation, distortionOn,
              lensDistortion);
}

PostAmounts PostEffects::Amounts() const {
    if (!IsEnabled()) return {};
    // Blur is held to 0..1 and bloom to at least 0; the other two pass through as they are,
    // negative values included.
    return {blurOn ? Clamp01(blurAmount) : 0, bloomOn ? std::max(bloomAmount, 0.0f) : 0,
            imageFilteringOn ? saturation : 0, distortionOn ? lensDistortion : 0};
}

}  // namespace Velquor
