#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TextLocalizationFixer;
class TextSizer;

/// A fraction as a whole percentage, without the sign.
class RatingDisplayUI : public Component {
public:
    Task<> Initialize(float rating);

private:
    void Describe(Fields& fields) override;

    Ref<TextLocalizationFixer> ratingText;
    Ref<TextSizer> ratingTextSizer;
};

}  // namespace Velquor
