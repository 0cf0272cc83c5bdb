/*
 * Tests the panel that suggests words to save, on cards that are refilled after a save or a
 * dismissal. The tests tap the cards, let time run, and compare what is on screen with the
 * requests that the panel has sent. Replies are delayed, refused or emptied to reach the awkward
 * moments. The profile's form is started by the event for loaded profile data, the summary's form
 * by a direct call to Initialize.
 */
#include "ui/bookmarks/suggestions/BookmarkSuggestionsUI.h"

#include "cityhome/CityHomeTest.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/UiParticles.h"
#include "services/localization/LocalizationManager.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/Picture.h"
#include "support/app/IdleGameManager.h"
#include "ui/bookmarks/familiarity/BookmarksProgressUI.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionItemUI.h"

namespace Velquor {
namespace {

constexpr const char* DRAW = "/bookmark/drawSuggestions";
constexpr const char* SAVE = "/bookmark/bookmarkSuggestion";

class BookmarkSuggestionsUITest : public CityHomeTest {
protected:
    /// The profile's form of the panel, which its data start.
    void Open() {
        LoadSceneUncovered(*this, "BookmarkParts");
        RunFrames();
        LoadProfile();
    }

    // Also called again within a test to stand for a second load of the profile: full cards then
    // ask for nothing, while a panel whose draw failed tries again.
    void LoadProfile() {
        CityHomeState::OnLoadProfileDataComplete.Raise({});
        RunFor(1);
    }

    // Empties the list in the replies to later draws, until the route is restored. Cards that are
    // already filled keep their words.
    void RunOutOfWords() {
        EditReply<DrawBookmarkSuggestionsResponseDto>(DRAW, [](auto& reply) { reply.Suggestions->clear(); });
    }

