/*
 * Drives the panels around a conversation: mission, points, relationship, spinner, buttons,
 * settings and notice. Tests bring the conversation to a known moment, raise its events by hand or
 * use the simulated hand and keys, let time run, and then look at what is visible or readable. The
 * times they run for bracket the panels' animations, so a change to an animation's length has to
 * be matched here. Further fixtures repeat this for the headset and for a right-to-left interface,
 * and the last tests show single pieces without a conversation.
 */
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationManager.h"
#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "speech/ConversationLoadingStateTracker.h"
#include "support/Picture.h"
#include "support/app/Journal.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/HudTest.h"
#include "ui/conversation/buttons/ConversationButtonAnimationUI.h"
#include "ui/conversation/buttons/ShowBookmarksConversationButtonUI.h"
#include "ui/conversation/buttons/ShowTranscriptButtonUI.h"
#include "ui/conversation/indicators/LoadingIndicatorUI.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/settings/IntroQuickSettingsButtonUI.h"
#include "ui/conversation/settings/QuickSettingsUI.h"

namespace Velquor {
namespace {

class HudPanelsTest : public HudTest {
protected:
    // Raises the mission event itself, so a test sets the progress without speaking a turn. The
    // text given here is what the tests look for on the card.
    static void ReportMission(int current, int goal) {
        Conversation().OnMissionUpdated.Raise({5, "Pide una bebida", "hot-beverage", current, goal});
    }
    static float MissionFill() { return Part("Mission")->FindDeep("Fill")->Find<Image>()->Fill(); }

    /// Up to the learner's turn after the goal, where the mission has become the goodbye button.
    void CompleteTheMission() {
        // Each answer waits until the turn before it is over, because the next one can only be
        // given at the learner's turn.
        Enter();
        for (const char* answer : ANSWERS) {
            Say(answer);
            WaitForTurn();
        }
        WaitToSee(GOODBYE);
    }

    /// Words made out, without the recogniser.
    static void Hear(std::string text) {
        Recorder().OnSpeechDetected.Raise({SpeechToTextType::SpeakInConversation, {.Text = std::move(text)}, 0});
    }

