#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// Slowly fills an image while the coach thinks.
class GetFeedbackLoadingAnimationUI : public Component {
public:
    void Reset();

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { Reset(); }
    void Update() override;

    Ref<Image> imageMask;
    /// Fill per second.
    float speed = 0.24f;
};

}  // namespace Velquor
