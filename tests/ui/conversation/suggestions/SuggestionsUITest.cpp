/*
 * Checks the carousel of suggested answers: when it opens, how its cards page, load, fail and are
 * read aloud, and how the custom card takes a spoken wish. Most tests call Open and then move with
 * Tap and Swipe, which wait for the movement to end, and read the result from ShownCards. Cards
 * are known by index: paging starts at 0, and the first custom card has index 5. Replies of the
 * two suggestion calls are edited, refused or delayed to reach the less usual states.
 */
#include "ui/conversation/suggestions/SuggestionsUI.h"

#include "engine/ui/UiSpace.h"
#include "services/localization/LocalizationManager.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "support/Picture.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/response/RepliesTest.h"
#include "ui/conversation/suggestions/SuggestionSingleUI.h"

namespace Velquor {
namespace {

constexpr const char* SUGGEST = "/conversation/suggest";
constexpr const char* CUSTOM = "/conversation/getCustomSuggestion";

class SuggestionsUITest : public RepliesTest {
protected:
    static SuggestionsUI& Carousel() { return *Conversation().FindInChildren<SuggestionsUI>(); }

    // Continues with default options, under which the carousel opens by itself; its custom button
    // tells that it is there.
    void Open() {
        Continue({});
        WaitToSee("Carousel/Custom");
    }

    void Tap(const ScreenTarget& target) {
        hand.Tap(target);
        // Lets a change of card finish, since cards halfway through a move could otherwise both
        // count as shown.
        RunFor(0.8);
    }

    // Both parts of share are taken of the screen's width, also the vertical one. On a screen 1000
    // wide, {-0.3, 0} drags 300 to the left and {0, 0.3} drags 300 upwards.
    void Swipe(const ScreenTarget& target, Vec2 share) {
        hand.DragFrom(target.Find().at(0).area.Center(), share * UiSpace::Screen().size.x);
        RunFor(0.8);
    }

    // Indexes of the cards on the screen: one at rest, none while the carousel is closed.
    static std::vector<int> ShownCards() {
        std::vector<int> indexes;
        for (const auto& card : Carousel().FindAllInChildren<SuggestionSingleUI>()) {
            if (Sees(card->Self())) indexes.push_back(card->GetIndex());
        }
        return indexes;
    }
};

TEST_F(SuggestionsUITest, OpensAfterTheChosenDelayAndPagesByButtonAndSwipe) {
    Continue({.SuggestionTiming = SuggestionTimingOption::VeryLongDelay});
    WaitFor(Conversation().CharacterController->OnCharacterFinishSpeaking);
    // The delay runs from the end of the character's line: nothing is shown at 3.9 s and the first
    // card is there by 4.5 s.
    RunFor(3.9);
    EXPECT_TRUE(ShownCards().empty());
    RunFor(0.6);
    EXPECT_EQ(ShownCards(), std::vector{0});
    EXPECT_FALSE(Sees("Suggestion0/Previous"));

    // A drag to the right asks for the card before, and the first has none, so it stays.
    Swipe("Cards", {0.3f, 0});
    EXPECT_EQ(ShownCards(), std::vector{0});
    Tap("Suggestion0/Next");
    Swipe("Cards", {-0.3f, 0});
    EXPECT_EQ(ShownCards(), std::vector{2});
    Tap("Suggestion2/Previous");
    EXPECT_EQ(ShownCards(), std::vector{1});
    EXPECT_EQ(Seen("Suggestion1")->AnchoredX(), 0);
    const auto sent = Sent<SuggestForConversationV2Dto>(SUGGEST);
    // Cards 0, 1 and 2 were asked for once each. Going back from 2 to 1 shows the loaded card and
    // sends nothing.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[2].Index, 2);

    // An answer that was not understood closes the carousel without emptying its cards.
    Conversation().OnSpeakInConversationLoadingChanged.Raise(true);
    Conversation().OnSpeakInConversationLoadingFailed.Raise();
    // Longer than the chosen delay, after which the carousel opens again, at its first card.
    RunFor(5);
    EXPECT_EQ(ShownCards(), std::vector{0});
}

TEST_F(SuggestionsUITest, UnderRightToLeftTheArrowsChangeSides) {
    // Card 1 is used because it has both arrows, while card 0 has no way back.
    const auto nextLiesRight = [] {
        const auto xOf = [](const char* name) { return ScreenTarget(name).Find().at(0).area.Center().x; };
        return xOf("Suggestion1/Previous") < xOf("Suggestion1/Next");
    };
    Open();
    Tap("Suggestion0/Next");
    EXPECT_TRUE(nextLiesRight());

    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("ar")));
    RunFrames(2);
    EXPECT_FALSE(nextLiesRight());
    Tap("Suggestion1/Next");
    EXPECT_EQ(ShownCards(), std::vector{2});
}