    const ScreenTarget GOODBYE = ScreenTarget::Text("Tap here to say goodbye");
};

TEST_F(HudPanelsTest, TheMissionBecomesTheGoodbyeButtonOnceItsGoalIsReached) {
    Enter();
    // One of four fills a quarter of the bar. The empty update after it must not wipe that
    // progress, and a tap where the goodbye button will be must not end the conversation yet.
    ReportMission(1, 4);
    Conversation().OnMissionUpdated.Raise({});
    hand.TapAt(Part("Goodbye")->Position());
    RunFor(3);
    EXPECT_FLOAT_EQ(MissionFill(), 0.25f);
    EXPECT_FALSE(Conversation().IsConversationFinishing());

    // A goal of zero counts as reached: 0 of 0 has to come out as a full bar with its badge, not
    // as a division by zero or an empty bar.
    ReportMission(0, 0);
    RunFor(2.3);
    EXPECT_EQ(MissionFill(), 1);
    EXPECT_TRUE(Sees("Mission/Badge"));
    hand.Tap(ScreenTarget::Text("Tap here to say goodbye"));
    RunFor(1);
    EXPECT_TRUE(Conversation().IsConversationFinishing());
    EXPECT_FALSE(Sees("Goodbye") || Sees("Wait"));
}

TEST_F(HudPanelsTest, TheMissionCardShowsItsWordsAllTheWayThroughItsCompletion) {
    Enter();
    ReportMission(2, 3);
    RunFor(1);
    const Ref<CanvasGroup> mission = Part("Mission")->FindDeep("Info")->Find<CanvasGroup>();
    const Ref<CanvasGroup> hint = Part("Mission")->FindDeep("Hint")->Find<CanvasGroup>();
    const Ref<Object> bar = Part("Mission")->FindDeep("Bar");
    ReportMission(3, 3);
    // Blank time is a stretch in which neither text has an alpha of at least 0.3. The loop keeps
    // the longest such stretch.
    float blank = 0;
    float longestBlank = 0;
    float widestBarUnderTheHint = 0;
    // Steps of 0.02 s over 3 s sample the whole change. With the limit of 0.15 s below, seven
    // blank samples in a row (0.14 s) still pass and eight (0.16 s) fail.
    for (float time = 0; time < 3; time += 0.02f) {
        RunFor(0.02);
        // One sample with either text visible enough sets the count back to zero, so several short
        // dips are not added up into a long one.
        blank = std::max(mission->Alpha(), hint->Alpha()) < 0.3f ? blank + 0.02f : 0;
        longestBlank = std::max(longestBlank, blank);
        // The bar lies where the hint's words come, so it has collapsed before they show.
        if (hint->Alpha() > 0) widestBarUnderTheHint = std::max(widestBarUnderTheHint, bar->LocalScale().x);
    }
    EXPECT_LT(longestBlank, 0.15f);
    EXPECT_LT(widestBarUnderTheHint, 0.01f);
    EXPECT_EQ(mission->Alpha(), 0);
    EXPECT_EQ(hint->Alpha(), 1);
}

TEST_F(HudPanelsTest, WordsMadeOutAfterTheGoodbyeWasAskedForAreNotSent) {
    CompleteTheMission();
    // Completing the mission has sent turns of its own, so the check at the end compares against
    // this count and not against zero.
    const size_t turns = tap->Calls(TURN).size();
    // Talking while the goodbye is tapped, and the words made out after it.
    hand.SetKey("Space", true);
    RunFor(1);
    hand.Tap(GOODBYE);
    hand.SetKey("Space", false);
    Hear(ANSWERS[3]);
    // The finish and two more seconds are waited out, so that a turn sent late would still be
    // counted.
    WaitFor(Conversation().OnConversationPrepareFinish);
    RunFor(2);
    EXPECT_THAT(shownErrors, testing::IsEmpty());
    EXPECT_EQ(tap->Calls(TURN).size(), turns);
}

TEST_F(HudPanelsTest, AMissionThatIsCompleteAlreadyIsShownSoAtOnce) {
    ContinueSession();
    WaitUntil([] {
        // The order of the two conditions matters: the second asks for the conversation and must
        // not run before there is an active one.
        return Game().ConversationManager->ActiveConversation && Conversation().CharacterController->IsSpeaking();
    });
    ReportMission(4, 4);
    // Nothing has run since the report, so the button is not there yet. When it comes, the card
    // must carry the completed wording and no longer the mission's own text.
    EXPECT_FALSE(Sees("Goodbye"));
    WaitToSee("Goodbye");
    EXPECT_TRUE(Reads("Mission complete!") && Sees("Mission/Badge"));
    EXPECT_FALSE(Reads("Pide una bebida"));
}

TEST_F(HudPanelsTest, AMissionNotYetBegunLeavesItsBarAsThePanelBringsIt) {
    ContinueSession();
    WaitUntil([] {
        return Game().ConversationManager->ActiveConversation && Conversation().CharacterController->IsSpeaking();
    });
    // A mark set by the test: 0 of 3 would give a fill of 0, so finding 0.1 afterwards shows that
    // the panel left the bar untouched.
    Part("Mission")->FindDeep("Fill")->Find<Image>()->SetFill(0.1f);
    ReportMission(0, 3);
    // The mission's text shows that the report has reached the panel. Without this wait the fill
    // could be read before the panel had any chance to change it.
    WaitUntil([] { return Reads("Pide una bebida"); });
    EXPECT_FLOAT_EQ(MissionFill(), 0.1f);
}

TEST_F(HudPanelsTest, PointsCountUpAndReactionsShowTheirSigns) {
    Enter();
    // An event with nothing filled in brings up no score.
    Conversation().OnPointsEarned.Raise({});
    RunFor(0.3);
    EXPECT_FALSE(Sees("Score"));
    Conversation().OnPointsEarned.Raise({.AmountTotal = 12});
    RunFor(1);
    Conversation().OnPointsEarned.Raise({.AmountTotal = 40, .ExcellentFluency = true});
    // No frame has run since the second event, so this reads the text from which the count starts.
    // The full 40 is read 1.4 s later.
    EXPECT_TRUE(Reads("1"));
    RunFor(1.4);
    EXPECT_TRUE(Reads("40") && Reads("Fluent"));
    // Only the fluency flag was set, so no other praise may appear beside it.
    EXPECT_FALSE(Reads("Rich words"));
    // The score is still up 1.4 s after the event and has to be gone at 1.8 s.
    RunFor(0.4);
    EXPECT_FALSE(Sees("Score"));

    // Each row is a score with the pluses and minuses it should show. The number of signs stops at
    // two: a score of 3 shows two pluses, while 0 shows nothing.
    for (const auto& [score, plus, minus] : {std::tuple{0, 0, 0}, {1, 1, 0}, {3, 2, 0}, {-1, 0, 1}, {-2, 0, 2}}) {
        ReactToSpeakResponseDto reaction;
        reaction.AffectionScore = score;
        Conversation().OnReactToSpeak.Raise(reaction);
        RunFor(1.5);
        // Adding the two booleans counts the signs in sight, from 0 to 2.
        EXPECT_EQ(Sees("FirstPlus") + Sees("SecondPlus"), plus) << score;
        EXPECT_EQ(Sees("FirstMinus") + Sees("SecondMinus"), minus) << score;
    }
    // The last reaction scored -2, so its minus signs are the ones that have to leave here.
    RunFor(1);
    EXPECT_FALSE(Sees("Minus"));
}

TEST_F(HudPanelsTest, OnlyARisingRelationshipReachesItsNewStatus) {
    using enum CharacterRelationshipStatus;
    Enter();
    // Raises one change, waits four seconds for it to play out, and tells which status name is
    // left on screen. The names "old" and "new" are the test's own, so the result does not depend
    // on how a status is worded, and "hidden" means that neither can be read.
    const auto statusAfter = [&](CharacterRelationshipStatus from, float start, CharacterRelationshipStatus to,
                                 float end) {
        Conversation().OnRelationshipChangeInfo.Raise({"Carmen", "Barista", {}, start, from, "old", end, to, "new"});
        RunFor(4);
        return Reads("new") ? "new" : Reads("old") ? "old" : "hidden";
    };
    EXPECT_STREQ(statusAfter(Acquaintance, 0.4f, Friend, 0.6f), "new");
    // The same two statuses and values as above, the other way round: a fall stays at the status
    // it started from.
    EXPECT_STREQ(statusAfter(Friend, 0.6f, Acquaintance, 0.4f), "old");
    // A fall from Stranger to Enemy shows neither name, while the rise from the same start in the
    // next check is shown.
    EXPECT_STREQ(statusAfter(Stranger, 0, Enemy, -0.6f), "hidden");
    EXPECT_STREQ(statusAfter(Stranger, 0, Acquaintance, 0.1f), "new");
}

TEST_F(HudPanelsTest, TheSpinnerOutlastsAShortGapBetweenWaits) {
    Enter();
    const Ref<ConversationLoadingStateTracker> tracker = Conversation().Self()->Find<ConversationLoadingStateTracker>();
    ASSERT_TRUE(tracker);
    const Ref<LoadingIndicatorUI> indicator = Part("Screen")->FindInChildren<LoadingIndicatorUI>();
    ASSERT_TRUE(indicator);
    const Ref<Object> spinner = indicator->Self();
    // Loading left over from entering the conversation would mix with the waits made below, so it
    // has to end first. The time after it lets the spinner fade out completely.
    WaitUntil([&] { return !tracker->IsLoading(); });
    RunFor(1.5);
    const auto alpha = [&] { return spinner->Find<CanvasGroup>()->Alpha(); };
    EXPECT_EQ(alpha(), 0);

    // The name identifies the wait, so the same one has to be used to start and to end it.
    tracker->OnLoadingChanged("test", true);
    RunFor(1.5);
    EXPECT_NEAR(alpha(), 0.5, 0.1) << "it comes slowly";
    // Half visible after 1.5 s means about three seconds for the whole way. At this point 3.1 s
    // have passed, so the spinner has to be full.
    RunFor(1.6);
    EXPECT_EQ(alpha(), 1);
    tracker->OnLoadingChanged("test", false);
    // A gap of 0.7 s between two waits must go unnoticed. A spinner that had gone and begun again
    // would be at about a quarter 0.7 s into the new wait, not at 1.
    RunFor(0.7);
    tracker->OnLoadingChanged("test", true);
    RunFor(0.7);
    EXPECT_EQ(alpha(), 1);
    tracker->OnLoadingChanged("test", false);
    // With no new wait the spinner is still full 0.9 s after the end and gone at 1.4 s, so both
    // the grace period and the fading fit in between.
    RunFor(0.9);
    EXPECT_EQ(alpha(), 1);
    RunFor(0.5);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(HudPanelsTest, APieceWithoutItsPartsSaysWhatItLacks) {
    // Each case is a template with something left out and the complaint that making it has to
    // bring. The name in the complaint is not always that of the tag: ReadResponseButtonUI is
    // reported as ReadTextButtonUI, and RecognizedSpeechText as RecognizedSpeechUI. The wording
    // also depends on what is absent: LoadingIndicatorUI speaks of references when it is given a
    // spinner on a fade panel, and of components when it stands alone.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare">
              <ReadResponseButtonUI textToRead="#Text" iconPlay="#Play" iconStop="#Stop" backgroundImage="#Play"
                                    loadingSpinnerImage="#Spinner"/>
              <Object name="Text"><TextField/></Object>
              <Object name="Play"><Image/></Object>
              <Object name="Stop"><Image/></Object>
              <Object name="Spinner"><Image/></Object>
            </Object>)",
         "ReadTextButtonUI cannot find required components"},
        {R"(<Object name="Bare" template="ui/FadePanel"><LoadingIndicatorUI spinnerRectTransform="."/></Object>)",
         "LoadingIndicatorUI is missing required references"},
        {R"(<Object name="Bare"><LoadingIndicatorUI/></Object>)",
         "LoadingIndicatorUI could not find required components"},
        {R"(<Object name="Bare">
              <TranslateTextConversationButtonUI textTranslationInput="#Text" textTranslationOutput="#Text"
                                                 iconTranslate="#Icon" backgroundImage="#Icon"
                                                 loadingSpinnerImage="#Icon"/>
              <Object name="Text"><TextField/></Object>
              <Object name="Icon"><Image/></Object>
            </Object>)",
         "TranslateTextButtonUI cannot find required components"},
        {R"(<Object name="Bare"><RecognizedSpeechText/></Object>)",
         "RecognizedSpeechUI is missing required components"},
        {R"(<Object name="Bare">
              <SuggestionsUI listContainer="#Cards" listElementTemplate="#Cards/Card" customSuggestionButtonUI="#Add"/>
              <Object name="Cards">
                <Object name="Card" template="conversation/replies/SuggestionCard" active="false"/>
              </Object>
              <Object name="Add" active="false">
                <AddCustomSuggestionButtonUI backgroundImage="#Add/Icon" text="#Add/Icon" icon="#Add/Icon"/>
                <Object name="Icon"><Image/></Object>
              </Object>
            </Object>)",
         "SuggestionsUI could not find required components"},
        {R"(<Object name="Bare">
              <AddCustomSuggestionButtonUI backgroundImage="#Icon" text="#Icon" icon="#Icon"/>
              <Object name="Icon"><Image/></Object>
            </Object>)",
         "AddCustomSuggestionButtonUI is missing required references"},
        {R"(<Object name="Bare">
              <ButtonUI/>
              <WordExplorerReadWordButton button="." textToRead="#Word" iconPlay="#Icon" iconStop="#Icon"
                                          backgroundImage="#Icon" loadingSpinnerImage="#Icon"/>
              <Object name="Word"><TextField/></Object>
              <Object name="Icon"><Image/></Object>
            </Object>)",
         "WordExplorerReadTextButton is missing phoneticText reference"},
        // The explorer's buttons are given their button; one beside them is not theirs.
        {R"(<Object name="Bare">
              <ButtonUI/>
              <WordExplorerReadPhraseButton textToRead="#Phrase" iconPlay="#Icon" iconStop="#Icon"
                                            backgroundImage="#Icon" loadingSpinnerImage="#Icon"/>
              <Object name="Phrase"><TextField/></Object>
              <Object name="Icon"><Image/></Object>
            </Object>)",
         "WordExplorerReadTextButton is missing required references"},
        // Outside a conversation, which these pieces count among their references.
        {R"(<Object name="Bare"><CanvasGroup/><ButtonUI/><WaitButtonUI button="." alphaGroup="."/></Object>)",
         "WaitButtonUI is missing required components"},
        {R"(<Object name="Bare" template="ui/FadePanel">
              <DisclaimerUI canvas="." fadeUI="." disclaimerText="#Text" disclaimerIconImage="#Sign"/>
              <Object name="Text"><TextField/><TextLocalizationFixer/></Object>
              <Object name="Sign"><Icon/></Object>
            </Object>)",
         "DisclaimerUI is missing required references"},
        {R"(<Object name="Bare" template="ui/FadePanel">
              <RelationshipChangeIndicatorUI wrapperTransform="." containerPlus="." containerMinus="."
                                             indicatorPlusSign1="." indicatorPlusSign2="." indicatorMinusSign1="."
                                             indicatorMinusSign2="."/>
            </Object>)",
         "RelationshipChangeIndicatorUI is missing required references"},
    };
    ExpectEachRefused(cases, [&](const std::string& name) { Instantiate(name); });
}

