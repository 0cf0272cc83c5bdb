#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// The art of each level, by the name of its scene.
class LevelDataContainer : public DataAsset {
public:
    struct LevelData {
        std::string sceneName;
        /// The picture that the icon stands on.
        Sprite marker;
        Sprite icon;
        float iconScale = 1;

        void Describe(Fields& fields) { VQ_FIELDS(fields, sceneName, marker, icon, iconScale); }
    };

    std::optional<LevelData> GetLevelDataForSceneName(std::string_view sceneName) const;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, data); }

    std::vector<LevelData> data;
};

}  // namespace Velquor
