#pragma once

#include "engine/Engine.h"

namespace Velquor {

class FadeUI;

/// Shows for a moment how the character took the learner's words, as one or two plus or minus signs.
class RelationshipChangeIndicatorUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowReaction(int affectionScore);

    Ref<Object> wrapperTransform;
    Ref<Object> containerPlus;
    Ref<Object> containerMinus;
    Ref<Object> indicatorPlusSign1;
    Ref<Object> indicatorPlusSign2;
    Ref<Object> indicatorMinusSign1;
    Ref<Object> indicatorMinusSign2;

    Ref<FadeUI> _fadeUi;
    Tween _bounce;
    Tween _timeout;
};

}  // namespace Velquor