TEST_F(HudPanelsTest, TheWaitButtonIsOfferedOnceAfterALineThatAsksNothing) {
    Enter();
    int waits = 0;
    Listen(Conversation().OnWaitForNextCharacterResponse, [&] { ++waits; });
    EXPECT_FALSE(Sees("Wait"));
    // This line has no question in it, so the learner may let the character go on, and the wait
    // button is offered.
    Conversation().CharacterController->OnCharacterSpeakText.Raise("Hace sol.");
    RunFor(0.5);
    // The answer to the wait request is held back for a second, so the second tap falls while the
    // first request is still under way. It must not raise the event again.
    tap->Delay("/conversation/wait", 1);
    hand.Tap("Wait");
    hand.Tap("Wait");
    EXPECT_EQ(waits, 1);
}

TEST_F(HudPanelsTest, ALineThatAsksTakesTheWaitButtonAwayAsItStood) {
    Enter();
    Conversation().CharacterController->OnCharacterSpeakText.Raise("Hace sol.");
    RunFor(0.5);
    ASSERT_TRUE(Sees("Wait"));
    // A question hands the turn to the learner, so there is nothing left to wait for and the offer
    // is withdrawn.
    Conversation().CharacterController->OnCharacterSpeakText.Raise("¿Y tú?");
    RunFor(0.5);
    EXPECT_FALSE(Sees("Wait"));
    // The button is out of sight but still interactable. Switching it off as well would change its
    // state while it leaves.
    EXPECT_TRUE(Part("Wait")->Find<ButtonUI>()->IsInteractable());
}

