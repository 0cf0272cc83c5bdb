/*
 * Plays the difficulty popup, its list of options and the difficulty tile on the home screen
 * against the server. A choice of level or option is made by tap or swipe, announced locally,
 * saved through the backend and reflected on the tile, and the tests refuse, delay or edit the
 * replies to see which of these steps wait for the server. Levels count from 0 in the code and
 * from 1 on screen, so `Level2` reads "Level 3".
 */
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeTest.h"
#include "engine/text/TextField.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "progression/difficulty/CityHomeProfileDifficultyUI.h"
#include "progression/difficulty/DifficultyCustomizeUI.h"
#include "progression/difficulty/DifficultySettingsUI.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* LOAD = "/gameMenu/currentDifficultyLevel";
constexpr const char* SAVE = "/gameMenu/selectDifficultyLevel";
constexpr const char* CUSTOMISE = "/gameMenu/updateDifficultySetting";

// Signs for `Swipe`, which moves the hand 200 to that side. A swipe to the left leads to the next
// higher level, one to the right to the next lower.
constexpr float LEFT = -1;
constexpr float RIGHT = 1;

/// The learner is on level 1 of 0 to 5, with a bonus of 10 %, and has unlocked level 2.
class DifficultyTest : public CityHomeTest {
protected:
    // Listening starts once the home screen is up, so `chosen` holds only levels announced after
    // that.
    void SetUp() override {
        CityHomeTest::SetUp();
        EnterHome();
        Listen(DifficultySettingsUI::OnDifficultyChangedLocally, [this](int level) { chosen.push_back(level); });
    }

    // The pause lets the popup settle and an undelayed reply arrive. Tests that need the moment
    // before the reply use `hand.Tap` directly.
    void Tap(const ScreenTarget& target) {
        hand.Tap(target);
        RunFor(0.4);
    }

    void Open() { Tap("DifficultyTile"); }
    void Close() { Tap("DifficultySettingsUI.closeButton"); }

    void Swipe(float direction) {
        const Vec2 from = Piece("Details")->Position();
        hand.MoveTo(from);
        hand.Press();
        hand.GlideTo(from + Vec2(direction * 200, 0));
        hand.Release();
        RunFor(0.4);
    }

    static Ref<Object> Piece(std::string_view name) { return The<DifficultySettingsUI>().Self()->FindDeep(name); }
    static std::string TextOf(Ref<Object> object) { return object->FindInChildren<TextField>()->Text(); }
    static std::string Tile(std::string_view name) {
        return TextOf(The<CityHomeProfileDifficultyUI>().Self()->FindDeep(name));
    }
    // The spinner belongs to the part shown for unlocked levels.
    static bool IsSaving() { return Piece("Unlocked")->Find<LoadingContentUI>()->IsLoading(); }

    // Levels in the order in which the popup announced them.
    std::vector<int> chosen;
};

TEST_F(DifficultyTest, TheChosenLevelAndOptionRuleTheNextConversation) {
    Open();
    Tap("Level2");
    EXPECT_EQ(Tile("Number"), "Level 3");
    EXPECT_EQ(Tile("Modifier"), "+25%");
    Tap("DifficultySettings/Hints");
    Tap(ScreenTarget::Text("Off"));
    // Turning the hints off adds 15 points to the 25 that come with the level.
    EXPECT_EQ(Tile("Modifier"), "+40%");
    Close();

    hand.Tap(ScreenTarget::Text("Start talking"));
    WaitForState("SessionState");
    for (const char* choice : {"Cards/Body", "RandomMission"}) {
        WaitUntil([&] { return Shows(choice); });
        // Each choice is given two seconds to settle after it appears, before it is tapped.
        RunFor(2);
        hand.Tap(choice);
    }
    WaitForTurn();
    const ConversationContextGameInfoDto context = Conversation().GetLatestContext().value();
    // The suggestion timing is the option tapped above. The test never picks a response timing, so
    // that one has to come with the level.
    EXPECT_EQ(context.ResponseTiming, ResponseTimingOption::ShortDelay);
    EXPECT_EQ(context.SuggestionTiming, SuggestionTimingOption::Off);
}

TEST_F(DifficultyTest, SwipesPassThroughLockedLevelsAndSaveOnlyNewUnlockedOnes) {
    Open();
    Tap("Level1");
    Swipe(RIGHT);
    Swipe(RIGHT);
    // The tap announces 1 and the first swipe 0. The second swipe is already at the lowest level
    // and announces nothing.
    EXPECT_THAT(chosen, ElementsAre(1, 0));

    Tap("Level3");
    EXPECT_TRUE(Sees("Earn stars on level 3"));
    EXPECT_TRUE(Shows("DifficultySettingsUI.difficultyUnlockCountText"));
    // From level 3 the swipes lead to 4 and 5, and the third one stays at the end, which reads
    // "Level 6". The unlock count belongs to level 3 alone, the next one to be unlocked.
    for (int count = 0; count < 3; ++count) Swipe(LEFT);
    EXPECT_EQ(TextOf(Piece("Number")), "Level 6");
    EXPECT_FALSE(Shows("DifficultySettingsUI.difficultyUnlockCountText"));

    Close();
    Open();
    // Reopening returns to level 0, the last one saved, and not to the locked level that was being
    // looked at.
    EXPECT_TRUE(Sees("Very slow"));
    EXPECT_FLOAT_EQ(Piece("Marker")->LocalX(), Piece("Level0")->LocalX());
    EXPECT_EQ(Piece("Level1")->FindDeep("Icon")->LocalScale().x, 1);
    // Only level 0 was saved: level 1 was the current one already, and 3 to 5 are locked. The
    // second opening uses the settings loaded by the first.
    EXPECT_EQ(CallCount(SAVE), 1u);
    EXPECT_EQ(CallCount(LOAD), 1u);
}

