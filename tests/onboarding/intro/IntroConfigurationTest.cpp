/*
 * Loads the intro's configuration, once from a thin asset written by the test and once from the
 * asset found without a name, and checks the text keys and graphs it yields. The other two tests
 * write small templates with a reference left out, instantiate them and count the
 * missing-reference errors in the log. An error that a test provokes is announced with ExpectError
 * before the template is instantiated.
 */
#include "onboarding/intro/IntroConfiguration.h"

#include "engine/assets/Templates.h"
#include "engine/core/AssetFiles.h"
#include "engine/text/StringTables.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class IntroConfigurationTest : public EngineTest {};

// Basic has no line and takes Beginner's "begin". Work is listed twice and its first entry wins,
// giving "work", while its missing ambition line comes from Personal. Travel has no option at all
// and gets Personal's "me". With no interests listed, the key "knitting" serves as its own name.
TEST_F(IntroConfigurationTest, OptionsWithoutALineBorrowOne) {
    WriteAsset("data/Sparse.xml", R"(<IntroConfiguration>
        <skillSelfAssessmentOptions>
          <Option skillLevel="Basic"/>
          <Option skillLevel="Beginner" dialogueRestateGoalLocalizationKey="begin"/>
        </skillSelfAssessmentOptions>
        <motivationOptions>
          <Option motivation="Work" dialogueConfirmMotivationLocalizationKey="work"/>
          <Option motivation="Work" dialogueConfirmMotivationLocalizationKey="second"/>
          <Option motivation="Personal" dialogueConfirmMotivationLocalizationKey="me"
                  dialogueConfirmAmbitionLocalizationKey="my pace"/>
        </motivationOptions>
      </IntroConfiguration>)");
    const auto sparse = DataAsset::Load<IntroConfiguration>("Sparse");
    EXPECT_EQ(sparse->GetDialogueRestateGoalLocalizationKey(SkillSelfAssessment::Basic), "begin");
    EXPECT_EQ(sparse->GetDialogueConfirmMotivationLocalizationKey(LearningMotivation::Work), "work");
    EXPECT_EQ(sparse->GetDialogueConfirmAmbitionLocalizationKey(LearningMotivation::Work), "my pace");
    EXPECT_EQ(sparse->GetDialogueConfirmMotivationLocalizationKey(LearningMotivation::Travel), "me");
    EXPECT_EQ(sparse->GetInterestLocalizedName("knitting"), "knitting");
}

TEST_F(IntroConfigurationTest, EveryAuthoredAnswerHasItsLinesAndAGraphForEveryLanguage) {
    const auto configuration = DataAsset::Load<IntroConfiguration>();
    for (const auto& skill : configuration->GetSkillSelfAssessmentOptions())
        EXPECT_TRUE(StringTables::Has("Tutorial", skill.dialogueRestateGoalLocalizationKey));
    for (const auto& motivation : configuration->GetMotivationOptions()) {
        EXPECT_TRUE(StringTables::Has("Tutorial", motivation.dialogueConfirmMotivationLocalizationKey));
        EXPECT_TRUE(StringTables::Has("Tutorial", motivation.dialogueConfirmAmbitionLocalizationKey));
    }
    for (const auto& ambition : configuration->GetAmbitionOptions()) {
        EXPECT_TRUE(AssetFiles::Find("server/static/graphs/" + ambition.graphKey)) << ambition.graphKey;
        // The formula under the graph is shown as it stands whatever the interface language, so it holds no words.
        const auto isLetter = [](unsigned char c) { return std::isalpha(c) != 0; };
        // Signs such as × take several bytes in UTF-8, and these are negative where char is
        // signed. isLetter takes an unsigned char because std::isalpha is undefined for such
        // negative values.
        EXPECT_FALSE(std::ranges::any_of(ambition.formulaText, isLetter)) << ambition.formulaText;
    }
}

TEST_F(IntroConfigurationTest, AnAnswerButtonWithAPictureCannotDoWithoutItsIcon) {
    constexpr std::string_view WITHOUT_ICON = R"(<Object name="Bare" template="intro/options/Option">
        <{0} button="." outline="#Outline" nameText="#Name"/>
      </Object>)";
    ExpectError("InputInterestButtonUI is missing required references");
    WriteAsset("templates/BareInterest.xml", fmt::format(WITHOUT_ICON, "InputInterestButtonUI"));
    Instantiate("BareInterest");
    WriteAsset("templates/BareSkill.xml", fmt::format(WITHOUT_ICON, "InputLanguageSkillButtonUI"));
    Instantiate("BareSkill");
    // The count covers both templates: the interest button adds the one error, and the skill
    // button, built from the same text without an icon, adds none.
    EXPECT_EQ(CountInLog("is missing required references"), 1);
}

TEST_F(IntroConfigurationTest, TheSpeechBubbleBelongsToATalk) {
    ExpectError("IntroSpeechBubbleUI is missing required references");
    // The bubble has its canvas, fade and text line here but stands alone, with no talk around it,
    // and that is enough for one error.
    WriteAsset("templates/BareBubble.xml", R"(<Object name="Bare">
        <Canvas/><CanvasGroup/><FadeUI canvas="." alphaGroup="."/>
        <IntroSpeechBubbleUI speechText="#Line"/>
        <Object name="Line"><TextField/><TextLocalizationFixer/></Object>
      </Object>)");
    Instantiate("BareBubble");
    EXPECT_EQ(CountInLog("IntroSpeechBubbleUI is missing required references"), 1);
}

}  // namespace
}  // namespace Velquor
