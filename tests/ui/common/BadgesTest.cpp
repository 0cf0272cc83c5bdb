/*
 * Checks that each badge turns its input into the right words, fills, colours and icons. A test
 * shows a badge by template name or from inline XML, which makes it the current badge, feeds it
 * values through its component and reads the result back from the object tree with the fixture's
 * helpers. Most cases sit on a boundary: rounding to zero, the exact minute of sunrise, an enum
 * value without an icon, a language without a title. Where a colour matters, one is captured first
 * and later ones are compared with it, so no palette value is written down here.
 */
#include "conversation/choosing/CharacterInfoUI.h"
#include "engine/ui/graphics/Image.h"
#include "ui/common/KitTest.h"
#include "ui/common/badges/people/RankTitleContainer.h"
#include "ui/common/badges/people/RelationshipIconUI.h"
#include "ui/common/badges/people/RelationshipMeterUI.h"
#include "ui/common/badges/people/RelationshipStatusNameUI.h"
#include "ui/common/badges/people/StackedLanguagesUI.h"
#include "ui/common/badges/places/TimeInfoUI.h"
#include "ui/common/badges/places/WeatherInfoUI.h"
#include "ui/common/badges/progress/MissionButtonProgressionUI.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"
#include "ui/common/badges/progress/ProgressBarUI.h"
#include "ui/common/badges/progress/RatingDisplayUI.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"
#include "ui/common/badges/progress/StarRatingSimpleControllerUI.h"
#include "ui/common/badges/progress/StatsChangeIndicatorUI.h"

namespace Velquor {
namespace {

class BadgesTest : public KitTest {
protected:
    // The managers are started before a test body shows its first badge.
    BadgesTest() { StartManagers(); }

    template <class T>
    Ref<T> ShowBadge(std::string_view name) {
        // Replaces the current badge, and Part, FillOf, IsShown and Words read the current one.
        // After a second ShowBadge they no longer see the first badge, so finish its checks before
        // showing the next.
        _badge = Show(fmt::format("badges/{}", name));
        return _badge->Find<T>();
    }

    template <class T>
    Ref<T> ShowBadgeXml(std::string_view xml) {
        _badge = ShowXml(xml);
        return _badge->Find<T>();
    }

    // Searches the whole tree by name, whereas FillOf and IsShown pass a path such as "Star1/Fill"
    // to FindChild.
    Ref<Object> Part(std::string_view name) const { return _badge->FindDeep(name); }
    float FillOf(std::string_view path) const { return _badge->FindChild(path)->Find<Image>()->Fill(); }
    bool IsShown(std::string_view path) const { return _badge->FindChild(path)->IsActive(); }