TEST_F(DifficultyTest, AFailedFirstLoadTakesNoSwipesAndIsTriedAgain) {
    Refuse(LOAD);
    Open();
    // Swiped both ways, so that being at the end of the range cannot be the reason why nothing was
    // chosen.
    Swipe(LEFT);
    Swipe(RIGHT);
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_THAT(shownErrors, ElementsAre("Error loading difficulty settings."));

    tap->Restore(LOAD);
    Close();
    Open();
    EXPECT_TRUE(Sees("Slow"));
}

TEST_F(DifficultyTest, AFailedSaveStopsSpinningAndCanBeSentAgain) {
    Refuse(SAVE);
    Open();
    Tap("Level2");
    EXPECT_FALSE(IsSaving());
    EXPECT_EQ(Tile("Number"), "Level 2");

    tap->Restore(SAVE);
    // The refused level must not be remembered as saved, or this second tap would send nothing.
    Tap("Level2");
    EXPECT_EQ(Tile("Number"), "Level 3");
}

TEST_F(DifficultyTest, ALateReplyWaitsForItsLevelAndNeverUndoesANewerChoice) {
    Open();
    tap->Delay(SAVE, 1);
    hand.Tap("Level2");
    // Level 4 is locked, so this tap saves nothing, but it moves the popup away from level 2 while
    // that save is still on its way.
    hand.Tap("Level4");
    RunFor(2);
    // The save of level 2 has had time to finish, yet the tile keeps the old level until the popup
    // is on level 2 again.
    EXPECT_EQ(Tile("Number"), "Level 2");
    Tap("Level2");
    EXPECT_FALSE(IsSaving());
    EXPECT_EQ(Tile("Number"), "Level 3");

    tap->Delay(SAVE, 1);
    hand.Tap("Level1");
    EXPECT_TRUE(IsSaving());
    // Two saves now overlap. The newer choice, level 0, has to win on the tile and on the server,
    // whatever becomes of the delayed save of level 1.
    hand.Tap("Level0");
    RunFor(2);
    EXPECT_EQ(Tile("Number"), "Level 1");
    EXPECT_EQ(Await(Game().NetworkManager->GetCurrentDifficultyLevel({}).Start()).Body.DifficultyLevel, 0);
}

TEST_F(DifficultyTest, AnOptionIsFoundByItsValueAndMovesTheTotalsBeforeTheBackendAnswers) {
    EditReply<DifficultyLevelResponseDto>(LOAD, [](DifficultyLevelResponseDto& reply) {
        auto& modifiers = reply.DifficultySettings.SpeakingSpeedScoreModifiers;
        // Only two options keep an entry, so a lookup by position would pick a wrong one. The
        // current speed has none, which is why its row shows no modifier.
        modifiers = {};
        modifiers[SpeakingSpeedOption::VeryFast] = 0.3f;
        modifiers[SpeakingSpeedOption::VerySlow] = -0.2f;
    });
    // With the save refused, the new totals cannot come from a reply.
    Refuse(CUSTOMISE);
    Open();
    EXPECT_FALSE(Shows("Speed/Modifier"));
    Tap("DifficultySettings/Speed");
    const Vec2 title = hand.Reach("DifficultyCustomizeUI.titleLabel");
    hand.DragFrom(title, {200, 0});
    EXPECT_THAT(chosen, IsEmpty()) << "A swipe on the list must not reach the popup below it";
    Tap(ScreenTarget::Text("Very slow"));
    // The total starts at +10%, the old speed takes nothing away and "Very slow" adds -20, which
    // makes -10%.
    EXPECT_EQ(TextOf(Piece("TotalModifier")), "-10%");
    EXPECT_EQ(Tile("Modifier"), "-10%");
    const UpdateDifficultySettingDto sent = Sent<UpdateDifficultySettingDto>(CUSTOMISE).at(0);
    EXPECT_EQ(ToJson(sent), ToJson(UpdateDifficultySettingDto{.SelectedSpeakingSpeed = SpeakingSpeedOption::VerySlow}));

    // The label must change its language while it is on screen, without the popup being opened
    // again.
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    RunFor(0.1);
    EXPECT_TRUE(Sees("Muy lenta"));
}