    // Looks the cards up anew on each call, and throws if there is no card at that index.
    static BookmarkSuggestionItemUI& Card(int index) { return *Scenes::FindAll<BookmarkSuggestionItemUI>().at(index); }
    static Ref<Object> Part(int card, std::string_view name) { return Card(card).Self()->FindDeep(name); }
    // A word counts as lit once its first text effect enlarges it by more than a twentieth.
    static bool IsLit(int card) { return Part(card, "Word")->Find<TextField>()->EffectOf(0).scale > 1.05f; }
    std::vector<DrawBookmarkSuggestionsDto> Draws() const { return Sent<DrawBookmarkSuggestionsDto>(DRAW); }
};

TEST_F(BookmarkSuggestionsUITest, RefillsOneCardAtATimeWithoutRepeats) {
    Open();
    The<BookmarksProgressUI>().Initialize(BookmarkStatsInfo{25,
                                                            {{{FamiliarityTier::Seen, 14},
                                                              {FamiliarityTier::Familiar, 7},
                                                              {FamiliarityTier::Practiced, 3},
                                                              {FamiliarityTier::Mastered, 1}}}});
    // Both ids are noted before the taps, because the cards hold other words afterwards.
    const std::string saved = Card(0).GetSuggestion()->Uuid;
    const std::string dismissed = Card(1).GetSuggestion()->Uuid;
    hand.Tap(Part(0, "Save"));
    RunFor(0.3);
    TakePicture("suggested-words");
    EXPECT_TRUE(The<UiParticles>().IsPlaying());
    EXPECT_FALSE(Shows(Part(0, "Dismiss")));
    hand.Tap(Part(1, "Dismiss"));
    RunFor(0.7);
    EXPECT_TRUE(Shows(Part(0, "Loading")) && Shows(Part(1, "Loading")));
    // The opening made one draw. Two cards are now waiting, yet only one refill has been sent; the
    // second follows when the first is done.
    EXPECT_EQ(Draws().size(), 2);

    RunFor(3);
    LoadProfile();
    // Still three after another load of the profile: the opening and one refill for each card.
    ASSERT_EQ(Draws().size(), 3);
    EXPECT_EQ(Draws()[0].Count, 2);
    EXPECT_FALSE(Draws()[0].AlreadyDrawnSuggestions || Draws()[0].SessionUuid);
    // What the cards hold, then what was dismissed, then what was saved.
    EXPECT_EQ(*Draws()[2].AlreadyDrawnSuggestions,
              (std::vector<std::string>{Card(0).GetSuggestion()->Uuid, dismissed, saved}));
    EXPECT_TRUE(Shows(Part(0, "Dismiss")) && Shows(Part(1, "Word")));
}

TEST_F(BookmarkSuggestionsUITest, AnEmptiedCardStaysEmptyAndNewCardsReplaceTheHint) {
    Open();
    const std::string saved = Card(0).GetSuggestion()->Uuid;
    RunOutOfWords();
    tap->Delay(SAVE, 2);
    hand.Tap(Part(0, "Save"));
    RunFor(7);
    // No hint yet, because the other card still has a word.
    EXPECT_FALSE(Shows(Part(0, "Loading")) || Shows(Part(0, "Content")) || Shows("Hint"));

    hand.Tap(Part(1, "Dismiss"));
    RunFor(2);
    EXPECT_TRUE(Shows("Hint"));
    // The saved word must be excluded from the draw, and be listed just once.
    EXPECT_EQ(std::ranges::count(*Draws().back().AlreadyDrawnSuggestions, saved), 1);
    TakePicture("suggested-words-hint");

    tap->Restore(DRAW);
    // The change of language makes the panel draw again, now with words in the replies, so the
    // hint gives way to cards.
    Await(Game().LocalizationManager->SetOriginLanguage("ar"));
    RunFor(1.5);
    EXPECT_TRUE(Shows(Part(0, "Word")));
    EXPECT_FALSE(Shows("Hint"));
    The<BookmarksProgressUI>().Initialize(
        BookmarkStatsInfo{9, {{{FamiliarityTier::Seen, 6}, {FamiliarityTier::Mastered, 3}}}});
    TakePicture("suggested-words-arabic");
}

TEST_F(BookmarkSuggestionsUITest, AFailedDrawIsRepeatedAndALateSaveLeavesTheNewWordAlone) {
    // Refused before the panel opens, so that its very first draw fails and the loading sign
    // stays.
    Refuse(DRAW);
    Open();
    EXPECT_TRUE(Shows("ProfileWords/Loading"));
    tap->Restore(DRAW);
    LoadProfile();

    tap->Delay(SAVE, 2);
    hand.Tap(Part(0, "Save"));
    RunFor(7);
    // One tap leads to three calls while the replies are delayed. Meanwhile the card has moved on
    // to a new word, which must not be marked as saved.
    EXPECT_EQ(CallCount(SAVE), 3);
    EXPECT_TRUE(Shows(Part(0, "Word")));
    EXPECT_FALSE(Shows(Part(0, "Saved")));
}

TEST_F(BookmarkSuggestionsUITest, TheSummarysFormDrawsForItsSessionAndWaitsToBeShown) {
    const Ref<BookmarkSuggestionsUI> panel = Show("bookmarks/Suggestions")->Find<BookmarkSuggestionsUI>();
    Await(panel->Initialize("es", "madrid", "session-1"));
    RunFor(1);
    // The words are drawn but stay hidden until AnimateIn.
    EXPECT_FALSE(Shows(Part(0, "Word")));
    panel->AnimateIn();
    hand.Tap(Part(0, "Dismiss"));
    RunFor(2);
    // Index 1 is the refill after the dismissal; it must carry the session as well.
    EXPECT_EQ(Draws().at(1).SessionUuid, "session-1");
}

TEST_F(BookmarkSuggestionsUITest, AReadingThatInterruptsAnotherIsLitAndCounted) {
    Open();
    SpeechSynthesisController& voice = The<SpeechSynthesisController>();
    std::vector<float> lengths;
    Listen(voice.OnSpeechPlaybackStarted,
           [&](const SpeechPlaybackInfo& info) { lengths.push_back(info.LengthInSeconds); });
    // The second tap comes while the first word is still lit, and so interrupts its reading.
    for (const int card : {0, 1}) {
        hand.Tap(Part(card, "Word"));
        WaitUntil([&] { return IsLit(card); }, 2);
    }
    // Tapping the word that is being read ends the reading and starts no new one, so the count
    // stays at two.
    hand.Tap(Part(1, "Word"));
    WaitUntil([&] { return !voice.IsSpeaking() && !IsLit(0) && !IsLit(1); });
    ASSERT_EQ(lengths.size(), 2);

    hand.Tap(Part(1, "Word"));
    WaitUntil([&] { return lengths.size() == 3; });
    // The interrupted reading counts as the word's first, so this one is slower: after a length of
    // 2.0 seconds it must exceed 2.2.
    EXPECT_GT(lengths[2], lengths[1] * 1.1f);
}

}  // namespace

}  // namespace Velquor
