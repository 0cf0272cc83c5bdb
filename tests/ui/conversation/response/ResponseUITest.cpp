/*
 * Checks the panel that shows the character's line: when it and its buttons appear, how the
 * highlight follows the voice, and how reading aloud, translating and long texts behave. The tests
 * first call Continue, which opens a session with chosen options and sometimes a chosen line, and
 * then tap the buttons or raise the events of the conversation, the character and the voice
 * themselves. Raising them by hand fixes lengths and word times that a played voice would leave
 * open. The results are read mostly from the screen, and LitText tells which letters are enlarged.
 */
#include "ui/conversation/response/ResponseUI.h"

#include "conversation/ConversationManager.h"
#include "engine/ui/UiSpace.h"
#include "records/vocabulary/Translation.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/Picture.h"
#include "support/app/Journal.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/response/ReadTextButtonUI.h"
#include "ui/conversation/response/RepliesTest.h"
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"

namespace Velquor {
namespace {

constexpr const char* TRANSLATE = "/translation/translateConversationMessage";
// Names just the translation option; the others keep the defaults of the type.
const ConversationContextGameInfoDto ON_REQUEST{.TranslationBehavior = TranslationBehaviorOption::OnRequest};

class ResponseUITest : public RepliesTest {
protected:
    // Dereferences what it finds, so a conversation has to be open before this or the two below
    // are used.
    static ResponseUI& Panel() { return *Conversation().FindInChildren<ResponseUI>(); }
    static CharacterController& Character() { return *Conversation().CharacterController; }
    static SpeechSynthesisController& Voice() { return *Character().GetSpeechSynthesisController(); }
};

struct Timing {
    ResponseTimingOption option;
    /// From the start of a line of 3 s.
    double panelAfter;
    // Counted from the same start, so 4 means one second after the line has ended.
    double buttonsAfter;
};

class ResponseTimingTest : public ResponseUITest, public testing::WithParamInterface<Timing> {};

TEST_P(ResponseTimingTest, ThePanelAndItsButtonsComeAfterTheChosenDelay) {
    Continue({.ResponseTiming = GetParam().option});
    WaitForTurn();
    // Plays the loading of a turn before the clock is read and the listeners are attached, so the
    // changes it causes are not timed.
    Conversation().OnSpeakInConversationLoadingChanged.Raise(true);
    Conversation().OnSpeakInConversationLoadingChanged.Raise(false);

    const double start = Clock::RealTime();
    // -1 marks an event that never came and lies outside the tolerance of all three options, also
    // of the panel expected at 0.
    double panelAfter = -1;
    double buttonsAfter = -1;
    Listen(Panel().OnResponseUIVisibilityChanged, [&] { panelAfter = Clock::RealTime() - start; });
    Listen(Panel().OnTranslateButtonVisibilityChanged, [&] { buttonsAfter = Clock::RealTime() - start; });
    const CharacterController::CharacterSpeechInfo line{"Hola", false, SpeechPlaybackInfo{.LengthInSeconds = 3}};
    Character().OnCharacterStartSpeaking.Raise(line);
    RunFor(3);
    Character().OnCharacterFinishSpeaking.Raise(line);
    // Together with the 3 s above this covers 7 s, past the latest time expected, which is 6 s.
    RunFor(4);
    EXPECT_NEAR(panelAfter, GetParam().panelAfter, 0.06);
    EXPECT_NEAR(buttonsAfter, GetParam().buttonsAfter, 0.06);
}

// Immediate shows the panel with the voice, ShortDelay when the 3 s line ends and LongDelay 2 s
// later. The buttons come 1 s after the end of the line, or 1 s after the panel if that is later:
// 5 + 1 = 6.
INSTANTIATE_TEST_SUITE_P(Options, ResponseTimingTest,
                         testing::Values(Timing{ResponseTimingOption::Immediate, 0, 4},
                                         Timing{ResponseTimingOption::ShortDelay, 3, 4},
                                         Timing{ResponseTimingOption::LongDelay, 5, 6}),
                         [](const auto& info) { return EnumName(info.param.option); });

TEST_F(ResponseUITest, AfterAFailedTurnTheLineComesBackOnceFocusModeCloses) {
    Continue(ON_REQUEST);
    WaitToSee("Reply/Read");
    Conversation().OnSpeakInConversationLoadingChanged.Raise(true);
    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(true);
    // The failure arrives while focus mode is open, so by itself it must not bring the line back,
    // not even after 2 s.
    Conversation().OnSpeakInConversationLoadingFailed.Raise();
    RunFor(2);
    EXPECT_FALSE(Sees("Reply/Text"));

    RecognizedSpeechUI::OnFocusRecognizedSpeechChanged.Raise(false);
    RunFor(0.3);
    EXPECT_EQ(TextOf("Reply/Text"), "¡Buenos días! ¿Qué quieres tomar?");
}

TEST_F(ResponseUITest, TheHighlightFollowsTheVoiceAlsoAfterAnEmoji) {
    // The emoji takes two UTF-16 units, so "amigos" begins at index 10 and not at 9. A highlight
    // that counted it as one would be off by a letter from there on.
    Continue(ON_REQUEST, "Buenos 😀 amigos, queremos chocolate");
    WaitUntil([] { return Sees("Reply/Text"); });
    TextField& field = *Seen("Reply/Text")->Find<TextField>();
    std::vector<std::string> lit;
    WaitUntil([&] {
        const std::string word = LitText(field);
        // Keeps changes only: the gaps between words are skipped, and a word that stays lit over
        // many polls is noted once. The check for an empty list has to come before back is called.
        if (!word.empty() && (lit.empty() || lit.back() != word)) lit.push_back(word);
        return !Character().IsSpeaking();
    });
    // Whether the emoji itself lights up is left open; nothing is erased if it did not.
    std::erase(lit, "😀");
    EXPECT_EQ(lit, (std::vector<std::string>{"Buenos", "amigos", "queremos", "chocolate"}));
    RunFor(0.3);
    EXPECT_EQ(LitText(field), "");
}

TEST_F(ResponseUITest, ABackendVoicesWordGoesOutAfterThriceItsLengthAndACloudVoicesWaitsForTheEnd) {
    struct Case {
        VoiceProvider provider;
        int durationMs;
        // Seconds after the word begins at which it must still be lit; 0 leaves the check out.
        double stillLitAt;
        // Seconds after the word begins by which it must be dark; a negative value leaves the
        // check out.
        double outBy;
    };
    Continue(ON_REQUEST, "Buenos días, amigos");
    // The session's own voice has to be done, or its words would move the highlight between the
    // raised ones.
    WaitUntil([] { return Sees("Reply/Text") && !Character().IsSpeaking(); });
    RunFor(0.5);
    const Ref<TextField> field = Seen("Reply/Text")->Find<TextField>();
    // Thrice 120 ms is 0.36 s, so the word is lit at 0.3 s and dark by 0.55 s. Thrice 10 ms is
    // 0.03 s, too short to look at, so just the end is checked. The Azure word is still lit after
    // 2 s, long past 0.36 s.
    for (const Case& test : {Case{VoiceProvider::ElevenLabs, 120, 0.3, 0.55},
                             Case{VoiceProvider::ElevenLabs, 10, 0, 0.25}, Case{VoiceProvider::Azure, 120, 2, -1}}) {
        Voice().OnSpeechPlaybackStarted.Raise({test.provider, field->Text(), 3, field});
        // "días" begins at index 7 of "Buenos días, amigos".
        Voice().OnSpeechSpeakWord.Raise({"días", 7, test.durationMs});
        const double start = Clock::RealTime();
        if (test.stillLitAt > 0) {
            RunFor(test.stillLitAt);
            EXPECT_EQ(LitText(*field), "días") << EnumName(test.provider) << " " << test.durationMs;
        }
        if (test.outBy > 0) {
            // Counts from the start of the word and not from the last check: after 0.3 s, about
            // 0.25 s are left of 0.55 s.
            RunFor(test.outBy - (Clock::RealTime() - start));
            EXPECT_EQ(LitText(*field), "") << EnumName(test.provider) << " " << test.durationMs;
        }
        // Puts out the word that waits for the end, and leaves the next case a dark text to begin
        // with.
        Voice().OnSpeechPlaybackFinished.Raise({});
        RunFor(0.3);
        EXPECT_EQ(LitText(*field), "");
    }
}

TEST_F(ResponseUITest, AReadingThatInterruptsAnotherKeepsItsButtonLitAndTheNextIsSlower) {
    Continue(ON_REQUEST);
    WaitToSee("Reply/Read");
    std::vector<float> lengths;
    Listen(Voice().OnSpeechPlaybackStarted, [&](const auto& info) { lengths.push_back(info.LengthInSeconds); });
    // This reading does not come from the button. The tap below interrupts it, and its ending must
    // not switch off the button that has just been lit.
    Character().SpeakText(Conversation().GetLatestCharacterResponse()->TextWithTokenInfo, true);
    WaitUntil([&] { return lengths.size() == 1; });

    hand.Tap("Reply/Read");
    WaitUntil([&] { return lengths.size() == 2; });
    RunFor(0.5);
    EXPECT_TRUE(Sees("Reply/Stop"));
    // The same button stops the reading, so this tap starts no playback and lengths stays at two.
    hand.Tap("Reply/Read");
    RunFor(0.6);
    EXPECT_FALSE(Sees("Reply/Stop"));
    EXPECT_FALSE(Character().IsSpeaking());

    hand.Tap("Reply/Read");
    WaitUntil([&] { return lengths.size() == 3; });
    // The text is the same, so a longer playback means a slower voice. Entry 0 is left out because
    // it was not started by the button.
    EXPECT_GT(lengths[2], lengths[1]);
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Response Read Aloud"), 2);
}

TEST_F(ResponseUITest, ATranslationIsFetchedOnceAndGivesWayToReadingAloud) {
    Continue(ON_REQUEST);
    WaitToSee("Reply/Translate");
    // Each tap swaps the line and its translation, and just one of them is on show at a time. The
    // third tap brings back the translation without a second request.
    for (const bool translated : {true, false, true}) {
        hand.Tap("Reply/Translate");
        RunFor(0.7);
        EXPECT_EQ(Sees(ScreenTarget::Text("Good morning")), translated);
        EXPECT_NE(Sees("Reply/Text"), translated);
    }
    const auto sent = Sent<TranslateConversationMessageDto>(TRANSLATE);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].MessageUuid, "open-message");

