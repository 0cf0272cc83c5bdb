/*
 * Switches the origin language, that of the interface, and the target language, that of the
 * learned texts, and checks the labels, fonts, alignment and stored preference that follow. A
 * change is a task: it loads a font first and takes effect only if that succeeds and no later
 * change has overtaken it. Labels follow through their fixers, part of whose realignment waits for
 * a later frame, so several tests run two frames before they look. The last test calls the text
 * transformations directly.
 */
#include "app/managers/PreferencesManager.h"
#include "engine/render/Material.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/InputField.h"
#include "services/localization/LocalizationFontSettings.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/RandomLocalizedText.h"
#include "services/localization/TextDirection.h"
#include "services/localization/TextLocalizationFixer.h"
#include "support/app/AppTest.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int MIDDLE_LEFT = TextAlignment::MIDDLE | TextAlignment::LEFT;
constexpr int MIDDLE_RIGHT = TextAlignment::MIDDLE | TextAlignment::RIGHT;

class LocalizationTest : public AppTest {
protected:
    static LocalizationManager& Languages() { return *Game().LocalizationManager; }

    // Edits the loaded settings in place. This works because the manager reads the same shared
    // asset, and it lasts until the entry is set back.
    static void SetFontOf(ScriptType script, std::string name) {
        for (auto& entry : DataAsset::Load<LocalizationFontSettings>()->fontAssets) {
            if (entry.scriptType == script) entry.assetReference = AssetReference(name);
        }
    }

    void ShowLabels() {
        StartManagers();
        labels = Show("localization/Labels");
    }

    template <class T = TextField>
    T& Part(std::string_view name) const {
        // Neither lookup is checked, so the name must exist below the labels and carry the
        // component, and ShowLabels has to come first.
        return *labels->FindDeep(name)->Find<T>();
    }

    // Compares positions, which are right only after layout has run; callers run frames before
    // asking.
    bool RowIsReversed() const {
        return labels->FindDeep("First")->AnchoredX() > labels->FindDeep("Second")->AnchoredX();
    }

    Ref<Object> labels;
};

TEST_F(LocalizationTest, ArabicChangesTextsFontAndDirectionAtOnceAndBack) {
    ShowLabels();
    TextField& label = Part("Origin");
    EXPECT_EQ(label.Text(), "Spanish");

    ASSERT_TRUE(Await(Languages().SetOriginLanguage("ar")));
    EXPECT_EQ(label.Text(), "الإسبانية");
    EXPECT_EQ(label.GetFont()->Name(), "Arabic");
    EXPECT_TRUE(label.IsRightToLeft());
    EXPECT_TRUE(Layout::IsRightToLeft());
    // Towards right to left the alignment changes at once; on the way back, below, it is checked
    // only after two frames.
    EXPECT_EQ(label.Alignment().flags, MIDDLE_RIGHT);
    EXPECT_EQ(Game().PreferencesManager->GetSelectedOriginLanguage(), "ar");
    RunFrames(2);
    EXPECT_TRUE(RowIsReversed());

    // An empty code is accepted and brings back English.
    ASSERT_TRUE(Await(Languages().SetOriginLanguage("")));
    EXPECT_EQ(label.Text(), "Spanish");
    EXPECT_EQ(label.GetFont()->Name(), "Latin");
    EXPECT_FALSE(label.IsRightToLeft());
    RunFrames(2);
    EXPECT_EQ(label.Alignment().flags, MIDDLE_LEFT);
    EXPECT_FALSE(RowIsReversed());
}

TEST_F(LocalizationTest, StartsInTheDevicesLanguage) {
    options.language = "ar";
    StartManagers();
    EXPECT_EQ(Languages().GetCurrentOriginLanguage()->scriptType, ScriptType::Arabic);
    EXPECT_EQ(Localizor::GetSelectedLocaleCode(), "ar");
}

TEST_F(LocalizationTest, AStoredLanguageWinsAndOneWithoutTablesFallsBackToEnglish) {
    options.language = "es";
    StartManagers();
    // The stored "de" is tried before the device's "es". Having no tables, it leads to English and
    // not to the device's language.
    ExpectError("No locale found for origin language code: de");
    Game().PreferencesManager->SetSelectedOriginLanguage("de");
    // The managers have already started with "es", so initializing again makes them read the
    // preference.
    Await(Languages().Initialize());
    EXPECT_EQ(Localizor::GetSelectedLocaleCode(), "en");
}

