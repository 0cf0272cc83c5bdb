/*
 * Drives the popups of the city home as a player would, by taps and simulated time, and checks
 * what is shown and which requests went out. A test edits or refuses server replies first, enters
 * the home, opens a popup through a state event, a handler or a tap, and lets time run before it
 * looks. Several tests interrupt a popup on purpose, with a second tap, an early hide or another
 * message, because replies and voices arrive later than the click that asked for them. The last
 * tests load small scenes with one part left out and expect a named error.
 */
#include "cityhome/CityHomeTest.h"
#include "cityhome/popups/CoinInfoUI.h"
#include "cityhome/popups/ContinueSessionUI.h"
#include "cityhome/popups/EarlyAccessInfoUI.h"
#include "cityhome/popups/NotificationCharacterMessageUI.h"
#include "cityhome/popups/RatingInfoUI.h"
#include "cityhome/widgets/CityHomeStreakInfoUI.h"
#include "cityhome/widgets/CityHomeUnreadMessagesIndicatorUI.h"
#include "engine/device/Device.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "support/ControlsInWindow.h"
#include "support/app/IdleGameManager.h"
#include "ui/common/animation/PulsatingEffect.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

using testing::HasSubstr;
using testing::Not;

// Opening this message sends no request to mark it, while the other one is marked once it is
// really shown.
constexpr const char* READ_MESSAGE = "character-message-1";
constexpr const char* UNREAD_MESSAGE = "character-message-2";
constexpr const char* MARK_AS_READ = "/notification/markAsRead";

class CityHomePopupsTest : public CityHomeTest {
protected:
    // Searches below the popup's own object, so equal names in other popups cannot be picked up by
    // mistake.
    template <class Popup>
    static Ref<Object> Piece(std::string_view name) {
        return The<Popup>().Self()->FindDeep(name);
    }

    // The point is worked out once, before the first tap. Looking the target up again could fail,
    // since the first tap may already be closing the popup.
    void TapTwice(const ScreenTarget& target) {
        const Vec2 point = hand.Reach(target);
        hand.TapAt(point);
        hand.TapAt(point);
    }

    // Fills in the id, icon and scene for each case and overwrites whatever the caller put there,
    // so cases state only what they vary. The half second lets the popup open before the caller
    // looks at it.
    void Offer(ContinueSessionInfoDto session) {
        session.SessionUuid = "open";
        session.Mission.MissionIconKey = "star";
        session.Level.StageScene = "Level_Cafe";
        CityHomeState::OnViewSessionToContinue.Raise({session});
        RunFor(0.5);
    }
};

TEST_F(CityHomePopupsTest, TheEarlyAccessNoticeHoldsTheHomeBackUntilItIsConfirmedOnce) {
    EditReply<Overview>(OVERVIEW, [](Overview& overview) { overview.ProfileInfo.ConfirmedEarlyAccessInfo = false; });
    int entered = 0;
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [&] { ++entered; });
    Game().SwitchToState(Game().CityHomeState);
    WaitFor(CityHomeState::OnShowEarlyAccessInfo);
    // A reload while the notice is open must not let the home through, so the count of completed
    // loads is still 0 here and reaches 1 only after the confirmation.
    Await(Home().ReloadCityHomeOverviewData());
    EXPECT_EQ(entered, 0);

    TapTwice("EarlyAccessInfoUI.confirmButton");
    RunFor(1);
    EXPECT_EQ(entered, 1);
    const auto updates = Sent<UpdateGameMenuProfileDto>("/gameMenu/profile");
    // Two taps on the button lead to a single profile update.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].ConfirmedEarlyAccessInfo, true);
}

// An unprepared session is capped at 0.9: 3 of 4 gives 0.75, but 5 of 4 would be 1.25 and shows
// 0.9. A goal of 0 also shows 0.9, so there is no division by zero to see. Once the finish is
// prepared the bar is full, even at 1 of 4.
TEST_F(CityHomePopupsTest, AnOpenSessionLooksCompleteOnlyOnceItsFinishIsPrepared) {
    EnterHome();
    const struct {
        int current;
        int goal;
        bool isPrepared;
        float fill;
    } cases[] = {{3, 4, false, 0.75f}, {5, 4, false, 0.9f}, {0, 0, false, 0.9f}, {1, 4, true, 1}};
    for (const auto& test : cases) {
        Offer({.HasPreparedFinish = test.isPrepared,
               .Mission = {.MissionProgressCurrent = test.current, .MissionProgressGoal = test.goal}});
        EXPECT_FLOAT_EQ(Piece<ContinueSessionUI>("Progress")->FindDeep("Fill")->Find<Image>()->Fill(), test.fill);
    }
}

