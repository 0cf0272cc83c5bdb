/*
 * Tests two displays of how well words are known: the toasts that announce words reaching a higher
 * tier during a conversation, and the bar that divides its width among the tiers. The toast tests
 * raise the conversation's update event and look at the screen at chosen moments. The bar tests
 * feed counts to the bar and measure the parts it lays out.
 */
#include "engine/text/Icon.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Image.h"
#include "support/Picture.h"
#include "ui/bookmarks/familiarity/BookmarksProgressUI.h"
#include "ui/conversation/HudTest.h"

namespace Velquor {
namespace {

using enum FamiliarityTier;

class TierToastsTest : public HudTest {
protected:
    // The progress given here is the one reached in the new tier; it breaks ties between equal
    // tiers and fills the toast's ring.
    static FamiliarityUpdateDto TierUp(std::string word, FamiliarityTier tier, float progress = 0.25f) {
        return {.Text = std::move(word),
                .FromTier = Seen,
                .ToTier = tier,
                .TierUp = true,
                .FromProgression = 0.8f,
                .ToProgression = progress};
    }

    static std::vector<std::string> Words() {
        std::vector<std::string> words;
        for (const auto& match : ScreenTarget("Toasts/Word").Find())
            words.push_back(match.object->Find<TextField>()->Text());
        return words;
    }
};

// "con" is no tier-up, which leaves six for five places. Higher tiers come first, then greater
// progress: "azúcar" with 0.5 precedes "leche" and "queso" with 0.25, which keep the order they
// were sent in, and "pan" with 0.1 drops out.
TEST_F(TierToastsTest, ShowsTheFiveHighestTierUpsAndRemovesThem) {
    Enter();
    Conversation().OnFamiliarityUpdates.Raise({TierUp("pan", Familiar, 0.1f),
                                               TierUp("leche", Familiar),
                                               {.Text = "con"},
                                               TierUp("el café", Mastered),
                                               TierUp("queso", Familiar),
                                               TierUp("la tarjeta", Practiced),
                                               TierUp("azúcar", Familiar, 0.5f)});
    RunFor(1.8);
    TakePicture("tier-toasts");
    EXPECT_EQ(Words(), (std::vector<std::string>{"el café", "la tarjeta", "azúcar", "leche", "queso"}));
    EXPECT_EQ(Part("Toasts")->FindDeep("Glyph")->Find<Icon>()->Glyph(), "emoji_events");
    // The progress of "el café", the first toast.
    EXPECT_FLOAT_EQ(Part("Toasts")->FindDeep("Ring")->Find<Image>()->Fill(), 0.25f);
    RunFor(2);
    EXPECT_EQ(Part("Toasts")->ChildCount(), 0);
}

TEST_F(TierToastsTest, ABatchThatIsCutShortStillEnds) {
    Enter();
    Conversation().OnFamiliarityUpdates.Raise({TierUp("pan", Familiar)});
    // The moment matters: the second batch has to arrive before the first has ended.
    RunFor(2.35);
    // The first batch ends while "leche" plays and "queso" waits for its turn.
    Conversation().OnFamiliarityUpdates.Raise(
        {TierUp("leche", Familiar), TierUp("queso", Familiar), TierUp("sal", Familiar)});
    RunFor(4);
    EXPECT_EQ(Part("Toasts")->ChildCount(), 0);
}

class TierBarTest : public AppTest {
protected:
    /// The left edge and the width of each part of that name.
    std::vector<Vec2> Spans(std::string_view name) const {
        // In each pair, x is the left edge and y the width, both rounded to whole units. Names are
        // matched by their beginning.
        std::vector<Vec2> spans;
        for (const Ref<Object>& part : bar->FindDeep("Bar")->Children()) {
            if (part->Name().starts_with(name))
                spans.emplace_back(std::round(part->AnchoredX()), std::round(part->Width()));
        }
        return spans;
    }

    Ref<Object> bar;
};

TEST_F(TierBarTest, SharesItsWidthAmongTheTiers) {
    StartManagers();
    bar = Show("bookmarks/TierBar");
    bar->SetWidth(300);
    // On a bar of 300, 4 of 10 words take 120, and words without a tier get no segment, so the end
    // stays free. Small shares are widened to 15 at the cost of the large one: 2 of 100 would be
    // 6, so the other segment shrinks from 294 to 285. In the last case the plain shares 276, 18,
    // 3 and 3 become 255, 15, 15 and 15.
    const std::pair<BookmarkStatsInfo, std::vector<Vec2>> cases[] = {
        {{0, {}}, {}},
        {{5, {}}, {}},
        {{10, {{{Familiar, 4}, {None, 2}, {Seen, 4}}}}, {{0, 120}, {120, 120}}},
        {{100, {{{Seen, 98}, {Mastered, 2}}}}, {{0, 285}, {285, 15}}},
        {{100, {{{Seen, 92}, {Familiar, 6}, {Practiced, 1}, {Mastered, 1}}}},
         {{0, 255}, {255, 15}, {270, 15}, {285, 15}}},
    };
    for (const auto& [stats, segments] : cases) {
        bar->Find<BookmarksProgressUI>()->Initialize(stats);
        EXPECT_EQ(Spans("TierSegment"), segments) << stats.Total;
        // Depends on the total alone: 5 words without any tier counts show neither segments nor
        // the empty sign.
        EXPECT_EQ(ScreenTarget("Empty").IsVisible(), stats.Total == 0);
    }

    bar->SetWidth(400);
    // Index 4 is the case with all four tiers; a case inserted before it would shift this.
    bar->Find<BookmarksProgressUI>()->Initialize(cases[4].first);
    const std::vector<Vec2> icons = Spans("TierCount");
    EXPECT_EQ(icons.front().x, 0);
    // Left edge plus width is the right edge, so the icons reach from one end of the bar to the
    // other.
    EXPECT_NEAR(icons.back().x + icons.back().y, 400, 1);
    // Neighbours that would otherwise crowd each other keep a gap of about 8.
    EXPECT_NEAR(icons[2].x - icons[1].x - icons[1].y, 8, 1);

    // A lone icon wider than the bar still ends at its far edge.
    bar->SetWidth(30);
    bar->Find<BookmarksProgressUI>()->Initialize(BookmarkStatsInfo{5, {{{Seen, 5}}}});
    const Vec2 lone = Spans("TierCount").at(0);
    // The icon sticks out on the left, since its right edge is held at 30.
    EXPECT_LT(lone.x, 0);
    EXPECT_NEAR(lone.x + lone.y, 30, 1);
}

}  // namespace

}  // namespace Velquor