TEST_F(LocalizationTest, AFailedFontLeavesTheOldLanguageAndIsTriedAgain) {
    StartManagers();
    // Gives the default font a Cyrillic fallback, so that it can be seen whether the failures
    // below disturb it.
    ASSERT_TRUE(Await(Languages().SetTargetLanguage("ru")));
    ExpectError("Failed to load font asset for script type: Arabic");
    SetFontOf(ScriptType::Arabic, "fonts/Missing");

    EXPECT_FALSE(Await(Languages().SetOriginLanguage("ar")));
    EXPECT_EQ(Languages().GetCurrentOriginLanguageCode(), "en");
    // The preference is written only on success; otherwise the next start would ask for a language
    // that could not be shown.
    EXPECT_EQ(Game().PreferencesManager->GetSelectedOriginLanguage(), "en");
    EXPECT_FALSE(Await(Languages().SetTargetLanguage("ar")));
    // Asked twice, because a failed load that was remembered as done would let the second call
    // succeed.
    EXPECT_FALSE(Await(Languages().SetTargetLanguage("ar")));
    EXPECT_THAT(Font::Default()->Fallbacks(), ElementsAre(DataAsset::Load<Font>("fonts/Cyrillic")));

    // With the font back, the same request works, so a failure does not block later attempts.
    SetFontOf(ScriptType::Arabic, "fonts/Arabic");
    EXPECT_TRUE(Await(Languages().SetTargetLanguage("ar")));
    EXPECT_THAT(Font::Default()->Fallbacks(), ElementsAre(DataAsset::Load<Font>("fonts/Arabic")));
}

TEST_F(LocalizationTest, OnlyTheLatestOfOverlappingChangesCounts) {
    StartManagers();
    std::vector<std::string> announced;
    Listen(LocalizationManager::OnTargetLanguageChanged, [&](const auto& to) { announced.push_back(to.languageCode); });

    // Left running on purpose. The early getter already names the requested language, while the
    // ordinary change is still waiting for its font.
    const Task<bool> overtaken = Languages().SetTargetLanguage("ja");
    EXPECT_EQ(Languages().GetCurrentTargetLanguageEarly()->languageCode, "ja");
    EXPECT_TRUE(Await(Languages().SetTargetLanguage("es")));
    // An overtaken change reports false, and its font must not replace that of the later one.
    EXPECT_FALSE(Await(overtaken));
    EXPECT_EQ(Languages().GetCurrentLoadedFontAsset(Localizor::TextType::Target)->scriptType, ScriptType::Latin);

    const Task<bool> cleared = Languages().SetTargetLanguage("ko");
    // Clearing counts as a later change too, so the font for "ko" is dropped when it arrives.
    Languages().ClearTargetLanguage();
    EXPECT_FALSE(Await(cleared));
    EXPECT_FALSE(Languages().GetCurrentTargetLanguage());
    EXPECT_THAT(Font::Default()->Fallbacks(), IsEmpty());
    // Neither the overtaken "ja", the cancelled "ko" nor the clearing itself is announced.
    EXPECT_THAT(announced, ElementsAre("es"));
}

TEST_F(LocalizationTest, MaterialsAreSharedAndThoseInTheWorldCanBeDropped) {
    StartManagers();
    const auto material = [](bool isOnCanvas) {
        return Languages().GetCachedFontMaterial(Font::Default(), nullptr, isOnCanvas);
    };
    const MaterialPtr onCanvas = material(true);
    const MaterialPtr inWorld = material(false);
    EXPECT_EQ(material(false), inWorld);
    // Drops the materials for texts in the world but not those on a canvas, so the same request
    // then returns a new one for the former and the old one for the latter.
    Languages().ClearMeshMaterialCache();
    EXPECT_EQ(material(true), onCanvas);
    EXPECT_NE(material(false), inWorld);
}

TEST_F(LocalizationTest, FixersFollowTheirOwnLanguageAndNeverRewriteTheText) {
    ShowLabels();
    Await(Languages().SetTargetLanguage("ar"));
    const std::string mixed = "مرحبا (Ada) 12";
    Part<TextLocalizationFixer>("Target").SetText(mixed);
    // The field keeps the string as it was given; direction is a property of the field, so code
    // that reads the text gets no reordered characters.
    EXPECT_EQ(Part("Target").Text(), mixed);
    EXPECT_EQ(Part("Target").GetFont()->Name(), "Arabic");
    EXPECT_EQ(Part("Target").Alignment().Anchor(Part("Target").IsRightToLeft()), Vec2(1, 1));
    // The origin is still English, so this label keeps its font while the target's changes. That
    // is also the conflict of directions asked for below.
    EXPECT_EQ(Part("Origin").GetFont()->Name(), "Latin");
    EXPECT_TRUE(TextLocalizationFixer::OriginAndTargetDirectionsConflict());

    // Without a code this fixer leaves the text left to right, even though the target language is
    // Arabic.
    Part<TextLocalizationFixer>("Custom").Fix();
    EXPECT_FALSE(Part("Custom").IsRightToLeft());
    Part<TextLocalizationFixer>("Custom").Fix("he");
    EXPECT_TRUE(Part("Custom").IsRightToLeft());
    EXPECT_TRUE(TextLocalizationFixer::IsHorizontallyCentered(Part("Custom").Alignment()));

    const Ref<InputField> input = Show("localization/Labels")->FindInChildren<InputField>();
    EXPECT_TRUE(input->GetTextField()->IsRightToLeft());
    EXPECT_EQ(input->Placeholder()->Alignment().flags, MIDDLE_RIGHT);
}