    /// All the badge's words, run together.
    std::string Words() const {
        std::string words;
        for (const auto& field : _badge->FindAllInChildren<TextField>()) words += field->Text();
        return words;
    }

private:
    Ref<Object> _badge;
};

TEST_F(BadgesTest, ScoresShowTheirValues) {
    const auto modifier = ShowBadge<ScoreModifierUI>("ScoreModifier");
    const auto tint = [&] { return modifier->Find<Image>()->GetColor(); };
    modifier->SetModifier(1.2f, false);
    // The colour of a known gain serves as the reference; the table's last column says whether a
    // row must match it.
    const Color positive = tint();
    // Changes too small to show, either way, read as no change; 0.99999994 is 1.05 less 0.05 in floats.
    for (const auto& [value, isChange, text, isGain] : {std::tuple{1.2f, false, "+20%", true},
                                                        {0.8f, false, "-20%", false},
                                                        {1.f, false, "+0%", true},
                                                        {0.996f, false, "+0%", true},
                                                        {0.99999994f, false, "+0%", true},
                                                        {-0.004f, true, "+0%", true},
                                                        {-0.006f, true, "-1%", false},
                                                        {-0.1f, true, "-10%", false},
                                                        {0.125f, true, "+12%", true}}) {
        // With the flag false, the value is a factor and 1 is subtracted: 0.8 reads "-20%". With
        // it true, the value is the change itself: -0.1 reads "-10%". Rounding decides the sign
        // and the colour too: -0.004 is -0.4%, which rounds to zero and counts as a gain, while
        // -0.006 is -0.6% and becomes "-1%". 0.125 is 12.5% and shows as 12.
        modifier->SetModifier(value, isChange);
        EXPECT_EQ(Words(), text) << value;
        EXPECT_EQ(tint() == positive, isGain) << value;
    }

    ShowBadge<StarRatingSimpleControllerUI>("StarRating")->SetTargetStarRating(1.25f);
    // A rating of 1.25 is spread from left to right: the first star is full, the second takes the
    // remaining quarter and the third stays empty.
    EXPECT_EQ(Vec3(FillOf("Star1/Fill"), FillOf("Star2/Fill"), FillOf("Star3/Fill")), Vec3(1, 0.25f, 0));

    const auto bar = ShowBadge<ProgressBarUI>("GrowingBar");
    // Zero progress still leaves a bar 16 wide, so the width is not simply proportional to the
    // progress.
    for (const auto& [progress, width] : {std::pair{0.5f, 140.f}, {0.f, 16.f}}) {
        bar->UpdateProgress(progress, 0.2f);
        // Outlasts the 0.2 s animation, so the width compared below is the final one.
        RunFor(0.3);
        EXPECT_EQ(Part("Bar")->Width(), width);
    }

    const auto progression = ShowBadge<MissionButtonProgressionUI>("MissionProgression");
    // "New" needs both level 1 and zero percent: 5 percent at level 1 already shows the number,
    // and so does level 3 at zero percent.
    for (const auto& [level, percent, text] : {std::tuple{1, 0, "New"}, {1, 5, "1"}, {3, 0, "3"}}) {
        progression->InitializeForMission({.PlayerLevel = level, .PlayerLevelProgressPercent = percent});
        EXPECT_EQ(Words(), text);
    }
}

TEST_F(BadgesTest, FillsRatingsAndIndicatorsShowTheirValuesInTheirColours) {
    const auto fill = ShowBadgeXml<ProgressBarFillImageUI>(
        R"(<Object template="badges/FillBar" width="300" ProgressBarFillImageUI.minProgressFilled="0.1"/>)");
    RunFrames(2);
    // No progress has been set yet, so the fill rests at the minimum of 0.1 from the XML.
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.1f);
    fill->UpdateProgress(0.5f, 0.2f);
    RunFor(0.3);
    // Progress is mapped onto the range above the minimum: 0.1 + 0.5 * (1 - 0.1) = 0.55. Clamping
    // to the minimum instead would give 0.5.
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.55f);

    ShowBadge<RatingDisplayUI>("Rating")->Initialize(0.876f);
    // The score is cut off, not rounded: 0.876 gives 87, where rounding would give 88.
    EXPECT_EQ(Words(), "87");

    const auto change = ShowBadge<StatsChangeIndicatorUI>("StatsChange");
    const auto inkOf = [&] { return Part("Label")->Find<TextField>()->GetColor(); };
    change->Initialize("+3", StatsChangeIndicatorUI::IndicatorType::Positive);
    const Color positive = inkOf();
    change->Initialize("-1", StatsChangeIndicatorUI::IndicatorType::Negative);
    EXPECT_NE(inkOf(), positive);
    change->Initialize("0", StatsChangeIndicatorUI::IndicatorType::Hidden);
    EXPECT_FALSE(change->Self()->IsActiveSelf());
    // The same indicator is reused after being hidden, so Initialize has to switch its object back
    // on as well as set the text and colour.
    change->Initialize("+5", StatsChangeIndicatorUI::IndicatorType::Positive);
    EXPECT_TRUE(change->Self()->IsActiveSelf());
    EXPECT_EQ(inkOf(), positive);
    EXPECT_EQ(Words(), "+5");

