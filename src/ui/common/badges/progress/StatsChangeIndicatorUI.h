#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class TextLocalizationFixer;

/// How a statistic has changed, coloured by whether that is good.
class StatsChangeIndicatorUI : public Component {
public:
    VQ_MEMBER_ENUM(IndicatorType, Positive, Neutral, Negative, Hidden);

    void Initialize(std::string text, IndicatorType indicatorType);

private:
    void Describe(Fields& fields) override;
    void Show(Color labelColor, Color backgroundColor);

    Ref<TextLocalizationFixer> label;
    Color labelColorPositive, labelColorNeutral, labelColorNegative;
    Ref<Image> background;
    Color backgroundColorPositive, backgroundColorNeutral, backgroundColorNegative;
};

}  // namespace Velquor