    hand.Tap("Reply/Read");
    RunFor(0.7);
    EXPECT_TRUE(Sees("Reply/Text"));
    EXPECT_FALSE(Sees("Reply/Translation"));
}

TEST_F(ResponseUITest, AFailedTranslationCanBeTriedAgainAndALateOneIsNotShownForAnotherLine) {
    Continue(ON_REQUEST);
    WaitToSee("Reply/Translate");
    Refuse(TRANSLATE);
    hand.Tap("Reply/Translate");
    RunFor(0.7);
    EXPECT_TRUE(Sees("Reply/Text"));

    // Holds the reply back for long enough that the spinner can be seen and another line can
    // arrive first.
    tap->Delay(TRANSLATE, 1);
    hand.Tap("Reply/Translate");
    EXPECT_TRUE(Sees("Reply/Translate/Spinner"));
    Character().OnCharacterSpeakText.Raise("Adiós");
    // Outlasts the delay, so the late translation has come in by the time the text is checked.
    RunFor(3);
    EXPECT_EQ(TextOf("Reply/Text"), "Adiós");
    EXPECT_FALSE(Sees("Reply/Translate/Spinner"));
}

TEST_F(ResponseUITest, TheReadAndTranslateButtonsHearOnlyTheActiveConversation) {
    Continue(ON_REQUEST);
    WaitToSee("Reply/Translate");
    // Kept here because the manager's own reference is emptied below, while the events are still
    // raised on this conversation.
    const Ref<ConversationController> conversation = Game().ConversationManager->ActiveConversation;
    const auto translate = Seen("Reply/Translate")->Find<TranslateTextConversationButtonUI>();
    const auto read = Seen("Reply/Read")->Find<ReadTextButtonUI>();
    const auto activate = [&](Ref<ConversationController> active) {
        Game().ConversationManager->SetActiveConversation(active);
    };
    const auto turnEnds = [&] {
        conversation->OnSpeakInConversationLoadingChanged.Raise(false);
        RunFrames(2);
    };

    hand.Tap("Reply/Translate");
    RunFor(0.7);
    // The same event is raised twice: with no active conversation the translation has to stay, and
    // with the conversation active again it has to go.
    activate({});
    turnEnds();
    EXPECT_TRUE(translate->IsActive());
    activate(conversation);
    turnEnds();
    EXPECT_FALSE(translate->IsActive());

    hand.Tap("Reply/Read");
    WaitUntil([&] { return read->IsPlaying(); });
    activate({});
    turnEnds();
    EXPECT_TRUE(read->IsPlaying());
    activate(conversation);
    turnEnds();
    WaitUntil([&] { return !read->IsPlaying(); });
}

