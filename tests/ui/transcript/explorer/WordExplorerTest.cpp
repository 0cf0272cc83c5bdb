/*
 * Checks how a learner explores the words of a line: a tap opens a card for one word, a hold and
 * drag opens one for a phrase, and reading, translation and saving start from the card. Two plain
 * tests cover the arithmetic of token ranges and of the card's position. The others share a
 * fixture whose Enter must run first: it prepares the server's replies, starts the conversation,
 * waits for the character's turn to end and only then begins to record readings. PointOn turns a
 * word into the screen point that taps and drags go to.
 */
#include "engine/device/Device.h"
#include "engine/flow/Clock.h"
#include "engine/ui/UiSpace.h"
#include "records/vocabulary/WordExplorer.h"
#include "speech/synthesis/AssistantVoiceController.h"
#include "support/Picture.h"
#include "ui/conversation/response/RepliesTest.h"
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"
#include "ui/transcript/explorer/ExplorerPlacement.h"
#include "ui/transcript/explorer/TextInteractionManager.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {
namespace {

constexpr const char* EXPLORE_WORD = "/wordExplorer/exploreWord";
constexpr const char* EXPLORE_PHRASE = "/wordExplorer/explorePhrase";
constexpr const char* TRANSLATE_WORD = "/wordExplorer/translateWord";
constexpr const char* BOOKMARK_WORD = "/bookmark/bookmarkWord";

/// The pieces are looked up in order. Those of marks alone are punctuation.
TextWithTokenInfoGameDto Tokenized(std::string text, const std::vector<std::string>& pieces) {
    TextWithTokenInfoGameDto info{.Text = text};
    int end = 0;
    for (const std::string& piece : pieces) {
        // Each search starts where the last piece ended, so the second "con" of a line is not
        // matched to the first; the pieces must therefore come in the order of the text. Positions
        // count UTF-16 units and end is exclusive: in "¿good" the mark has 0 to 1 and the word 1
        // to 5.
        const int start = Utf16::IndexOf(text, piece, end);
        end = start + Utf16::Length(piece);
        info.Tokens.push_back({piece, start, end, std::string_view(",.!¿?-").find(piece) != std::string_view::npos});
    }
    return info;
}

/// The words of a line and the marks around them, in order.
std::vector<std::string> PiecesOf(const std::string& line) {
    std::vector<std::string> pieces;
    std::string word;
    for (const char32_t letter : Utf16::ToCodePoints(line)) {
        const std::string piece = Utf16::FromCodePoint(letter);
        // Letters gather in word until a space or a mark ends it. Going by code points keeps "é"
        // and "¿" whole, though each takes two bytes: "¿Qué te apetece?" gives "¿", "Qué", "te",
        // "apetece" and "?".
        if (letter != U' ' && std::string_view(",.!¿?;").find(piece) == std::string_view::npos) {
            word += piece;
            continue;
        }
        if (!word.empty()) pieces.push_back(std::exchange(word, ""));
        if (letter != U' ') pieces.push_back(piece);
    }
    if (!word.empty()) pieces.push_back(word);
    return pieces;
}

TEST(TokenizedTextTest, FindsWordsAndPhrases) {
    const auto info = Tokenized("¿good morning, my-friend?", {"¿", "good", "morning", ",", "my", "-", "friend", "?"});
    const TokenizedText text(info.Text, info.Tokens);

    // A mark counts for the word it touches: 0 is "¿" and gives "good", 13 is the comma and gives
    // "morning". The hyphen at 17 touches two words and gives the one before it. The space at 5
    // and the -1 give none.
    const std::pair<int, const char*> taps[] = {{0, "good"}, {4, "good"},    {5, ""}, {13, "morning"},
                                                {17, "my"},  {24, "friend"}, {-1, ""}};
    for (const auto& [index, word] : taps)
        EXPECT_EQ(text.PhraseOf(text.NearestWord(index).value_or(CharacterRange{})), word) << index;

    // Marks are taken in at the end the finger reaches and not at the one it started from: 1 to 8
    // includes the comma after "morning", while 6 to 2 includes "¿" but not that comma. A space,
    // as at 5 or 14, adds nothing, and -1 reaches back to the start of the text.
    const std::tuple<int, int, const char*> drags[] = {
        {1, 8, "good morning,"}, {18, 8, "morning, my-friend"}, {6, 2, "¿good morning"}, {1, 5, "good"},
        {15, 14, "my"},          {6, -1, "¿good morning"},
    };
    for (const auto& [anchor, current, phrase] : drags)
        EXPECT_EQ(text.PhraseOf(text.DraggedRange(anchor, current)), phrase) << anchor << " to " << current;

    // These tokens belong to a longer text. "morning" spans 6 to 13 but the text ends at 9, so the
    // word is not contained, and a drag over it is cut to what is there.
    const TokenizedText shorter("¿good mor", info.Tokens);
    EXPECT_FALSE(shorter.Contains(*shorter.NearestWord(7)));
    EXPECT_EQ(shorter.PhraseOf(shorter.DraggedRange(1, 7)), "good mor");
}

TEST(ExplorerPlacementTest, PrefersAboveAndKeepsClearOfTheSides) {
    ExplorerPlacement placement{.areaSize = {720, 1280}, .selection = {{280, -300}, {60, 40}}};
    EXPECT_TRUE(placement.PlacesAbove(310));
    // The card is centred on the selection, at 310, unless that brings it within 20 of a side.
    // With the origin in the middle, the right edge is at 360: 360 - 20 - 95 = 245 for a width of
    // 190 and 360 - 20 - 210 = 130 for 420. The y is the top of the selection, -260, plus a gap of
    // 10.
    EXPECT_EQ(placement.Position(true, 190), Vec2(245, -250));
    EXPECT_EQ(placement.Position(true, 420), Vec2(130, -250));

    placement.selection = {{-30, 400}, {60, 40}};
    // Above would need 440 + 10 + 310 = 760 while the area ends at 640, so the card hangs from 400
    // - 10 = 390.
    EXPECT_FALSE(placement.PlacesAbove(310));
    EXPECT_EQ(placement.Position(false, 420), Vec2(0, 390));
}

class WordExplorerTest : public RepliesTest {
protected:
    void Enter(TextWithTokenInfoGameDto line = Tokenized("¿Quieres café con leche?",
                                                         {"¿", "Quieres", "café", "con", "leche", "?"})) {
        EditReply<ContinueConversationResponseDto>("/conversation/continue", [line](auto& reply) {
            reply.FirstMessage = line.Text;
            reply.FirstMessageWithTokenInfo = line;
            reply.Context->SuggestionTiming = SuggestionTimingOption::Off;
            reply.Context->TranslationBehavior = TranslationBehaviorOption::OnRequest;
        });
        EditReply<ExploreWordResponseDto>(EXPLORE_WORD,
                                          [this](auto& reply) { reply.ShouldAutoTranslate = autoTranslate; });
        EditReply<ExplorePhraseResponseDto>(EXPLORE_PHRASE,
                                            [this](auto& reply) { reply.ShouldAutoTranslate = autoTranslate; });
        ContinueSession();
        // A long line takes the character a while to say.
        WaitForTurn(60);
        RunFor(1);
        Listen(Voice().OnSpeechPlaybackStarted, [this](const SpeechPlaybackInfo& info) { readings.push_back(info); });
    }