TEST_F(SuggestionsUITest, UnderRightToLeftTheInvitationKeepsClearOfTheArrowAndTheRobot) {
    const auto areaOf = [](const char* name) { return ScreenTarget(name).Find().at(0).area; };
    Open();
    // Opens card 5, which holds the invitation to speak, the robot and the arrow back.
    Tap("Carousel/Custom");
    for (const char* language : {"en", "ar"}) {
        ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage(language)));
        RunFrames(2);
        const Rect invitation = areaOf("Suggestion5/Invitation");
        EXPECT_FALSE(invitation.Overlaps(areaOf("Suggestion5/Previous"))) << language;
        EXPECT_FALSE(invitation.Overlaps(areaOf("Suggestion5/Robot"))) << language;
    }
}

// The pairs are rows of the interface, though the line and the suggestion are in the language being learnt.
TEST_F(SuggestionsUITest, UnderRightToLeftTheLinesAndTheSuggestionsButtonsChangeSides) {
    const auto readLiesLeft = [](const std::string& owner) {
        const auto xOf = [&](const char* name) {
            return ScreenTarget(owner + "/" + name).Find().at(0).area.Center().x;
        };
        return xOf("Read") < xOf("Translate");
    };
    Open();
    // Open waits for the carousel alone, so the buttons of the character's line need a wait of
    // their own.
    WaitToSee("Reply/Translate");
    EXPECT_TRUE(readLiesLeft("Reply"));
    EXPECT_TRUE(readLiesLeft("Suggestion0"));

    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("ar")));
    RunFrames(2);
    EXPECT_FALSE(readLiesLeft("Reply"));
    EXPECT_FALSE(readLiesLeft("Suggestion0"));
}

TEST_F(SuggestionsUITest, ASpokenWishFillsTheCustomCardAndTheNextTurnEmptiesAll) {
    Open();
    // Kept to prove later that the next turn brought a new text and not the old card.
    const std::string first = TextOf("Suggestion0/Text");
    Tap("Suggestion0/Next");
    Tap("Carousel/Custom");
    EXPECT_TRUE(Sees("Suggestion5/Invitation"));
    // The button goes both ways: a second tap leaves the custom card for the card it was opened
    // from, here 1.
    Tap("Carousel/Custom");
    EXPECT_EQ(ShownCards(), std::vector{1});

    Tap("Carousel/Custom");
    // Spoken on the custom card, this is a wish and not an answer, so the character's latest
    // response stays the opening one.
    Say(ANSWERS[0]);
    WaitToSee("Suggestion5/Next");
    EXPECT_EQ(Sent<GetCustomSuggestionDto>(CUSTOM).at(0).Index, 5);
    EXPECT_EQ(Conversation().GetLatestCharacterResponse()->MessageUuid, "open-message");
    // Card 5 is filled now, so the button leads on to an empty one at 6.
    Tap("Carousel/Custom");
    EXPECT_EQ(ShownCards(), std::vector{6});
    Tap("Carousel/Custom");

    // With the custom card left, the same words count as an answer and start the next turn.
    Say(ANSWERS[0]);
    RunFor(1);
    WaitToSee("Suggestion0/Read");
    EXPECT_NE(TextOf("Suggestion0/Text"), first);
    EXPECT_TRUE(Carousel().IsEmptyCustomSuggestionAtIndex(5));
    EXPECT_FALSE(Carousel().IsEmptyCustomSuggestionAtIndex(6));

    // The card to go back to was the fifth, which is the empty one by now.
    Conversation().OnSpeakInConversationLoadingChanged.Raise(true);
    Carousel().ShowSuggestions(true);
    Tap("Carousel/Custom");
    EXPECT_EQ(ShownCards(), std::vector{0});
}