TEST_F(CityHomePopupsTest, AnOpenSessionIsContinuedOrDiscardedButNeverBoth) {
    Refuse("/session/continue");
    Refuse("/session/discard");
    ExpectError("Failed to discard session");
    EnterHome();

    Offer({});
    TapTwice("ContinueSessionUI.continueVornButton");
    // Called directly because it must have no effect once continuing was chosen, whatever the
    // buttons allow. The refused request does not bring the choice back either: after three
    // seconds there is still no discard and the popup is gone.
    The<ContinueSessionUI>().DiscardAndHide();
    RunFor(3);
    EXPECT_EQ(CallCount("/session/continue"), 1u);
    EXPECT_EQ(CallCount("/session/discard"), 0u);
    EXPECT_FALSE(Shows("ContinueSessionUI.closeButton"));

    // The same popup is offered again, so the earlier choice must not block the new one. This time
    // closing it discards the session, and the refusal of that request accounts for the expected
    // error.
    Offer({});
    TapTwice("ContinueSessionUI.closeButton");
    RunFor(1);
    const auto discarded = Sent<DiscardSessionDto>("/session/discard");
    ASSERT_EQ(discarded.size(), 1u);
    EXPECT_EQ(discarded[0].SessionUuid, "open");
}

TEST_F(CityHomePopupsTest, OnlyAMessageThatIsShownIsMarkedAsRead) {
    EnterHome();
    const CanvasGroup& badge = *The<CityHomeUnreadMessagesIndicatorUI>().Find<CanvasGroup>();
    Home().HandleViewCharacterMessageClicked(UNREAD_MESSAGE);
    // Hidden in the same frame as the click, before its reply can be shown, so the message stays
    // unread.
    The<NotificationCharacterMessageUI>().Hide();
    RunFor(1);
    Home().HandleViewCharacterMessageClicked(UNREAD_MESSAGE);
    // A second click overtakes the first: the message already read is the one that appears, and
    // the unread one must not be marked although it was asked for. The badge therefore keeps its
    // full alpha.
    Home().HandleViewCharacterMessageClicked(READ_MESSAGE);
    RunFor(1);
    EXPECT_EQ(CallCount(MARK_AS_READ), 0u);
    EXPECT_EQ(badge.Alpha(), 1);

    Home().HandleViewCharacterMessageClicked(UNREAD_MESSAGE);
    RunFor(1);
    const auto marked = Sent<MarkNotificationCharacterMessageAsReadDto>(MARK_AS_READ);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].NotificationCharacterMessageUuid, UNREAD_MESSAGE);
    EXPECT_EQ(badge.Alpha(), 0);

    ExpectError("404");
    ExpectError("Failed to get notification character message");
    // No hide comes before this, so the failed request also has to leave no popup of the previous
    // message on screen.
    Home().HandleViewCharacterMessageClicked("unknown");
    RunFor(1);
    EXPECT_FALSE(Shows("NotificationCharacterMessageUI.closeButton"));
}

TEST_F(CityHomePopupsTest, ATranslationGivesWayToAReadingAndToTheNextMessage) {
    EnterHome();
    // Also asserts that the translation appeared. Without that, the later checks that it is gone
    // would pass even if it had never been shown.
    const auto translate = [this] {
        hand.Tap("CharacterMessage/Translate");
        RunFor(1);
        EXPECT_TRUE(Shows("CharacterMessage/Translation"));
    };
    Home().HandleViewCharacterMessageClicked(READ_MESSAGE);
    translate();
    hand.Tap("CharacterMessage/Read");
    RunFor(1);
    EXPECT_FALSE(Shows("CharacterMessage/Translation"));

    translate();
    Home().HandleViewCharacterMessageClicked(UNREAD_MESSAGE);
    WaitUntil([] { return Sees("¿Quieres ver la ciudad conmigo?"); });
    EXPECT_FALSE(Shows("CharacterMessage/Translation"));

    const ButtonUI& read = *Piece<NotificationCharacterMessageUI>("Read")->Find<ButtonUI>();
    // The button is locked at the moment the new text appears and opens again within half a
    // second, so code that taps it at once would achieve nothing.
    EXPECT_FALSE(read.IsInteractable());
    RunFor(0.5);
    EXPECT_TRUE(read.IsInteractable());
}

