#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// A wide picture of each level. An unknown scene has none.
class LevelPreviewsContainer : public DataAsset {
public:
    Sprite GetPreviewForSceneName(std::string_view sceneName) const;

private:
    struct LevelPreview {
        Sprite spritePreview;
        std::string sceneName;

        void Describe(Fields& fields) { VQ_FIELDS(fields, spritePreview, sceneName); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, previews); }

    std::vector<LevelPreview> previews;
};

}  // namespace Velquor
