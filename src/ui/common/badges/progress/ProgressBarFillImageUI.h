#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// A bar or a ring that fills an image. Progress is a fraction.
class ProgressBarFillImageUI : public Component {
public:
    void UpdateProgress(float progressPercent, float duration);

private:
    void Describe(Fields& fields) override;
    void Created() override { UpdateProgress(defaultProgress, 0); }

    Ref<Image> progressBarImageFilled;
    float defaultProgress = 0;
    /// The fill that stands for no progress.
    float minProgressFilled = 0;
    Ease ease = Ease::Linear;
};

}  // namespace Velquor