TEST_F(CityHomePopupsTest, ALongMessageScrollsInItsBubbleAtItsOwnSize) {
    EnterHome();
    Home().HandleViewCharacterMessageClicked(READ_MESSAGE);
    RunFor(1);
    TextField& text = *Piece<NotificationCharacterMessageUI>("Message")->FindChild("Text")->Find<TextField>();
    std::string letter;
    // Forty sentences make the text far taller than the bubble, which must stay within 400 units
    // and offer more than 400 units of scrolling.
    for (int line = 0; line < 40; ++line) letter += "Te espero en la plaza, junto a la fuente, a las seis. ";
    text.SetText(letter);
    RunFor(0.5);

    const ScrollView& scroll = *Piece<NotificationCharacterMessageUI>("Scroll")->Find<ScrollView>();
    EXPECT_LE(scroll.Self()->Height(), 400);
    EXPECT_GT(scroll.Range().y, 400);
    // The whole text has room, so nothing shrinks it.
    EXPECT_GE(text.Self()->Height() + 1, text.PreferredHeight(text.Self()->Width()));
}

TEST_F(CityHomePopupsTest, TheStartButtonPulsesAfterTheVoiceAlsoWhenThePopupClosedMeanwhile) {
    EnterHome();
    // The reference is taken before any message is opened and kept through hiding and reopening,
    // so the button has to be the same object throughout.
    const PulsatingEffect& pulse = *Piece<NotificationCharacterMessageUI>("Start")->Find<PulsatingEffect>();
    Home().HandleViewCharacterMessageClicked(UNREAD_MESSAGE);
    WaitUntil([] { return Sees("¿Quieres ver la ciudad conmigo?"); });
    The<NotificationCharacterMessageUI>().Hide();
    EXPECT_FALSE(pulse.IsPulsating());
    RunFor(0.5);
    EXPECT_TRUE(pulse.IsPulsating());

    // Opening another message stops the pulse at once, without a frame in between.
    Home().HandleViewCharacterMessageClicked(READ_MESSAGE);
    EXPECT_FALSE(pulse.IsPulsating());
}

TEST_F(CityHomePopupsTest, TheHomeAndItsPopupsComeWholeToEveryShapeOfWindow) {
    // Wide and tall windows alternate, so each step has to undo the layout of the one before. The
    // last size stays set when the lambda returns, and the taps that follow happen at 768x1024.
    constexpr ScreenSize SIZES[] = {{1280, 800}, {540, 960}, {1920, 1080}, {768, 1024}};
    const auto expectWholeEverywhere = [&](const Object& root, int fewest) {
        for (const ScreenSize size : SIZES) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", root.Name(), size.width, size.height));
            Device::SetScreenSize(size);
            // Gives the layout time to follow the new size before the controls are probed.
            RunFrames(2);
            ExpectEveryControlReachable(hand, root, fewest);
        }
    };
    EnterHome();
    // Any widget of the home leads to its canvas; from the root canvas the whole screen is
    // checked, with at least five controls expected so that an empty screen cannot pass.
    expectWholeEverywhere(*The<CityHomeUnreadMessagesIndicatorUI>().FindInParents<Canvas>()->Root()->Self(), 5);

    hand.Tap("TopRow/Coins");
    RunFor(0.6);
    expectWholeEverywhere(*The<CoinInfoUI>().Self(), 1);
    hand.Tap("CoinInfoUI.closeButton");
    RunFor(0.6);

    Home().HandleViewCharacterMessageClicked(READ_MESSAGE);
    RunFor(1);
    expectWholeEverywhere(*The<NotificationCharacterMessageUI>().Self(), 2);
}

TEST_F(CityHomePopupsTest, TheFlameShowsWhetherTheStreakLives) {
    EnterHome();
    // Grey and lit are independent: a streak of 3 that expires today shows both, one already
    // extended shows only the lit flame, and 0 days shows only the grey one.
    const struct {
        int days;
        bool expiresToday;
        bool isLit;
        bool isGrey;
    } cases[] = {{0, true, false, true}, {3, true, true, true}, {3, false, true, false}};
    for (const auto& test : cases) {
        Overview overview = *Home().GetLatestCityHomeOverviewData();
        overview.StreakInfo.StreakCounter = test.days;
        overview.StreakInfo.ExpiresToday = test.expiresToday;
        CityHomeState::OnLoadCityHomeOverviewComplete.Raise(overview);
        EXPECT_EQ(Piece<CityHomeStreakInfoUI>("Lit")->IsActive(), test.isLit);
        EXPECT_EQ(Piece<CityHomeStreakInfoUI>("Grey")->IsActive(), test.isGrey);
    }
}