    static SpeechSynthesisController& Voice() { return *Conversation().AssistantVoiceController->SpeechController(); }
    static TextInteractionManager& Line() { return *Seen("Reply/Text")->Find<TextInteractionManager>(); }
    static Vec2 PointOn(const std::string& word) {
        TextField& field = *Line().GetTextField();
        // Aims one letter into the first occurrence, so the word needs two letters, and one that
        // comes twice is found at its first place.
        const CharacterInfo letter = field.Info().Characters().at(Utf16::IndexOf(field.Text(), word) + 1);
        return UiSpace::LocalToScreen(*field.Self(), (letter.BottomLeft() + letter.TopRight()) / 2.f);
    }
    // One box is drawn for each line of text that the selection covers, so a phrase over a line
    // break has two.
    static size_t BoxCount() { return ScreenTarget("Reply/SelectionBox(Copy)").Find().size(); }

    void Explore(const std::string& word) {
        hand.TapAt(PointOn(word));
        RunFor(1);
    }

    void HoldAndDrag(const std::string& from, const std::string& to) {
        hand.MoveTo(PointOn(from));
        hand.Press();
        // The hold has to come before the first movement; moving at once is a swipe and selects
        // nothing.
        RunFor(0.3);
        hand.GlideTo(PointOn(to));
        hand.Release();
        RunFor(1);
    }

