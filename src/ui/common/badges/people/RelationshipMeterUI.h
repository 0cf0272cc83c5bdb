#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// A relationship's level from -1 to 1, as the fill of a positive or a negative image.
class RelationshipMeterUI : public Component {
public:
    void SetValue(float relationshipValue);
    /// Starts from the last `SetValue`. The callback comes once, when the value's size reaches the threshold's.
    void AnimateValueTo(float targetRelationshipValue, float animDuration, std::optional<float> statusThreshold = {},
                        std::function<void()> onStatusThresholdCrossed = {});

private:
    void Describe(Fields& fields) override;
    void ShowValue(float value);

    Ref<Image> fillImagePositive;
    Ref<Image> fillImageNegative;

    float _latestValue = 0;
    Tween _animSequence;
};

}  // namespace Velquor
