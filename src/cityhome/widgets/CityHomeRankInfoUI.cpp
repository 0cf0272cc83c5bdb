/*
 * Passes a skill rank on to its icon. The rank comes from a direct call to `Initialize` or from a
 * local change of difficulty, and the later one wins.
 */
#include "cityhome/widgets/CityHomeRankInfoUI.h"

#include "progression/difficulty/DifficultySettingsUI.h"
#include "ui/common/badges/people/RankIconUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeRankInfoUI);

void CityHomeRankInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rankIcon);
}

void CityHomeRankInfoUI::Created() {
    Listen(DifficultySettingsUI::OnDifficultyChangedLocally, &CityHomeRankInfoUI::Initialize);
}

void CityHomeRankInfoUI::Initialize(int skillRank) {
    rankIcon->Initialize(skillRank);
}

}  // namespace Velquor