    std::atomic<bool> autoTranslate = false;
    std::vector<SpeechPlaybackInfo> readings;
};

TEST_F(WordExplorerTest, ExplainsTheTappedWordAfterAnEmojiInEitherDirection) {
    // Each piece strains the positions in its own way: the cook is one picture of five UTF-16
    // units, "<b>" looks like markup but is text, and the Arabic words run from right to left.
    // "café" starts at unit 12, although it is code point 9.
    Enter(Tokenized("👩‍🍳😀 <b> café 😀 صباح الخير",
                    {"👩‍🍳", "😀", "<b>", "café", "😀", "صباح", "الخير"}));
    for (const std::string word : {"café", "صباح", "الخير"}) {
        const Vec2 point = PointOn(word);
        hand.TapAt(point);
        RunFor(1);
        const ExploreWordDto sent = Sent<ExploreWordDto>(EXPLORE_WORD).back();
        EXPECT_EQ(sent.Word, word);
        // WordEndIndex is inclusive, unlike the end of a token, hence the + 1: "café" is sent as
        // 12 to 15.
        EXPECT_EQ(Utf16::Substring(sent.Context, sent.WordStartIndex, sent.WordEndIndex - sent.WordStartIndex + 1),
                  word);
        EXPECT_EQ(sent.ConversationUuid, Conversation().GetCurrentConversationUuid());
        ASSERT_EQ(ScreenTarget("WordPanel").Find().size(), 1);
        EXPECT_EQ(TextOf("WordPanel/Word"), word);
        ASSERT_EQ(BoxCount(), 1);
        EXPECT_TRUE(ScreenTarget("Reply/SelectionBox(Copy)").Find()[0].area.Contains(point));
    }
    TakePicture("explorer-emoji");
}

TEST_F(WordExplorerTest, ClosesOnTheSameWordOrElsewhereAndIgnoresASwipe) {
    Enter();
    const Vec2 word = PointOn("café");
    hand.DragFrom(word, {90, 0});
    RunFor(1);
    EXPECT_FALSE(Line().HasSelection());

    for (const Vec2& closingPoint : {word, Vec2(20, 800)}) {
        hand.TapAt(word);
        RunFor(1);
        hand.Tap("WordPanel/Definition");
        ASSERT_TRUE(Line().HasSelection());
        hand.TapAt(closingPoint);
        RunFor(0.5);
        EXPECT_FALSE(Line().HasSelection() || Sees("WordPanel") || Voice().IsSpeaking());
        EXPECT_EQ(BoxCount(), 0);
    }
}

TEST_F(WordExplorerTest, ADoubleClickLeavesTheCardOpen) {
    Enter();
    // A second tap on a word closes its card, so the second half of a double click has to be told
    // apart from it; the later single tap does close the card.
    hand.DoubleTapAt(PointOn("café"));
    RunFor(1);
    EXPECT_TRUE(Line().HasSelection() && Sees("WordPanel"));
    EXPECT_EQ(BoxCount(), 1);
    EXPECT_EQ(Sent<ExploreWordDto>(EXPLORE_WORD).size(), 1);

    hand.TapAt(PointOn("café"));
    RunFor(0.5);
    EXPECT_FALSE(Line().HasSelection() || Sees("WordPanel"));
}

// The line turns into its translation by itself, as the learner's setting has it, or is written anew.
TEST_F(WordExplorerTest, TheCardAndItsHighlightGoWhenTheLineChangesUnderThem) {
    Enter();
    TextInteractionManager& line = Line();
    const auto translate = Seen("Reply/Card")->FindInChildren<TranslateTextConversationButtonUI>(Inactive::Include);
    const std::function<void()> changes[] = {
        [&] { translate->EnableTranslation(); },
        [&] {
            const auto next = Tokenized("¿Quieres té con leche?", {"¿", "Quieres", "té", "con", "leche", "?"});
            line.GetTextField()->SetText(next.Text);
            line.Initialize(next);
        },
    };
    for (const auto& change : changes) {
        Explore("café");
        ASSERT_TRUE(Sees("WordPanel"));
        change();
        RunFor(1);
        EXPECT_FALSE(line.HasSelection() || Sees("WordPanel"));
        EXPECT_EQ(BoxCount(), 0);
        // The next round looks for "café" again, so the original line has to be back by then.
        translate->SetActive(false);
        RunFor(1);
    }
    // The new text's words are explored as well.
    Explore("té");
    EXPECT_EQ(TextOf("WordPanel/Word"), "té");
}

TEST_F(WordExplorerTest, APhraseOverTwoLinesIsTranslatedUntilItIsReadAndCanBeSaved) {
    autoTranslate = true;
    const std::string line = "Quiero un café grande con leche y pan con queso, por favor.";
    Enter(Tokenized(line, {"Quiero", "un", "café", "grande", "con", "leche", "y", "pan", "con", "queso", ",", "por",
                           "favor", "."}));
    HoldAndDrag("café", "queso");
    EXPECT_EQ(TextOf("PhrasePanel/Phrase"), "café grande con leche y pan con queso,");
    EXPECT_EQ(BoxCount(), 2);
    EXPECT_FLOAT_EQ(Seen("PhrasePanel")->Height(), 216);
    TakePicture("explorer-phrase");

    WaitToSee("PhraseTranslated");
    EXPECT_GE(Voice().GetCurrentPlaybackFraction(), 0.6f);
    WaitUntil([] { return !Voice().IsSpeaking(); });
    hand.Tap("PhraseButtons/Read");
    hand.Tap("PhraseButtons/Save");
    RunFor(0.5);
    EXPECT_FALSE(Sees("PhraseTranslated"));
    const BookmarkPhraseDto saved = Sent<BookmarkPhraseDto>("/bookmark/bookmarkPhrase").at(0);
    // Both indices are inclusive and count from 0: "café" starts at 10, and 47 is the comma that
    // the drag took in after "queso".
    EXPECT_EQ(std::tuple(saved.Context, saved.PhraseStartIndex, saved.PhraseEndIndex), std::tuple(line, 10, 47));
}

// As a person does it: a hold longer than needed, then the finger crosses each word on its way.
TEST_F(WordExplorerTest, AHoldCountsInRealTimeAlsoWhileTheGameStandsStill) {
    Enter();
    for (const float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE(timeScale);
        // With the scale at 0 game time does not pass, so a hold measured by it would never become
        // a long press.
        Clock::SetTimeScale(timeScale);
        hand.MoveTo(PointOn("Quieres"));
        hand.Press();
        RunFor(0.7);
        for (const char* word : {"café", "con", "leche"}) hand.GlideTo(PointOn(word));
        hand.Release();
        Clock::SetTimeScale(1);
        RunFor(1);
        EXPECT_EQ(TextOf("PhrasePanel/Phrase"), "Quieres café con leche?");
        hand.TapAt(Vec2(20, 800));
        RunFor(1);
    }
}

TEST_F(WordExplorerTest, ReadsByItselfThenSlowerAndFollowsOnlyItsOwnReading) {
    Enter();
    Explore("leche");
    WaitUntil([] { return !Voice().IsSpeaking(); });
    ASSERT_EQ(readings.size(), 1);

    // A reading that the card did not ask for becomes readings[1]. The tap on Read falls into it,
    // and the card must still show Stop for its own, readings[2].
    Conversation().AssistantVoiceController->SpeakText("Un café grande con leche, por favor.");
    RunFor(0.5);
    hand.Tap("WordButtons/Read");
    WaitUntil([&] { return readings.size() == 3; });
    RunFrames(2);
    EXPECT_TRUE(Sees("WordButtons/Read/Stop"));
    EXPECT_EQ(readings[2].Text, "leche");
    EXPECT_GT(readings[2].LengthInSeconds, readings[0].LengthInSeconds * 1.1f);
}

TEST_F(WordExplorerTest, AReadingThatIsStillLoadingWhenTheCardClosesIsNeverHeard) {
    Enter();
    // The word is explained, and then its reading comes late.
    std::atomic<bool> isHeld = false;
    std::string latePath;
    isOutsideWorkLate = [&] { return isHeld.load(); };
    tap->Fail(1, ServerTap::Fault::Delay,
              {.struck = [&](const std::string& path) { latePath = path; }, .held = [&](bool held) { isHeld = held; }},
              3);
    Explore("leche");
    // Makes sure that the delay struck the reading and not the explanation of the word, which has
    // to be there already.
    ASSERT_EQ(latePath, "/speech/synthesis");
    ASSERT_TRUE(Sees("WordButtons/Read/Spinner"));
    hand.TapAt(PointOn("leche"));
    RunFor(0.3);
    Explore("café");
    hand.Tap("WordButtons/Read");
    WaitUntil([&] { return !readings.empty(); });
    RunFor(4);
    ASSERT_EQ(readings.size(), 1);
    EXPECT_EQ(readings[0].Text, "café");
    EXPECT_FALSE(Voice().IsSpeaking());
}

TEST_F(WordExplorerTest, ASecondFingerOffTheWordsEndsTheLongPressOfTheFirst) {
    Enter();
    TextField& field = *Line().GetTextField();
    const CharacterInfo space = field.Info().Characters().at(Utf16::IndexOf(field.Text(), " con"));
    const PointerEvent second{
        .pointerId = 1,
        .position = UiSpace::LocalToScreen(*field.Self(), (space.BottomLeft() + space.TopRight()) / 2.f)};
    int changes = 0;
    // A start below 0 reports a cleared selection, so only real ones are counted.
    Listen(Line().OnSelectionChanged, [&](int start, int) { changes += start >= 0; });

    hand.MoveTo(PointOn("café"));
    hand.Press();
    // Handed straight to the line while hand keeps the first finger down. It lies on the space
    // before "con", off the words, and the 0.5 s that follow would otherwise be enough for a long
    // press.
    Line().PointerDown(second);
    RunFor(0.5);
    hand.Release();
    RunFor(1);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Line().HasSelection() || Sees("PhrasePanel") || Sees("WordPanel"));
}