TEST_F(SuggestionsUITest, WhileTheTalkButtonIsHeldTheLockHintCoversNoPartOfTheCarouselNorTheTalkButton) {
    Open();
    hand.MoveTo(hand.Reach("Talk"));
    hand.Press();
    RunFor(0.4);
    hand.GlideTo(Conversation().Self()->FindDeep("LockArea")->Position());
    RunFor(0.5);
    const Rect hint = ScreenTarget("Lock").Find().at(0).area;
    for (const ScreenTarget::Match& match : ScreenTarget::All()) {
        // Keeps the carousel's own buttons; other things on the screen are skipped here, and the
        // two that matter are checked below.
        if (!match.object->Find<ButtonUI>() || !match.object->FindInParents<SuggestionsUI>()) continue;
        EXPECT_FALSE(hint.Overlaps(match.area)) << match.object->Path();
    }
    // Nor the card, whose words the learner may be reading out, nor the talk button under the finger.
    EXPECT_FALSE(hint.Overlaps(ScreenTarget("Suggestion0/Panel").Find().at(0).area));
    EXPECT_FALSE(hint.Overlaps(ScreenTarget("Talk/Disc").Find().at(0).area));
    EXPECT_FALSE(Sees("Carousel/Custom"));

    // Ends the hold over the bin, so that no answer is sent and the same turn goes on.
    hand.GlideTo(Conversation().Self()->FindDeep("CancelArea")->Position());
    RunFrames(3);
    hand.Release();
    RunFor(1);
    EXPECT_TRUE(Sees("Carousel/Custom")) << "it is back once the recording is thrown away";
    Tap("Carousel/Custom");
    EXPECT_EQ(ShownCards(), std::vector{5});
}

TEST_F(SuggestionsUITest, AFailedCardOffersARetryUntilItLoadsAndARefusalClosesTheCarousel) {
    Refuse(SUGGEST);
    Open();
    TakePicture("suggestion-failed");
    Tap("Suggestion0/TryAgain");
    // One request came from opening and one from the retry. Both were refused, so the retry is
    // offered again.
    EXPECT_EQ(Sent<SuggestForConversationV2Dto>(SUGGEST).size(), 2);
    EXPECT_TRUE(Sees("Suggestion0/TryAgain"));

    tap->Restore(SUGGEST);
    // Leaving the failed card and coming back loads it again, without a tap on its retry.
    Tap("Suggestion0/Next");
    Tap("Suggestion1/Previous");
    EXPECT_TRUE(Sees("Suggestion0/Text"));
    EXPECT_FALSE(Sees("Suggestion0/TryAgain"));

    Tap("Suggestion0/Next");
    // Card 1 is already loaded, so the refusal meets the request for card 2. With 451 the whole
    // carousel closes, where the plain refusal above left the card open with a retry.
    Refuse(SUGGEST, 451);
    Tap("Suggestion1/Next");
    EXPECT_TRUE(ShownCards().empty());
}