TEST_F(ResponseUITest, TheCardHoldsAnyLineAndStaysBelowTheFace) {
    const std::string spanish = "Esta mañana tenemos café con leche, zumo de naranja y pan con tomate, todo fresco. ";
    const std::string arabic = "لدينا هذا الصباح قهوة بالحليب وعصير برتقال وخبز طازج مع الجبن، وكل شيء لذيذ جدًا. ";
    // Four copies cut to 300 UTF-16 units: the Spanish sentence has 83, so 332 are cut to 300. A
    // sentence needs at least 75 to fill the length.
    const auto lengthened = [](const std::string& text) { return Utf16::Substring(text + text + text + text, 0, 300); };
    Continue(ON_REQUEST);
    WaitToSee("Reply/Read");
    for (const auto& [name, line] : {std::pair<std::string, std::string>{"reply-word", "Sí"},
                                     {"reply-long", lengthened(spanish)},
                                     {"reply-long-arabic", lengthened(arabic)}}) {
        Character().OnCharacterSpeakText.Raise(line);
        RunFrames(2);
        TakePicture(name);
        const Ref<Object> text = Seen("Reply/Text");
        EXPECT_LE(text->Find<TextField>()->TextBounds().size.y, text->Height() + 1) << name;
        // Screen y grows upwards, so Max is the card's top edge. On a screen 1000 high it has to
        // stay under 600.
        EXPECT_LT(UiSpace::ScreenRect(*Seen("Reply/Card")).Max().y, UiSpace::Screen().size.y * 0.6f) << name;
    }
}

TEST_F(ResponseUITest, ALongTranslationShrinksIntoTheCard) {
    const std::string english =
        "This morning we have coffee with milk, orange juice and bread with tomato, all fresh. ";
    const std::string translation = Utf16::Substring(english + english + english + english, 0, 300);
    // Has to be in place before the tap below, which fetches the translation.
    EditReply<TranslateTextResponseDto>(TRANSLATE, [translation](auto& reply) { reply.Translation = translation; });
    Continue(ON_REQUEST, "Esta mañana tenemos café con leche, zumo de naranja y pan con tomate, todo fresco.");
    WaitToSee("Reply/Translate");
    hand.Tap("Reply/Translate");
    RunFor(0.7);
    const Ref<Object> shown = Seen("Reply/Translation");
    EXPECT_LE(shown->Find<TextField>()->TextBounds().size.y, shown->Height() + 1);
    // The top of the translation may reach the top of the card but not rise above it.
    EXPECT_LE(UiSpace::ScreenRect(*shown).Max().y, UiSpace::ScreenRect(*Seen("Reply/Card")).Max().y);
}

}  // namespace
}  // namespace Velquor