TEST_F(HudPanelsTest, TheFinishButtonWaitsForFocusModeToClose) {
    Enter();
    // Focus mode is announced through its event, with no words spoken. The finish is raised once,
    // while focus is on, so the button has to remember it and appear when focus ends.
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(true);
    Conversation().OnConversationPrepareFinish.Raise();
    RunFor(1);
    EXPECT_FALSE(Sees("FinishButton"));
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(false);
    RunFor(1);
    EXPECT_TRUE(Sees("FinishButton"));
}

TEST_F(HudPanelsTest, TheTwoListButtonsAskForTheirLists) {
    Enter();
    // The lists themselves would cover the other button.
    ShowTranscriptButtonUI::OnShowTranscriptClicked.Clear();
    std::vector<std::string> asked;
    // Added after the clearing above, which would have removed this listener too. The transcript
    // event carries the session's uuid. The bookmarks event carries nothing, so a fixed word is
    // noted for it.
    Listen(ShowTranscriptButtonUI::OnShowTranscriptClicked, [&](const std::string& uuid) { asked.push_back(uuid); });
    Listen(ShowBookmarksConversationButtonUI::OnShowBookmarksClicked, [&] { asked.emplace_back("bookmarks"); });
    hand.Tap("ShowTranscriptButtonUI.button");
    hand.Tap("ShowBookmarksConversationButtonUI.button");
    // Comparing the whole list checks the order as well, and that neither tap raised its event
    // twice.
    EXPECT_EQ(asked, (std::vector<std::string>{"open-session", "bookmarks"}));
}