TEST_F(LocalizationTest, APendingRealignmentDoesNotUndoALaterFix) {
    ShowLabels();
    // No frame runs between the calls, so the realignment put off by "en" is still pending when
    // the second "ar" comes. Carried out after it, it would move the text to the left.
    for (const char* code : {"ar", "en", "ar"}) Part<TextLocalizationFixer>("Origin").Fix(code);
    RunFrames(2);
    EXPECT_EQ(Part("Origin").Alignment().flags, MIDDLE_RIGHT);
}

TEST_F(LocalizationTest, AFieldGetsItsAuthoredAlignmentBackOnceItsTextTurnsLeftToRight) {
    ShowLabels();
    // Right to left centres the first two and moves the third to the right.
    for (const char* name : {"Custom", "Heading", "Origin"}) {
        TextLocalizationFixer& fixer = Part<TextLocalizationFixer>(name);
        // Kept as a copy before the first fix, since the field's own alignment is about to change.
        const TextAlignment authored = Part(name).Alignment();
        fixer.Fix("he");
        EXPECT_NE(Part(name).Alignment(), authored) << name;
        fixer.Fix("en");
        // The authored alignment returns in a later frame, not inside Fix.
        RunFrames(2);
        EXPECT_EQ(Part(name).Alignment().flags, authored.flags) << name;
    }
}

TEST_F(LocalizationTest, ARandomTextIsDrawnAgainEachTimeItsPanelShows) {
    ShowLabels();
    std::set<std::string> seen{Part("Random").Text()};
    // With the first text this makes 21 draws. If both texts are equally likely, the chance that
    // one is never seen is 1 in 2^20, about one in a million.
    for (int draw = 0; draw < 20; ++draw) {
        Part<FadeUI>("Random").InvokeOnShowEvent();
        seen.insert(Part("Random").Text());
    }
    EXPECT_THAT(seen, ElementsAre("Arabic", "English"));
}

TEST_F(LocalizationTest, ARandomTextWithoutKeysOrFieldIsCreatedAndChangesNothing) {
    StartManagers();
    // The component has a table but neither keys nor a text field beside it. That must be accepted
    // quietly, leaving it enabled.
    WriteAsset("templates/BareRandomText.xml",
               R"(<Object name="BareRandomText"><RandomLocalizedText table="Languages"/></Object>)");
    const Ref<Object> bare = Show("BareRandomText");
    RunFrames(2);
    EXPECT_EQ(CountInLog("RandomLocalizedText is missing required references"), 0);
    const Ref<RandomLocalizedText> random = bare->Find<RandomLocalizedText>();
    ASSERT_TRUE(random);
    EXPECT_TRUE(random->IsEnabled());
}

TEST_F(LocalizationTest, TransformationsReverseTheRunsOfTheOtherDirection) {
    StartManagers();
    // In a right-to-left text, a run of the other direction is reversed as a whole, words
    // included: "ab c" becomes "c ba". Digits count as such a run, so 123 becomes 321, and markup
    // tags stay readable because they are not reversed.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},          {"س ab c ص", "س c ba ص"},    {"س 123", "س 321 "},
        {"س ۱۲", "س ۲۱ "}, {"س (ص) [a]", "س )ص( ]a ["}, {"ab<color=red>س</color>", "ba <color=red>س</color>"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string fixed = Localizor::RightToLeftTextFix("ar", text);
        EXPECT_EQ(fixed, std::string(Localizor::RTL_FIXED_TAG) + expected);
        // The tag in front marks a text as done. Without it, a second pass would reverse the runs
        // back.
        EXPECT_EQ(Localizor::RightToLeftTextFix("ar", fixed), fixed);
    }
    EXPECT_EQ(Localizor::LeftToRightTextFix("en", "say سلم,"), "say ملس ,");
    // Digits of the text are replaced by Persian ones, but the 20 inside the tag stays, or the tag
    // could no longer be read.
    EXPECT_EQ(Localizor::GetCorrectedArabicText("fa", "<size=20>15</size>"), "<size=20>۱۵</size>");
    // A bracket has no direction and does not spoil a word. An empty word has none either, and one
    // with letters of both scripts is not right to left.
    EXPECT_TRUE(Localizor::IsLTRWord("(a"));
    EXPECT_FALSE(Localizor::IsLTRWord(""));
    EXPECT_FALSE(Localizor::IsRTLWord("سab"));
}

}  // namespace
}  // namespace Velquor