TEST_F(DifficultyTest, ATotalThatAnOptionBringsBackToNoChangeReadsAsNoChange) {
    // In floats 1.05 less 0.05 falls just short of 1.
    EditReply<DifficultyLevelResponseDto>(LOAD, [](DifficultyLevelResponseDto& reply) {
        reply.TotalScoreModifier = 1.05f;
        reply.DifficultySettings.SpeakingSpeedScoreModifiers[SpeakingSpeedOption::VerySlow] = 0;
        reply.DifficultySettings.SpeakingSpeedScoreModifiers[SpeakingSpeedOption::Slow] = 0.05f;
    });
    Refuse(CUSTOMISE);
    Open();
    const auto tint = [](Ref<Object> badge) { return badge->Find<Image>()->GetColor(); };
    // Taken while the total is +5%, so it is the colour of a gain. The total that comes back to no
    // change must keep it and must not read "-0%".
    const Color gain = tint(Piece("TotalModifier"));
    ASSERT_EQ(TextOf(Piece("TotalModifier")), "+5%");
    Tap("DifficultySettings/Speed");
    Tap(ScreenTarget::Text("Very slow"));
    const Ref<Object> tile = The<CityHomeProfileDifficultyUI>().Self()->FindDeep("Modifier");
    for (const Ref<Object>& badge : {Piece("TotalModifier"), tile}) {
        EXPECT_EQ(TextOf(badge), "+0%") << badge->Name();
        EXPECT_EQ(tint(badge), gain) << badge->Name();
    }
}

TEST_F(DifficultyTest, EachOptionIsLaidOutForTheLearnersLanguage) {
    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("ar")));
    RunFor(0.1);
    Open();
    Tap("DifficultySettings/Speed");
    int rows = 0;
    for (const Ref<Object>& row : The<DifficultyCustomizeUI>().Self()->FindDeep("Options")->Children()) {
        // Inactive children of the list are no options on screen and are left out of the count.
        if (!row->IsActive()) continue;
        const Ref<TextLocalizationFixer> fixer =
            row->FindChild("ContentWrapper/LabelLocalized")->Find<TextLocalizationFixer>();
        ASSERT_TRUE(fixer) << row->Name();
        EXPECT_TRUE(fixer->IsCurrentLanguageRTL()) << row->Name();
        ++rows;
    }
    // Without this count an empty list would pass, as the loop would check nothing.
    EXPECT_EQ(rows, 5);
}

TEST_F(DifficultyTest, TheLevelsRunInTheLearnersReadingOrderAndTheMarkerFollowsThem) {
    const auto middle = [](std::string_view name) { return UiSpace::ScreenRect(*Piece(name)).Center().x; };
    for (const std::string_view language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage(std::string(language))));
        RunFor(0.1);
        Open();
        // Arabic runs from right to left, so the sign turns the comparison round: there level 1
        // must lie to the left of level 0.
        const float reading = language == "ar" ? -1 : 1;
        for (int level = 1; level < 6; ++level) {
            EXPECT_GT(reading * (middle(fmt::format("Level{}", level)) - middle(fmt::format("Level{}", level - 1))), 0)
                << level;
        }
        Tap("Level2");
        EXPECT_NEAR(middle("Marker"), middle("Level2"), 1);
        // Back to level 0, so that level 2 is a real change in the next language too and the
        // marker has to move again.
        Tap("Level0");
        Close();
    }
}

TEST_F(DifficultyTest, TheOptionsAppearOnceLaidOutInAFrameAsTallAsTheirHeaderAndRows) {
    Open();
    const Ref<Object> popup = The<DifficultyCustomizeUI>().Self();
    // The popup has not been opened yet, so the search has to include inactive objects.
    const Ref<LoadingContentUI> loading = popup->FindInChildren<LoadingContentUI>(Inactive::Include);
    EXPECT_TRUE(loading->IsLoading());
    const auto frameFits = [&] {
        // The frame must fit header and rows to within half a unit. Two settings are tried because
        // their lists may differ in length.
        return std::abs(popup->FindDeep("Frame")->Height() -
                        (popup->FindDeep("Top")->Height() + popup->FindDeep("Options")->Height())) < 0.5f;
    };
    for (const char* setting : {"DifficultySettings/Speed", "DifficultySettings/Hints"}) {
        Tap(setting);
        EXPECT_FALSE(loading->IsLoading());
        EXPECT_TRUE(frameFits()) << setting;
        Tap("DifficultyCustomizeUI.closeButton");
    }
}

TEST_F(DifficultyTest, AReplyWithoutAGoalOrWithAnUnknownLevelDoesNoHarm) {
    // 9 lies beyond the levels 0 to 5, and the reply carries no goal for level 3, the next one to
    // unlock.
    DifficultySettingsUI::OnDifficultySettingsLoaded.Raise({.DifficultyLevel = 9, .HighestUnlockedDifficulty = 2});
    RunFor(0.1);
    const Ref<Object> fill = Piece("Level3")->FindDeep("Fill");
    // Without a goal there is no progress to work out, and the fill stays at a tenth of its
    // parent's height.
    EXPECT_FLOAT_EQ(fill->Height(), fill->Parent()->Height() / 10);
    EXPECT_FALSE(The<CityHomeProfileDifficultyUI>().Self()->FindDeep("Stars")->IsActive());
}

}  // namespace

}  // namespace Velquor