TEST_F(SuggestionsUITest, ACardTakesOnlyTheReplyToItsLatestRequest) {
    Open();
    SuggestionSingleUI& card = *Seen("Suggestion0")->Find<SuggestionSingleUI>();
    int loaded = 0;
    // Attached after Open, so the card's first loading is not counted.
    Listen(card.OnSuggestionTextLoaded, [&] { ++loaded; });
    tap->Delay(SUGGEST, 2);
    card.Reset();
    card.Load();
    RunFor(0.8);
    card.Reset();
    card.Load();
    RunFor(0.6);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Sees("Suggestion0/Text"));
    RunFor(1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(SuggestionsUITest, ASuggestionIsReadWithoutItsBlanksUntilTheLearnerPagesOn) {
    // Set before Open, because opening already asks for the first card.
    EditReply<SuggestForConversationResponseV2Dto>(
        SUGGEST, [](auto& reply) { reply.Suggestion.Text = "Queremos ___ con chocolate y azúcar, por favor."; });
    Open();
    AssistantVoiceController& voice = *Conversation().AssistantVoiceController;
    std::string spoken;
    Listen(voice.OnAssistantVoiceSpeakText, [&](const std::string& text) { spoken = text; });
    // Tapped without the 0.8 s that Tap adds, in which the first word could already have passed.
    hand.Tap("Suggestion0/Read");
    WaitUntil([] { return LitText(*Seen("Suggestion0/Text")->Find<TextField>()) == "Queremos"; });
    // The blank is dropped but the spaces on both sides of it stay, hence two in a row.
    EXPECT_EQ(spoken, "Queremos  con chocolate y azúcar, por favor.");
    // The voice's positions have to be carried over to the text shown: "chocolate" begins at 14 in
    // the spoken words and at 17 on the card, where the three blanks still stand.
    WaitUntil([] { return LitText(*Seen("Suggestion0/Text")->Find<TextField>()) == "chocolate"; });

    Tap("Suggestion0/Next");
    EXPECT_FALSE(voice.IsSpeaking());
    Tap("Suggestion1/Previous");
    EXPECT_EQ(LitText(*Seen("Suggestion0/Text")->Find<TextField>()), "");
}

TEST_F(SuggestionsUITest, OnRequestThePanelWaitsOutARecordingAndOpensTheCarousel) {
    Continue({.SuggestionTiming = SuggestionTimingOption::Off});
    WaitToSee("ShowIdeas");
    TakePicture("suggestions-on-request");
    EXPECT_TRUE(tap->Calls(SUGGEST).empty());

    SpeechDetectionControllerV2& learner = *Conversation().SpeechDetectionController;
    learner.OnSpeechDetectionStarted.Raise();
    learner.OnSpeechNoResult.Raise({});
    learner.OnSpeechDetectionStopped.Raise();
    // The waiting starts anew when the recording stops: the panel is still away at 3.8 s and there
    // by 4.4 s.
    RunFor(3.8);
    EXPECT_FALSE(Sees("ShowIdeas"));
    RunFor(0.6);
    // Mostly sideways, with a slight rise, this must not count as the upward swipe that opens the
    // carousel.
    Swipe("Request", {-0.3f, 0.03f});
    EXPECT_TRUE(ShownCards().empty());
    Swipe("Request", {0, 0.3f});
    EXPECT_EQ(ShownCards(), std::vector{0});
    // With the carousel already open, a cancelled recording must not bring the request panel back.
    learner.OnSpeechCancelled.Raise({});
    RunFor(0.5);
    EXPECT_FALSE(Sees("ShowIdeas"));

    Conversation().OnRetryResponse.Raise({});
    WaitToSee("ShowCustom");
    Tap("ShowCustom");
    EXPECT_EQ(ShownCards(), std::vector{5});
    // With this flag set, the retry opens the first suggestion by itself instead of offering the
    // panel again.
    Conversation().OnRetryResponse.Raise({.GotCoachInputFeedbackOnLastMessage = true});
    RunFor(1);
    EXPECT_EQ(ShownCards(), std::vector{0});
}

}  // namespace
}  // namespace Velquor
