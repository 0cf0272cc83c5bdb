/*
 * Fills one row of a profile with a learner's progress in one language. `Describe` binds the row's
 * parts, and `Initialize` then copies each figure into its label, formatted where needed.
 */
#include "profile/details/ProfileDetailsLanguageStatsUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/badges/people/LanguageFlagUI.h"
#include "ui/common/badges/people/LanguageFlagsContainer.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/layout/TextSizer.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(ProfileDetailsLanguageStatsUI);

void ProfileDetailsLanguageStatsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, languageFlagsContainer, languageFlagUI, rankIconUI, timeSpokenLabel, totalMissionLevelLabel,
                languageName, languageNameTextSizer, streakText, streakWrapper);
    // This label may be left out of a layout, which is why `Initialize` tests it before use.
    VQ_FIELDS(fields, pointsTotalLabel);
}

void ProfileDetailsLanguageStatsUI::Initialize(const ProfileDetailsPublicDto::LanguageProgressInfo& languageStats) {
    ShowFlag(languageStats.LanguageCode);
    languageName->SetText(languageStats.LanguageName);
    // The sizer is refreshed after the text is set, so that it works from the new name.
    languageNameTextSizer->RefreshImmediately();
    rankIconUI->Initialize(languageStats.DifficultyLevel);
    totalMissionLevelLabel->SetText(std::to_string(languageStats.TotalMissionLevel));
    timeSpokenLabel->SetText(TextFormatHelper::FormatPlaytime(languageStats.SpokenSeconds));
    if (pointsTotalLabel) pointsTotalLabel->SetText(TextFormatHelper::FormatScore(languageStats.TotalPoints));
    streakText->SetText(std::to_string(languageStats.CurrentStreak));
    // A streak of 0 hides the whole wrapper, text included.
    streakWrapper->SetActive(languageStats.CurrentStreak > 0);
}

void ProfileDetailsLanguageStatsUI::ShowFlag(const std::string& languageCode) {
    if (const Sprite flag = languageFlagsContainer->GetFlagForShortName(languageCode))
        return languageFlagUI->SetFlag(flag);
    Log::Error("No flag found for language {}", languageCode);
    // Without a flag the rest of the row is still filled. Nothing here shows the flag again, but
    // `ProfileDetailsUI` makes new rows for each load.
    languageFlagUI->Self()->SetActive(false);
}

}  // namespace Velquor