TEST_F(HudPanelsTest, TheMenuKeyTogglesTheSettingsAndTheirExitEndsTheConversation) {
    Enter();
    bool hasEnded = false;
    Listen(Conversation().OnConversationEnded, [&] { hasEnded = true; });
    // Three presses open, close and open the menu again. That makes the two openings counted below
    // and leaves the menu open for its exit button.
    for (const bool isOpen : {true, false, true}) {
        hand.TapKey("Escape");
        RunFor(0.6);
        EXPECT_EQ(Reads("Quick settings"), isOpen);
    }
    EXPECT_FALSE(Sees("Recalibrate"));
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Quick Settings Opened"), 2)
        << "the headset's form must not answer";
    hand.Tap("QuickSettingsUI.exitButton");
    EXPECT_TRUE(hasEnded);
}

TEST_F(HudPanelsTest, AMissionsNoticeLastsUntilTheEndOfTheFirstLine) {
    // The reply has to be changed before the session is continued, because the mission arrives
    // with the answer to that request.
    EditReply<ContinueSessionResponseDto>("/session/continue",
                                          [](auto& reply) { reply.Mission.DisclaimerKey = "medical"; });
    Game().PreferencesManager->SetShowFps(DisplayedStats::FpsOnly);
    ContinueSession();
    WaitToSee("Notice");
    // The notice gets half a second to settle before the picture is taken.
    RunFor(0.5);
    TakePicture("disclaimer");
    WaitForTurn();
    RunFor(0.5);
    EXPECT_FALSE(Sees("Notice"));
    EXPECT_TRUE(Reads("Conversation: open-conversation | Character: #103"));
}

