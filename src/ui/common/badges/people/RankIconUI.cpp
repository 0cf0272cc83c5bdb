/*
 * Looks up the badge of a rank and puts it on an image.
 */
#include "ui/common/badges/people/RankIconUI.h"

#include "engine/ui/graphics/Image.h"
#include "ui/common/badges/people/RankIconContainer.h"

namespace Velquor {

VQ_REGISTER(RankIconUI);

void RankIconUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rankIconContainer, image);
}

void RankIconUI::Initialize(int rankNumber) {
    const Sprite icon = rankIconContainer->GetIconForRank(rankNumber);
    image->SetSprite(icon);
    // Switched both ways, so a reused widget shows its image again after a rank without a badge.
    image->SetEnabled(static_cast<bool>(icon));
}

}  // namespace Velquor
