#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A bar that grows a rectangle. Progress is a fraction.
class ProgressBarUI : public Component {
public:
    void UpdateProgress(float progressPercent, float duration);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<Object> progressBarRectTransform;
    /// When set, its width at creation replaces `maxWidth`.
    Ref<Object> progressBarMaxWidthRectTransform;
    float defaultProgress = 0;
    float minWidth = 0;
    float maxWidth = 0;
};

}  // namespace Velquor
