/*
 * Shows the first few recent players as a row of pictures and the number of the others as text.
 * Each call of `Initialize` removes the earlier items and builds new ones from the template.
 */
#include "ui/common/images/StackedProfilesUI.h"

#include "cityhome/widgets/ProfileSmallUI.h"
#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {
namespace {

constexpr size_t MAX_PROFILES = 3;

}  // namespace

VQ_REGISTER(StackedProfilesUI);

void StackedProfilesUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, profileItemTemplate, moreProfilesText);
    VQ_FIELDS(fields, profileContainer, profileSpacing);
}

void StackedProfilesUI::Initialize(const std::vector<LevelGameDto::RecentPlayerInfo>& playerInfos) {
    ClearProfiles();
    const size_t count = std::min(playerInfos.size(), MAX_PROFILES);
    for (size_t index = 0; index < count; ++index) {
        const Ref<ProfileSmallUI> item = Instantiate(profileItemTemplate, profileContainer);
        item->Self()->SetActive(true);
        item->Initialize(playerInfos[index].Picture);
        item->Self()->SetLocalPosition({profileSpacing * static_cast<float>(index), 0, 0});
        // Each new item goes in front of the earlier ones in the child order, so three players end
        // up as third, second, first.
        item->Self()->SetAsFirstSibling();
    }

    // Five players give three pictures and "+2"; with three or fewer the text is switched off.
    const size_t rest = playerInfos.size() - count;
    if (rest > 0) moreProfilesText->GetText()->SetText(fmt::format("+{}", rest));
    moreProfilesText->Self()->SetActive(rest > 0);
}

void StackedProfilesUI::ClearProfiles() {
    // The template is named here because later calls of `Initialize` still make their copies from
    // it.
    profileContainer->DestroyChildren(profileItemTemplate->Self());
}

}  // namespace Velquor
