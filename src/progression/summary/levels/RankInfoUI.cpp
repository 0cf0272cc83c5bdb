/*
 * Fills a rank badge for one level from the localized number, the title for the selected target
 * language and the icon.
 */
#include "progression/summary/levels/RankInfoUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/people/RankIconContainer.h"
#include "ui/common/badges/people/RankTitleContainer.h"

namespace Velquor {

VQ_REGISTER(RankInfoUI);

void RankInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rankIconContainer, rankTitleContainer, rankText, rankNameText, rankImage);
}

void RankInfoUI::InitializeForLevel(int level) {
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedTargetLanguage();
    // Level 0 is passed to the text as rank number 1, while the title and icon lookups below take
    // the level unchanged.
    rankText->SetText(Localizor::Text("Profile", "Difficulty.Title", {{"rankNumber", std::to_string(level + 1)}}));
    rankNameText->SetText(rankTitleContainer->GetTitleForRankWithFallback(language, level).value_or(""));

    const Sprite icon = rankIconContainer->GetIconForRank(level);
    rankImage->SetSprite(icon);
    // Without an icon the image is switched off, so that no empty graphic is drawn. A later level
    // that has one switches it on again.
    rankImage->SetEnabled(static_cast<bool>(icon));
}

}  // namespace Velquor