TEST_F(HudPanelsTest, NoReplyCoversTheLearnersWordsOrTheButtons) {
    Enter();
    // The size is counted in bytes. The sentence has 52 characters but 53 bytes, as the accented
    // letter takes two, so the loop stops at six copies, or 318 bytes.
    std::string longest;
    while (longest.size() < 300) longest += "Hoy tenemos un café muy bueno y tarta de chocolate. ";
    // Drops the space after the last sentence, which leaves 317 bytes. That number also goes into
    // the picture's name.
    longest.pop_back();
    // The shortest and the longest case for the card, each with an answer of its own.
    for (const auto& [answer, line] : {std::pair{ANSWERS[0], std::string("Vale.")}, {ANSWERS[1], longest}}) {
        // The line is set both as plain text and in the form with token information, so that the
        // two agree whichever one the card shows.
        EditReply<SpeakInConversationResponseV2Dto>(TURN, [line](auto& reply) {
            reply.Text = line;
            reply.TextWithTokenInfo = {.Text = line};
        });
        Say(answer);
        WaitFor(Conversation().CharacterController->OnCharacterStartSpeaking);
        // The card needs a moment to come to its place after the character starts speaking.
        // Measured earlier, it might not yet cover what it will cover.
        RunFor(0.7);
        EXPECT_TRUE(Reads(line));
        TakePicture(fmt::format("reply-of-{}", line.size()));
        // Without a visible card, at(0) throws and the test fails, instead of comparing an empty
        // area that overlaps nothing.
        const Rect reply = ScreenTarget("Reply/Card").Find().at(0).area;
        for (const char* name : {"Words", "AnalysisButton", "Wait", "Goodbye"})
            EXPECT_FALSE(reply.Overlaps(UiSpace::ScreenRect(*Part(name)))) << name;
        // The next answer can only be given once this turn is over.
        WaitForTurn();
    }
}

