/*
 * Creates templates that each lack something their component needs, and checks that every one is
 * refused with a message saying which component is incomplete.
 */
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class CreationChecksTest : public AppTest {};

// The streak details take their references from a real popup beside them, so only their own `PopupUI` is missing.
TEST_F(CreationChecksTest, AProgressionOrSettingsPieceWithoutItsPartsSaysWhatItLacks) {
    StartManagers();
    // Each case pairs a template with the text expected in its refusal. The pieces that the second
    // and third templates refer to with "#" are present in them, so these cases are about what is
    // left out and not about a broken reference; keep those pieces when editing. The first message
    // says `CityHomeStreakDetailsUI` although the tag is `StreakDetailsUI`, so the text cannot be
    // derived from the tag.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare">
              <StreakDetailsUI closeButton="#Close" streakCounter="#Counter" streakRecord="#Record/Days"
                               streakScoreModifier="#Bonus/Text" streakScoreModifierIconActive="#Earned"
                               streakScoreModifierIconInactive="#NotEarned" activeStreakIcon="#Flame"
                               loadingContentUI="#Body" streakCalenderUI="#Calendar"/>
              <Object name="Real" template="streaks/StreakDetails"/>
            </Object>)",
         "CityHomeStreakDetailsUI cannot find required components"},
        {R"(<Object name="Bare">
              <DifficultySelectorUI selectedTab="#Marker" selectedTabMask="#Marker"/>
              <Object name="Marker"/>
            </Object>)",
         "DifficultySelectorUI is missing required references"},
        {R"(<Object name="Bare">
              <ChangeOriginLanguageButtonUI flagsData="LanguageFlagsContainer" originLanguageFlagImage="#Flag"
                                            originLanguageLabel="#Name"/>
              <Object name="Flag"><Image/></Object>
              <Object name="Name"><TextField/><TextLocalizationFixer type="Origin"/></Object>
            </Object>)",
         "ChangeOriginLanguageButtonUI is missing required components"},
    };
    ExpectEachRefused(cases, [&](const std::string& name) { Show(name); });
}

}  // namespace
}  // namespace Velquor
