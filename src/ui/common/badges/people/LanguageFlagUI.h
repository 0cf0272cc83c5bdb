/*
 * A single flag image that its owner fills through SetFlag, usable as a template for lists.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

class Image;

class LanguageFlagUI : public Component {
public:
    void SetFlag(Sprite flag);

private:
    void Describe(Fields& fields) override;

    Ref<Image> flagImage;
};

}  // namespace Velquor
