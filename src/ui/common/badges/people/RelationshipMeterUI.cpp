/*
 * Draws a signed value with two fill images, one for each sign. SetValue and each step of the
 * animation both end in ShowValue, so they look the same.
 */
#include "ui/common/badges/people/RelationshipMeterUI.h"

#include "app/GameManager.h"
#include "engine/ui/graphics/Image.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(RelationshipMeterUI);

void RelationshipMeterUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, fillImagePositive, fillImageNegative);
    fields.SetMissingText("CityHomeRelationshipMeterUI is missing required references");
}

void RelationshipMeterUI::SetValue(float relationshipValue) {
    _latestValue = relationshipValue;
    ShowValue(relationshipValue);
}

void RelationshipMeterUI::AnimateValueTo(float targetRelationshipValue, float animDuration,
                                         std::optional<float> statusThreshold,
                                         std::function<void()> onStatusThresholdCrossed) {
    GameManager::Instance->AudioManager->PlayRelationshipProgress();
    // The lambda is mutable because it clears its own copy of the threshold, which keeps the
    // callback to a single call.
    const auto step = [this, threshold = statusThreshold, onStatusThresholdCrossed](float value) mutable {
        ShowValue(value);
        // Sizes are compared without their signs: a threshold of -0.5 is reached at -0.5 and at
        // 0.5 alike.
        if (!threshold || std::abs(value) < std::abs(*threshold)) return;
        threshold.reset();
        if (onStatusThresholdCrossed) onStatusThresholdCrossed();
    };
    _animSequence.Kill();
    _animSequence = AnimateValue(_latestValue, targetRelationshipValue, animDuration, step).SetEase(Ease::OutCubic);
}

void RelationshipMeterUI::ShowValue(float value) {
    fillImagePositive->Self()->SetActive(value > 0);
    fillImagePositive->SetFill(value);
    // Zero belongs to the negative side, with an empty fill. A value of -0.4 hides the positive
    // image and fills the negative one to 0.4.
    fillImageNegative->Self()->SetActive(value <= 0);
    fillImageNegative->SetFill(-value);
}

}  // namespace Velquor
