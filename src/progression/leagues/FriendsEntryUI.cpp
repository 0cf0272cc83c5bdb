/*
 * Fills a friend's tile from one record and keeps that record for the click event. The name's
 * sizer and the online indicator are optional, so a template may leave them out, while the other
 * parts are required.
 */
#include "progression/leagues/FriendsEntryUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/badges/people/StackedLanguagesUI.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/layout/TextSizer.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(FriendsEntryUI);

void FriendsEntryUI::Describe(Fields& fields) {
    LeagueCellUI::Describe(fields);
    VQ_REQUIRED(fields, playerNameText, profileImage, timeSpokenLabel, playerLanguagesUI);
    VQ_FIELDS(fields, playerNameTextSizer, onlineIndicator);
}

void FriendsEntryUI::Initialize(const ProfileFriendInfoDto& friendInfo, bool isHighlighted) {
    _friendInfo = friendInfo;
    playerNameText->SetText(friendInfo.PlayerName);
    // Comes after the new name is set, so that the size is worked out from that name and not from
    // the previous one.
    if (playerNameTextSizer) playerNameTextSizer->RefreshImmediately();
    profileImage->Initialize(friendInfo.Picture);
    timeSpokenLabel->SetText(TextFormatHelper::FormatPlaytime(friendInfo.TotalSpokenSeconds));

    // The language display takes bare codes, so they are picked out of the records in their given
    // order. No languages give an empty list, which is still passed on to replace what an earlier
    // fill showed.
    std::vector<std::string> languageCodes;
    for (const auto& language : friendInfo.LanguagesSpoken) languageCodes.push_back(language.LanguageCode);
    playerLanguagesUI->Initialize(languageCodes);
    if (onlineIndicator) onlineIndicator->SetActive(friendInfo.IsOnline);
    MarkFilled(isHighlighted);
}

}  // namespace Velquor