    const auto icon = ShowBadge<RelationshipIconUI>("RelationshipIcon");
    const auto disc = [&] { return icon->Find<Image>()->GetColor(); };
    // Collects the names of the icons that are switched on themselves, so a test sees a second
    // icon left on by an earlier status as well as a missing one.
    const auto shownIcons = [&] {
        std::vector<std::string> names;
        for (const Ref<Object>& child : Part("Icons")->Children()) {
            if (child->IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    };
    using enum CharacterRelationshipStatus;
    icon->Initialize(Stranger);
    const Color neutral = disc();
    EXPECT_THAT(shownIcons(), testing::ElementsAre("Stranger"));
    icon->Initialize(Nemesis);
    EXPECT_THAT(shownIcons(), testing::ElementsAre("Nemesis"));
    EXPECT_NE(disc(), neutral);
    const Color negative = disc();
    // No icon belongs to the value 9. The icons are all switched off, while the disc keeps the
    // colour of the status before it, here that of Nemesis.
    icon->Initialize(CharacterRelationshipStatus{9});
    EXPECT_THAT(shownIcons(), testing::IsEmpty());
    EXPECT_EQ(disc(), negative);

    const auto name = ShowBadge<RelationshipStatusNameUI>("RelationshipStatusName");
    name->Initialize(BestFriend, "Best friend");
    const Color friendly = name->GetText()->GetColor();
    // Read without running a frame, so the text has to be measurable as soon as Initialize
    // returns.
    EXPECT_GT(name->GetText()->TextBounds().size.x, 0);
    // As with the icon, a status without a colour of its own leaves the previous colour in place,
    // but the words are still replaced.
    name->Initialize(CharacterRelationshipStatus{9}, "?");
    EXPECT_EQ(name->GetText()->GetColor(), friendly);
    EXPECT_EQ(Words(), "?");
}

TEST_F(BadgesTest, TheMeterReportsItsThresholdOnceAndLeavesNoOtherSideBehind) {
    const auto meter = ShowBadge<RelationshipMeterUI>("RelationshipMeter");
    std::vector<float> crossings;
    meter->SetValue(-0.2f);
    EXPECT_FLOAT_EQ(FillOf("Negative"), 0.2f);
    // The callback records the fill at the moment the threshold of 0.5 is reported. One entry
    // between 0.50 and 0.54 proves that it ran once, and soon after the crossing, not at the end,
    // where the fill would be 0.6.
    meter->AnimateValueTo(0.6f, 1, 0.5f, [&] { crossings.push_back(FillOf("Positive")); });
    RunFor(1.1);
    EXPECT_THAT(crossings, testing::ElementsAre(testing::FloatNear(0.52f, 0.02f)));
    EXPECT_FLOAT_EQ(FillOf("Positive"), 0.6f);
    // The animation started on the negative side, so that fill has to be emptied once the value is
    // above zero.
    EXPECT_EQ(FillOf("Negative"), 0);

    // Crossing zero within a single step still ends on the side of the new value.
    meter->SetValue(-0.2f);
    meter->AnimateValueTo(0.6f, 0.001f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(FillOf("Positive"), 0.6f);
    EXPECT_TRUE(IsShown("Positive"));
    EXPECT_EQ(FillOf("Negative"), 0);
}

TEST_F(BadgesTest, TheClockFollowsItsSystemAndKeepsTime) {
    const auto clock = ShowBadge<TimeInfoUI>("TimeInfo");
    // The clock takes an offset from UTC, so the offset is worked out from the current hour: to
    // show 13 when it is 10 in UTC it is 3, and at 20 it is -7. The expected hour thus holds
    // whenever the test runs.
    const auto offsetTo = [](int hour) { return hour - DateTime::UtcNow().Hour(); };
    const auto minutes = [] { return fmt::format(":{:02}", DateTime::UtcNow().Minute()); };
    // Midnight and noon both read 12 and differ in the unit alone. Twelve-hour time has no leading
    // zero, unlike the "09" expected further down.
    for (const auto& [hour, shown, unit] : {std::tuple{0, "12", "AM"}, {12, "12", "PM"}, {13, "1", "PM"}}) {
        clock->Initialize(TimeSystem::TwelveHour, offsetTo(hour));
        EXPECT_EQ(Words(), shown + minutes() + unit);
    }
    clock->Initialize(TimeSystem::TwentyFourHour, offsetTo(9));
    const std::string before = Words();
    EXPECT_EQ(before, "09" + minutes());
    // Any span of 91 seconds contains a change of minute, whatever second the test starts at.
    RunFor(91);
    EXPECT_NE(Words(), before);
}

TEST_F(BadgesTest, TheWeatherTurnsAtSunriseAndSunset) {
    const auto info = ShowBadge<WeatherInfoUI>("WeatherInfo");
    const auto at = [](double hours) { return DateTime().AddHours(hours); };
    CityWeatherInfoDto weather{.SunriseTimeLocalized = at(6.5), .SunsetTimeLocalized = at(20.25), .Temperature = 22.5};
    using enum WeatherCondition;
    // Both limits belong to what they begin: 6.5 is exactly sunrise and counts as day, 20.25 is
    // exactly sunset and counts as night, and 6.4 is still night. The condition 99 has no icon of
    // its own and falls back to the clear sky.
    for (const auto& [condition, hour, icon] : {std::tuple{IcyRain, 6.5, "RainIcyDay"},
                                                {ThunderstormRainHeavy, 20.25, "ThunderstormRainNight"},
                                                {WeatherCondition{99}, 6.4, "ClearSkyNight"}}) {
        weather.Condition = condition;
        info->Initialize(weather, at(hour));
        const auto shown = info->FindAllInChildren<Image>();
        // The info is reused for all three rows, so a count of one also shows that the icon of the
        // previous row is gone.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->Self()->Name(), icon);
    }
    EXPECT_EQ(Words(), "22°C");
    weather.Temperature = -0.4;
    weather.UnitSystem = UnitSystem::Imperial;
    info->Initialize(weather, at(0));
    // -0.4 comes out as a plain zero without a minus sign. The unit follows the unit system, and
    // the number is not converted.
    EXPECT_EQ(Words(), "0°F");
}

TEST_F(BadgesTest, FlagsAreReplacedAndTheRestIsCounted) {
    const auto row = ShowBadge<StackedLanguagesUI>("StackedLanguages");
    row->Initialize({"en", "es", "ar", "de", "fr"});
    EXPECT_EQ(Words(), "+2");
    // Sibling indices start at zero, so 3 puts the counter right after the three flags shown; the
    // other two of the five languages make up the "+2".
    EXPECT_EQ(Part("More")->SiblingIndex(), 3);
    row->Initialize({"en", "es"});
    // The images are counted after some frames have run, when the flags of the first call must be
    // gone. Two languages fit, so the counter's text disappears as well.
    RunFor(0.1);
    EXPECT_EQ(Words(), "");
    EXPECT_EQ(row->FindAllInChildren<Image>().size(), 2u);
}

TEST_F(BadgesTest, ACharacterCardWithoutATitleWrapperStillFillsIn) {
    // The card is wired up by hand and names a wrapper for the role but none for the title, so
    // Initialize has to cope with that reference being unset.
    const auto card = ShowBadgeXml<CharacterInfoUI>(R"(<Object name="Card">
      <CharacterInfoUI emojiIconContainer="EmojiIconContainer" nameText="#Name" titleText="#Title" roleWrapper="#Role"
                       roleText="#RoleName" roleIconImage="#RoleIcon" characterProfileImage="#Face/Portrait"
                       relationshipIconUI="#Face/Status" relationshipMeterUI="#Face/Meter"/>
      <Object name="Face" template="badges/RelationshipPortrait"/>
      <Object name="Name"><TextField/><TextLocalizationFixer type="Target"/></Object>
      <Object name="Title"><TextField/><TextLocalizationFixer type="Target"/></Object>
      <Object name="Role" active="false">
        <Object name="RoleIcon" template="badges/Emoji"/>
        <Object name="RoleName"><TextField/><TextLocalizationFixer type="Target"/></Object>
      </Object>
    </Object>)");
    using Status = CharacterRelationshipStatus;
    card->Initialize({"", "Lucía", "Camarera", {}, 0.4f, Status::Friend});
    // Words joins the fields in the order they are found, so the name comes first and the title
    // follows without a space.
    EXPECT_EQ(Words(), "LucíaCamarera");
    card->Initialize(CharacterGameDto{}, {"", "Iker", {}, {}, 0.2f, Status::Friend},
                     CharacterRoleGameDto{.Name = "Barista", .IconKey = "hot-beverage", .ShowRole = true});
    // The role's object starts inactive in the XML, so being active here is the work of this
    // Initialize call, whose role has ShowRole set.
    EXPECT_TRUE(Part("Role")->IsActive());
    EXPECT_EQ(Part("RoleName")->Find<TextField>()->Text(), "Barista");
}

TEST_F(BadgesTest, RankTitlesFallBackToEnglish) {
    const auto titles = DataAsset::Load<RankTitleContainer>();
    EXPECT_EQ(titles->GetTitleForRankWithFallback("es", 1), "Turista");
    // Spanish has a title of its own for rank 1, German takes the English one for rank 5, and rank
    // 6 yields no title even after the fallback.
    EXPECT_EQ(titles->GetTitleForRankWithFallback("de", 5), "Ambassador");
    EXPECT_EQ(titles->GetTitleForRankWithFallback("es", 6), std::nullopt);
}

}  // namespace
}  // namespace Velquor
