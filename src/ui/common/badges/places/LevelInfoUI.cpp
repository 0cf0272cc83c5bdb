/*
 * Fills in a level's name and icon, with two optional ways of fitting the label to the name.
 */
#include "ui/common/badges/places/LevelInfoUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/places/LevelIconUI.h"
#include "ui/common/layout/TextSizer.h"

namespace Velquor {

VQ_REGISTER(LevelInfoUI);

void LevelInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, levelNameLabel, levelIcon);
    VQ_FIELDS(fields, autoAdaptTextWidth, autoAdaptTextWidthV2, textSizer);
}

// The level is taken by value, so it is still there after the wait for the next frame.
Task<> LevelInfoUI::Initialize(LevelGameDto level) {
    levelNameLabel->SetText(level.Name);
    if (autoAdaptTextWidth) levelNameLabel->Self()->SetWidth(levelNameLabel->GetText()->PreferredWidth());
    if (autoAdaptTextWidthV2) {
        co_await NextFrame();
        textSizer->RefreshImmediately();
    }
    // With the sizer in use, this runs a frame after the name has changed.
    levelIcon->Initialize(level.StageScene);
}

}  // namespace Velquor