TEST_F(CityHomePopupsTest, ARatingGainsTheFiguresOfTheLastSession) {
    LoadSceneUncovered(*this, "Explanations");
    // The popup is closed before its text is read, which works because the text stays in the
    // object while it is hidden.
    const auto explanation = [this](std::string rating) {
        hand.Tap("Open" + rating);
        hand.Tap(rating + "/Close");
        return Piece<RatingInfoUI>(rating)->FindChild("Text")->Find<TextField>()->Text();
    };
    EXPECT_THAT(explanation("Fluency"), Not(HasSubstr("\n")));

    FinishSessionResponseDto result;
    // The values sit on rounding edges. 1.25 is exact in binary and goes to the even digit, 1.2;
    // 1.35f is stored slightly above 1.35 and becomes 1.4; 0.125 is 12.5 percent and becomes 12.
    result.AverageDelay = 1.25f;
    result.AverageAnswerDuration = 1.35f;
    result.SuggestionWordsUsedPercentage = 0.125f;
    SessionSummaryState::OnShowSessionSummary.Raise({}, result);
    EXPECT_THAT(explanation("Fluency"), HasSubstr("<b><color=#0B7A75>1.2</color></b> seconds on average"));
    EXPECT_THAT(explanation("Fluency"), HasSubstr(">1.4<"));
    EXPECT_THAT(explanation("Vocabulary"), HasSubstr(">12<"));
}

// The fluency colour points at the object "Buttons", which carries a layout but no image. The
// fault must surface when fluency is opened, not when the scene loads, so that vocabulary still
// works.
TEST_F(CityHomePopupsTest, AColourObjectWithoutAnImageStopsOnlyTheOpeningThatNeedsIt) {
    WriteAsset("scenes/TintlessRating.xml", R"(<Scene>
      <Object name="Player" template="rigs/Player"/>
      <Object name="Screen">
        <Canvas/>
        <Object name="Buttons" anchor="stretch-top" inset="0 margin" height="240">
          <VerticalLayout spacing="s"/>
          <Object name="OpenFluency" template="ui/SecondaryButton" label="CityHome/Rating.Fluency"/>
          <Object name="OpenVocabulary" template="ui/SecondaryButton" label="CityHome/Rating.Vocabulary"/>
        </Object>
        <Object name="RatingInfo" template="cityhome/popups/RatingInfo">
          <RatingInfoUI fluencyOpenButton="#OpenFluency" vocabularyOpenButton="#OpenVocabulary"
                        fluencyIconColor="#Buttons"/>
        </Object>
      </Object></Scene>)");
    LoadSceneUncovered(*this, "TintlessRating");
    const PopupUI& popup = *The<RatingInfoUI>().Find<PopupUI>();

    ExpectError("InfoProfilePopUpsUI is missing required references");
    hand.Tap("OpenFluency");
    RunFor(0.5);
    EXPECT_FALSE(popup.IsShown());

    hand.Tap("OpenVocabulary");
    RunFor(0.5);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_TRUE(Piece<RatingInfoUI>("Vocabulary")->IsActive());
}

TEST_F(CityHomePopupsTest, AMessagePopupWithoutItsPopupSaysItLacksAPart) {
    // The component sits on the outer object while its references point into the nested template.
    // They all have a target, so what is missing is the popup beside the component itself.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare">
              <NotificationCharacterMessageUI closeButton="#Close" loadingContentUI="#Letter" scrollContent="#Lines"
                  characterVoiceController="#Voice" characterInfoUI="#Character" messageTextUI="#Bubble"
                  readMessageButtonUI="#Read" translateMessageButtonUI="#Translate" levelInfoUI="#Meeting/Level"
                  missionInfoUI="#Meeting/Mission" startVornButton="#Start" startVornButtonPulsateEffect="#Start"/>
              <Object name="Real" template="cityhome/popups/CharacterMessage"/>
            </Object>)",
         "NotificationCharacterMessageUI is missing required references"},
    };
    ExpectEachRefused(cases, [&](const std::string& name) { Show(name); });
}

}  // namespace
}  // namespace Velquor
