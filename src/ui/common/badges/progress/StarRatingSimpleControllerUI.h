#pragma once

#include "engine/Engine.h"

namespace Velquor {

class StarRatingSimpleUI;

/// Three stars that fill one after another, for a rating from 0 to 3.
class StarRatingSimpleControllerUI : public Component {
public:
    void SetTargetStarRating(float starRating);

private:
    void Describe(Fields& fields) override;

    Ref<StarRatingSimpleUI> star1;
    Ref<StarRatingSimpleUI> star2;
    Ref<StarRatingSimpleUI> star3;
};

}  // namespace Velquor