TEST_F(WordExplorerTest, StaysSilentWhileTheCharacterSpeaks) {
    Enter();
    hand.Tap("Reply/Read");
    Explore("leche");
    EXPECT_TRUE(Sees("WordPanel"));
    // The character's line is not played through Voice(), so an entry here could only be a reading
    // of the word.
    EXPECT_TRUE(readings.empty());
}

TEST_F(WordExplorerTest, SavesAndArchivesAndTheBadgeCounts) {
    Enter();
    Explore("leche");
    for (const char* count : {"1", "0"}) {
        hand.Tap("WordButtons/Save");
        RunFor(0.3);
        EXPECT_EQ(TextOf("Bookmarks/Number"), count);
        EXPECT_EQ(Sees("WordButtons/Saved"), count[0] == '1');
    }
    Refuse(BOOKMARK_WORD);
    hand.Tap("WordButtons/Save");
    RunFor(0.3);
    EXPECT_TRUE(Sees("WordButtons/Save/Icon"));
}

TEST_F(WordExplorerTest, LateRepliesDoNotReachTheNextWord) {
    Enter();
    int added = 0;
    Listen(WordExplorerBookmarkButton::OnBookmarkAdded, [&] { ++added; });
    Explore("leche");
    const Ref<Object> popup = Seen("WordPanel");
    tap->Delay(BOOKMARK_WORD, 2);
    tap->Delay(TRANSLATE_WORD, 2);
    hand.Tap("WordButtons/Save");
    hand.Tap("WordButtons/Translate");

    hand.TapAt(PointOn("Quieres"));
    RunFor(0.2);
    Explore("café");
    // The same panel object serves the next word, so a late reply for "leche" would find it alive
    // and showing "café".
    ASSERT_EQ(Seen("WordPanel"), popup);
    RunFor(6);
    EXPECT_EQ(tap->Calls(BOOKMARK_WORD).size(), 3);
    EXPECT_EQ(TextOf("WordPanel/Word"), "café");
    EXPECT_FALSE(Sees("WordTranslated") || Sees("WordButtons/Saved"));
    EXPECT_EQ(added, 0);
}

