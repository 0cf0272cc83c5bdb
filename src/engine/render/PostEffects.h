#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The strengths of a camera's effects. 0 is off.
struct PostAmounts {
    float blur = 0;
    float bloom = 0;
    float saturation = 0;
    float lensDistortion = 0;

    bool operator==(const PostAmounts&) const = default;
};

/// Full-screen effects of the camera on the same object. They act on all that has been drawn by then, so those of a
/// foreground camera take in the picture behind it.
class PostEffects : public Component {
public:
    bool blurOn = false;
    /// 0..1.
    float blurAmount = 0;
    bool bloomOn = false;
    float bloomAmount = 0;
    bool imageFilteringOn = false;
    /// -1 is grey, 0 unchanged.
    float saturation = 0;
    bool distortionOn = false;
    /// 0..1.
    float lensDistortion = 0;

    /// What is switched on; nothing while the component is disabled.
    PostAmounts Amounts() const;

private:
    void Describe(Fields& fields) override;
};

}  // namespace Velquor
