#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class RankIconContainer;

class RankIconUI : public Component {
public:
    /// A rank without a badge shows nothing.
    void Initialize(int rankNumber);

private:
    void Describe(Fields& fields) override;

    Ref<RankIconContainer> rankIconContainer;
    Ref<Image> image;
};

}  // namespace Velquor
