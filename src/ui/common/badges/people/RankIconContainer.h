#pragma once

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace Velquor {

/// The badge of each rank. An unknown rank has none.
class RankIconContainer : public DataAsset {
public:
    Sprite GetIconForRank(int rank) const;

private:
    struct RankIcon {
        Sprite sprite;
        int rankNumber = 0;

        void Describe(Fields& fields) { VQ_FIELDS(fields, sprite, rankNumber); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, icons); }

    std::vector<RankIcon> icons;
};

}  // namespace Velquor