TEST_F(WordExplorerTest, FailuresLeaveTheOriginalOrCloseThePopup) {
    autoTranslate = true;
    Enter();
    Refuse(TRANSLATE_WORD);
    Explore("leche");
    RunFor(2);
    EXPECT_EQ(tap->Calls(TRANSLATE_WORD).size(), 1);
    EXPECT_TRUE(Sees("WordPanel/Word") && Sees("WordButtons/Translate/Icon"));

    Refuse(EXPLORE_WORD);
    Explore("Quieres");
    // Without an explanation there is nothing to show, so the card goes altogether, whereas a
    // refused translation leaves it with the original.
    EXPECT_FALSE(Sees("Explorers/Card"));
}

TEST_F(WordExplorerTest, TheCardStaysOnScreenAndClearOfTheWordInALongLine) {
    const std::string line =
        "Claro que sí, tenemos café con leche, café solo, cortado y té verde. También hay tostadas con tomate, "
        "croissants de mantequilla y un bizcocho de limón que hice esta mañana. Si tienes prisa, te lo preparo para "
        "llevar; si no, siéntate junto a la ventana, que hoy hace sol y se está muy bien. ¿Qué te apetece?";
    Enter(Tokenized(line, PiecesOf(line)));
    const ScreenSize screen = Device::GetScreenSize();
    const Rect onScreen{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    for (const std::string word : {"Claro", "mantequilla", "apetece"}) {
        Explore(word);
        ASSERT_EQ(TextOf("WordPanel/Word"), word);
        const Rect card = ScreenTarget("Explorers/Card").Find().at(0).area;
        EXPECT_TRUE(onScreen.Contains(card.min) && onScreen.Contains(card.Max())) << word;
        EXPECT_FALSE(card.Overlaps(ScreenTarget("Reply/SelectionBox(Copy)").Find().at(0).area)) << word;
        TakePicture("explorer-long-" + word);
        hand.TapAt(PointOn(word));
        RunFor(0.5);
    }
}

TEST_F(WordExplorerTest, AfterTheWindowChangesShapeTheCardStandsWhereAFreshOpeningPutsIt) {
    Enter();
    const auto card = [] {
        const Rect rect = ScreenTarget("Explorers/Card").Find().at(0).area;
        return std::array{std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x),
                          std::lround(rect.size.y)};
    };
    // Away from the word, which a card in the wrong place may cover.
    const auto close = [&] {
        hand.TapAt({20, UiSpace::Screen().size.y * 0.75f});
        RunFor(0.5);
        ASSERT_FALSE(Sees("Explorers/Card"));
    };
    // A unit of the canvas is another number of pixels in each.
    constexpr ScreenSize SIZES[] = {{450, 1000}, {540, 960}, {1920, 1080}};
    Explore("leche");
    for (const ScreenSize size : SIZES) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        Device::SetScreenSize(size);
        RunFrames(2);
        const auto resized = card();
        // Each round closes the moved card and opens a new one at the same size as the reference.
        // That one stays open and is what the next round resizes.
        close();
        Explore("leche");
        EXPECT_EQ(resized, card());
    }

    // Also while the word is still being explained.
    close();
    hand.TapAt(PointOn("leche"));
    RunFor(0.1);
    // The loop ended at 1920x1080, so this is a real change of size, and it comes 0.1 s after the
    // tap.
    Device::SetScreenSize({450, 1000});
    RunFor(1);
    const auto resized = card();
    close();
    Explore("leche");
    EXPECT_EQ(resized, card());
}

TEST_F(WordExplorerTest, RoughTokensAreRefusedOnce) {
    Enter({.Method = TextTokenizationMethod::LimitedFallback, .Text = "Un café"});
    ExpectError("LimitedFallback");
    Explore("café");
    Explore("café");
    // Two taps, one error: the refusal is reported the first time only, and no selection is left.
    EXPECT_EQ(shownErrors.size(), 1);
    EXPECT_FALSE(Line().HasSelection());
}

}  // namespace

}  // namespace Velquor
