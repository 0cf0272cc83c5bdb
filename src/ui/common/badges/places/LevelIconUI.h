#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class LevelDataContainer;

/// A level's icon on its picture.
class LevelIconUI : public Component {
public:
    void Initialize(std::string_view sceneName);

private:
    void Describe(Fields& fields) override;

    Ref<LevelDataContainer> levelDataContainer;
    Ref<Image> levelImageBackground;
    Ref<Image> levelImageIcon;
};

}  // namespace Velquor
