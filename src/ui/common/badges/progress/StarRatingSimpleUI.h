#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// One star, filled to a fraction.
class StarRatingSimpleUI : public Component {
public:
    void SetTargetProgress(float progress);

private:
    void Describe(Fields& fields) override;

    Ref<Image> progressImageBackground;
    Ref<Image> progressImageForeground;
};

}  // namespace Velquor
