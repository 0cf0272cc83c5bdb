/*
 * Fills one row with a past session and raises `OnSessionEntryClicked` with that session when the
 * row is clicked. `Initialize` keeps the session in `_sessionInfo`, which also tells the click
 * handler and `Disabled` whether the row has been filled at all. Since a row can be filled again
 * for another session, `Initialize` sets each part anew.
 */
#include "cityhome/profile/SessionEntryUI.h"

#include "engine/net/ImageDownloader.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextFormatHelper.h"
#include "services/localization/TimeHelper.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/badges/places/LevelIconUI.h"
#include "ui/common/badges/progress/StarRatingSimpleControllerUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/images/EmojiIconContainer.h"

namespace Velquor {
namespace {

/// The day on the learner's calendar, as the graph and the streak count it.
std::string DateText(DateTime time) {
    // Only a UTC time is shifted; with an offset of 2 hours, 23:30 UTC becomes 01:30 and counts as
    // the next day.
    if (time.IsUtc()) time = time.AddHours(TimeHelper::GetTimeZoneOffset());
    return TimeHelper::FormatDateToSpecificShortForm(time, TimeHelper::GetCurrentTime());
}

}  // namespace

VQ_REGISTER(SessionEntryUI);

void SessionEntryUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, emojiIconContainer, sessionNameText, characterProfileImage, levelIcon, missionIcon,
                sessionDurationText, sessionDateText, starRatingController, rankIcon, button);
    fields.SetMissingText("CityHomeProfileSessionEntryUI is missing required references");
}

void SessionEntryUI::Created() {
    Listen(button->OnButtonClicked, [this] {
        if (_sessionInfo) OnSessionEntryClicked.Raise(*_sessionInfo);
    });
}

void SessionEntryUI::Disabled() {
    // A row that was never filled has no pictures to release.
    if (!_sessionInfo) return;
    ImageDownloader::Release(missionIcon);
    characterProfileImage->RemoveCurrentImageFromMemory();
}

void SessionEntryUI::Initialize(const SessionInfoGameDto& sessionInfo) {
    _sessionInfo = sessionInfo;
    sessionNameText->SetText(fmt::format("#{}", sessionInfo.SessionCounter));
    characterProfileImage->Initialize(sessionInfo.CharacterProfilePictureDto, false);
    levelIcon->Initialize(sessionInfo.LevelSceneName);
    emojiIconContainer->LoadEmojiIconIntoImage(sessionInfo.MissionIconKey, missionIcon);
    sessionDurationText->SetText(TextFormatHelper::FormatPlaytime(sessionInfo.SessionDurationSeconds));
    sessionDateText->SetText(DateText(sessionInfo.CreatedAt));
    starRatingController->SetTargetStarRating(sessionInfo.StarRating);
    // The icon is switched both ways, because a reused row may still show the rank of its previous
    // session.
    rankIcon->Self()->SetActive(sessionInfo.SkillRankAtStart.has_value());
    if (sessionInfo.SkillRankAtStart) rankIcon->Initialize(*sessionInfo.SkillRankAtStart);
}

}  // namespace Velquor
