/*
 * Declares a badge whose icon grows from a fifth of full scale to full scale on each call of
 * AnimateIn.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A small badge that bounces in.
class ExcellenceIndicatorUI : public Component {
public:
    static constexpr float SCALE_INITIAL = 0.2f;
    static constexpr float SCALE_TARGET = 1;
    static constexpr float SCALE_DURATION = 0.8f;

    void AnimateIn();

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, iconWrapper); }

    Ref<Object> iconWrapper;

    // Kept so that the next AnimateIn can stop it.
    Tween _bounce;
};

}  // namespace Velquor
