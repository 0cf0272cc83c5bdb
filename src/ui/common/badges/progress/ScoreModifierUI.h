#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class TextLocalizationFixer;

/// A bonus or a penalty, such as "+20%".
class ScoreModifierUI : public Component {
public:
    /// With `displayFullNumber` the modifier is a change (0.2), and without it a multiplier (1.2).
    void SetModifier(float modifier, bool displayFullNumber);

private:
    void Describe(Fields& fields) override;

    Color positiveColor{1, 0, 1, 1};
    Color negativeColor{1, 0, 0, 1};
    Ref<TextLocalizationFixer> label;
    Ref<Image> bg;
};

}  // namespace Velquor