TEST_F(HudPanelsTest, AfterTheWindowChangesShapeTheLineAndThePointsStandWhereAFreshOpeningPutsThem) {
    // A window of 450x1000 is taller than a phone's 9:16, where both sit lower and the points are larger.
    Device::SetScreenSize({450, 1000});
    RunFrames(2);
    Enter();
    // The line's card grows upwards from its bottom edge.
    const auto place = [](const Ref<Object>& panel) {
        const Rect rect = UiSpace::ScreenRect(*panel->FindDeep("Wrapper"));
        return std::array{std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x)};
    };
    // Made at the window's present size, beside the ones that have followed it.
    const auto freshPlace = [&](const char* name, const char* templateName) {
        const Ref<Object> panel = Part(name);
        const Ref<Object> fresh = Instantiate(templateName, panel->Parent());
        // The fresh panel takes over the position of the one in use, so any difference that
        // remains comes from how each has adapted to the window.
        fresh->SetAnchoredPosition(panel->AnchoredPosition());
        RunFrames(1);
        const auto freshPlace = place(fresh);
        // Removed at once, so that a later search by name cannot find this copy in place of the
        // panel under test.
        fresh->Destroy();
        return freshPlace;
    };
    // The conversation was entered at 450x1000, so the steps go from tall to wide, back to the
    // tall shape, and then to exactly 9:16, as 540 / 960 = 0.5625.
    for (const ScreenSize size : {ScreenSize{1280, 800}, {450, 1000}, {540, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        EXPECT_EQ(place(Part("Reply")), freshPlace("Reply", "conversation/replies/Reply"));
        EXPECT_EQ(place(Part("Points")), freshPlace("Points", "conversation/hud/Points"));
    }
}

class HeadsetHudTest : public HudPanelsTest {
protected:
    // Options are set in the constructor because it runs before SetUp, so they are in place by the
    // time anything is started from them.
    HeadsetHudTest() { options.device = DeviceKind::VR; }
};

// The café's menu boards hang behind the character's head, where a panel over her head would hide them.
TEST_F(HeadsetHudTest, TheMissionLeavesTheMenuBoardsInSight) {
    Device::SetScreenSize({1280, 960});
    Enter();
    ReportMission(1, 3);
    RunFor(1);
    // Searched for under the headset's own root. Part() would look in the phone's interface.
    const std::vector<ScreenTarget::Match> mission = ScreenTarget("Headset/Mission/Goodbye").Find();
    // With no match there would be nothing to compare, and front() on an empty list is undefined,
    // so the test stops here.
    ASSERT_FALSE(mission.empty());
    for (const char* line : {"Menu/Line1", "Menu/Line3", "Menu/Line5"}) {
        // A line of the menu that is not on screen gives no matches and passes without a check.
        for (const ScreenTarget::Match& board : ScreenTarget(line).Find())
            EXPECT_FALSE(board.area.Overlaps(mission.front().area)) << line;
    }
}

class HudRightToLeftTest : public HudTest {
protected:
    // Chosen in the constructor, before SetUp runs.
    HudRightToLeftTest() { fixture = "talking-rtl"; }
};

TEST_F(HudRightToLeftTest, TheListButtonsStandOnTheRightAndTheBookmarksLeaveBeyondItsEdge) {
    Enter();
    const float width = UiSpace::Screen().size.x;
    const Ref<Object> bookmarks = Part("Bookmarks");
    EXPECT_GT(bookmarks->Position().x, width / 2);
    EXPECT_GT(Part("Transcript")->Position().x, width / 2);
    // Both buttons stand in the right half, with the bookmarks nearer the edge.
    EXPECT_LT(Part("Transcript")->Position().x, bookmarks->Position().x);

    hand.Hover("Talk");
    // The press is held and not released: while the learner talks, the bookmarks slide away. Here
    // the way out leads past the right edge, so their x ends up greater than the width of the
    // screen.
    hand.Press();
    RunFor(1);
    EXPECT_GT(bookmarks->Position().x, width);
}

using HudPartsTest = AppTest;

TEST_F(HudPartsTest, TheIntroIgnoresTheClickThatClosesItsSettings) {
    StartManagers();
    const Ref<Object> settings = Show("conversation/hud/IntroQuickSettings");
    const auto button = settings->Find<IntroQuickSettingsButtonUI>();
    EXPECT_FALSE(button->IsBlockingAnywhereClicks());
    hand.Tap("Settings");
    hand.Tap("QuickSettingsUI.closeButton");
    // Checked with no extra frames after the closing tap, since that same click must not also
    // count as a click anywhere on the intro.
    EXPECT_TRUE(button->IsBlockingAnywhereClicks());
    // The block lasts ten frames, so the eleventh is past it.
    RunFrames(11);
    EXPECT_FALSE(button->IsBlockingAnywhereClicks());

    // Opened and closed again within those frames, the settings still block for ten frames after the last close.
    const auto menu = settings->FindInChildren<QuickSettingsUI>();
    menu->ShowMenu();
    menu->HideMenu();
    RunFrames(4);
    menu->ShowMenu();
    menu->HideMenu();
    // Eleven frames have now passed since the first close but only seven since the second. The
    // block still holds, so the second close must have started the count afresh. Four more frames
    // make eleven since the second, and it ends.
    RunFrames(7);
    EXPECT_TRUE(button->IsBlockingAnywhereClicks());
    RunFrames(4);
    EXPECT_FALSE(button->IsBlockingAnywhereClicks());
}

TEST_F(HudPartsTest, AButtonThatIsInterruptedWhilePoppingReturnsToItsFullSize) {
    // A scale of 2 tells the button's own full size apart from a plain 1, which an animation might
    // return to by mistake.
    WriteAsset("templates/Popping.xml", R"(<Object name="Popping" scale="2">
        <CanvasGroup/><ConversationButtonAnimationUI targetTransform="." alphaGroup="."/></Object>)");
    const auto button = Instantiate("Popping")->Find<ConversationButtonAnimationUI>();
    // Each round cuts the shrinking short after 0.1 s and the growing after 0.05 s. An animation
    // that took its present size for the full one would end up smaller with every round.
    for (int round = 0; round < 3; ++round) {
        button->AnimateOut();
        RunFor(0.1);
        button->AnimateIn();
        RunFor(0.05);
    }
    // The last call was to animate in, and this gives it time to finish undisturbed.
    RunFor(1);
    EXPECT_EQ(button->Self()->LocalScale(), Vec3(2));
    EXPECT_EQ(button->Find<CanvasGroup>()->Alpha(), 1);
}

}  // namespace

}  // namespace Velquor
