#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A small badge that bounces in.
class ExcellenceIndicatorUI : public Component {
public:
    void AnimateIn();

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, iconWrapper); }

    Ref<Object> iconWrapper;

    Tween _bounce;
};

}  // namespace Velquor
