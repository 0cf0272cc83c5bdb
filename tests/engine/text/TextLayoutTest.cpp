/*
 * Lays out plain and styled text without any scene or screen and checks the records that come out:
 * characters, glyphs, lines, words, pages and links. Lay wraps the usual construction, Shown joins
 * the visible characters and CenterOf gives a point for hit tests. Positions have y up, and
 * indices count UTF-16 code units, so the tests can compare records with positions in the string.
 * The last test covers the markup reader that feeds the layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Utf16.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

const TextFormat FORMAT{.families = "Inter,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans CJK JP"};

TextLayout Lay(std::string_view text, Vec2 bounds = Vec2(UNBOUNDED), const TextFormat& format = FORMAT) {
    return {StyledText::FromPlain(text), format, bounds};
}

Vec2 CenterOf(const CharacterInfo& character) {
    return (character.BottomLeft() + character.TopRight()) / 2.f;
}

// Spaces are not visible, so "one two" comes back as "onetwo".
std::string Shown(const TextLayout& layout) {
    std::u16string shown;
    for (const CharacterInfo& character : layout.Characters()) {
        if (character.isVisible) shown += character.character;
    }
    return Utf16::ToUtf8(shown);
}

TEST(TextLayout, ATapOnAnyWordOfAnyScriptFindsIt) {
    const struct {
        const char* text;
        bool rightToLeft;
        std::vector<std::string> words;
    } CASES[] = {
        {"Où est la gare, s'il vous plaît ?", false, {"Où", "est", "la", "gare", "s'il", "vous", "plaît"}},
        {"لدي 25 رسالة من Anna اليوم", true, {"لدي", "25", "رسالة", "من", "Anna", "اليوم"}},
        {"שלום (עולם) יפה", true, {"שלום", "עולם", "יפה"}},
        {"ฉันชอบกินข้าวมาก", false, {"ฉัน", "ชอบ", "กิน", "ข้าว", "มาก"}},
        {"मुझे हिन्दी पसंद है", false, {"मुझे", "हिन्दी", "पसंद", "है"}},
        {"東京の天気は晴れです。", false, {"東京", "の", "天気", "は", "晴れ", "です"}},
        {"tea 🍵 and 👨‍👩‍👧 cake", false, {"tea", "and", "cake"}},
    };
    for (const auto& [text, rightToLeft, expected] : CASES) {
        SCOPED_TRACE(text);
        TextFormat format = FORMAT;
        format.rightToLeft = rightToLeft;
        TextLayout layout = Lay(text, {150, UNBOUNDED}, format);
        // The box has the width used for wrapping and is centred on the origin, so hit tests work
        // on placed lines.
        layout.Place({{-75, -200}, {150, 400}}, {0.5f, 0.5f});
        EXPECT_GT(layout.Lines().size(), 1u);
        EXPECT_LE(layout.Size().x, 150.1f);

        std::vector<std::string> words;
        for (const auto& [first, count] : layout.Words()) {
            for (const CharacterInfo& character : std::span(layout.Characters()).subspan(first, count)) {
                // Records without width, such as the second half of a surrogate pair, have no area
                // of their own to tap.
                if (character.right == character.left) continue;
                // The current word is added only after this loop, so the size of the list is its
                // index.
                EXPECT_EQ(layout.WordAt(CenterOf(character)), static_cast<int>(words.size()));
            }
            words.push_back(Utf16::Substring(text, first, count));
        }
        EXPECT_EQ(words, expected);
        EXPECT_EQ(layout.WordAt({500, 0}), -1);
    }
}

TEST(TextLayout, HasOneRecordForEachCodeUnit) {
    // Nine code units: a, space, two for the emoji, the zero-width space, lam, alef, the line
    // break and b.
    const TextLayout layout = Lay("a 😀\u200Bلا\nb");
    const auto& characters = layout.Characters();
    ASSERT_EQ(characters.size(), 9u);

    std::vector<bool> visible;
    for (const CharacterInfo& character : characters) visible.push_back(character.isVisible);
    EXPECT_THAT(visible, ElementsAre(true, false, true, false, false, true, true, false, true));

    const auto width = [&](int index) { return characters[index].right - characters[index].left; };
    EXPECT_GT(width(2), FORMAT.size);
    // The second half of the emoji has a record, so indices stay in step with the string, but the
    // first half takes the whole width.
    EXPECT_EQ(width(3), 0);
    EXPECT_EQ(width(4), 0);
    EXPECT_GT(width(5), 0);
    EXPECT_GT(width(6), 0);
    // Lam and alef join in one shape, yet each keeps its own part of the width. Reading runs
    // leftwards, so the left edge of lam is the right edge of alef.
    EXPECT_NEAR(characters[5].left, characters[6].right, 0.01f);
    EXPECT_EQ(characters[8].lineNumber, 1);
    EXPECT_EQ(layout.NearestCharacter(CenterOf(characters[1])), 1);
    // A point far below and to the right still finds the last character; only an empty text gives
    // -1.
    EXPECT_EQ(layout.NearestCharacter({900, -900}), 8);
    EXPECT_EQ(Lay("").NearestCharacter({0, 0}), -1);
}

TEST(TextLayout, TheFlagSetsOnlyTheBaseDirectionOfRightToLeftText) {
    TextFormat format = FORMAT;
    format.rightToLeft = true;
    const auto endsOnTheLeft = [](const TextLayout& layout) {
        return layout.Characters().back().left < layout.Characters().front().left;
    };
    // The flag alone moves nothing here, since there are no right-to-left letters. With Hebrew in
    // the text it decides on which side the final mark stands.
    EXPECT_FALSE(endsOnTheLeft(Lay("Hello!", Vec2(UNBOUNDED), format)));
    EXPECT_TRUE(endsOnTheLeft(Lay("Anna שלום!", Vec2(UNBOUNDED), format)));
    EXPECT_FALSE(endsOnTheLeft(Lay("Anna שלום!")));
}

TEST(TextLayout, PersianDigitsChangeGlyphsButNotCharacters) {
    TextFormat format = FORMAT;
    format.persianDigits = true;
    const TextLayout layout = Lay("7", Vec2(UNBOUNDED), format);
    EXPECT_EQ(layout.Characters()[0].character, u'7');
    EXPECT_EQ(layout.Glyphs()[0].id, Lay("۷").Glyphs()[0].id);
}

TEST(TextLayout, TextFitsItsOwnMeasuredWidth) {
    for (const char* text : {"Continue with the conversation", "متابعة المحادثة الآن"}) {
        // The measured width is used again as the limit, so the slightest rounding down would push
        // the last word onto a second line.
        EXPECT_EQ(Lay(text, Lay(text).Size()).Lines().size(), 1u) << text;
    }
}

TEST(TextLayout, AnEllipsisKeepsTheTextInsideItsBounds) {
    TextFormat format = FORMAT;
    format.ellipsis = true;
    const std::string text = "one two three four five six seven eight nine ten";
    for (const bool wrap : {true, false}) {
        format.wrap = wrap;
        const TextLayout layout = Lay(text, {200, 80}, format);
        // A height of 80 has room for two wrapped lines; without wrapping there is just one, cut
        // at the width.
        EXPECT_EQ(layout.Lines().size(), wrap ? 2u : 1u);
        EXPECT_LE(layout.Size().x, 200.1f);
        EXPECT_THAT(Shown(layout), testing::StartsWith(wrap ? "onetwothreefour" : "onetwo"));
        // The cut hides characters but removes no records. The ellipsis is an extra glyph, not a
        // character.
        EXPECT_EQ(layout.Characters().size(), text.size());
        EXPECT_FALSE(layout.Characters().back().isVisible);
        EXPECT_EQ(layout.Glyphs().back().id, Lay("…").Glyphs()[0].id);
    }
    // The first line stays even when the height is too small for it, while a width of 0 leaves
    // nothing to show.
    EXPECT_EQ(Shown(Lay("one", {200, 10}, format)), "one");
    EXPECT_EQ(Shown(Lay("one", {0, 0}, format)), "");
}

TEST(TextLayout, PagesShareOneBox) {
    TextLayout layout = Lay("a\nb\nc");
    // A height of 80 takes two lines, so a and b fill page 0 and c opens page 1.
    layout.Place({{0, 0}, {100, 80}}, {0, 1}, true);
    const auto& characters = layout.Characters();
    EXPECT_EQ(characters[2].pageNumber, 0);
    EXPECT_EQ(characters[4].pageNumber, 1);
    EXPECT_NEAR(characters[4].ascender, characters[0].ascender, 0.01f);
    // a and c lie in the same place on different pages, so only the page argument makes this point
    // find c.
    EXPECT_EQ(layout.NearestCharacter(CenterOf(characters[0]), 1), 4);
}

TEST(TextLayout, SurvivesBadInput) {
    // The length is passed because a zero byte would end the literal early. Of the six bytes, a,
    // FF, the zero and b give one character each, and the cut-off sequence E2 82 gives one
    // together.
    EXPECT_EQ(Lay(std::string("a\xFF\0b\xE2\x82", 6)).Characters().size(), 5u);

    const TextLayout missing = Lay("\U0004FFF0");
    // A character that no font has must still draw something.
    EXPECT_GT(Shaper::Rasterize(missing.Glyphs().at(0).id, 30, 0).width, 0);

    const TextLayout huge = Lay(std::string(100'000, 'w'), {600, UNBOUNDED});
    EXPECT_EQ(huge.Characters().size(), 100'000u);
    // Every character keeps its record, but glyphs stop at the limit, which bounds the work for
    // one huge text.
    EXPECT_EQ(huge.Glyphs().size(), TextLayout::MAX_PLACED_CHARACTERS);
}

TEST(TextLayout, ALongTextKeepsItsJoinsAndClusters) {
    const auto repeated = [](std::string_view piece, int count) {
        std::string text;
        for (int index = 0; index < count; ++index) text += piece;
        return text;
    };
    // An Arabic letter has one shape for the start of a word, one for its end and one for all the rest.
    const TextLayout word = Lay(repeated("\u0633", 1000));
    // The first and last letters have shapes of their own, which leaves 998 of 1000. Shaping the
    // text in pieces without their neighbours would add wrong shapes at the seams.
    EXPECT_EQ(std::ranges::count(word.Glyphs(), word.Glyphs().at(1).id, &TextLayout::Glyph::id), 998);
    // Each thumb and its skin tone are four code units and one glyph. The leading a shifts them,
    // so a cut at any even offset would fall inside a cluster.
    EXPECT_EQ(Lay("a" + repeated("\U0001F44D\U0001F3FD", 200)).Glyphs().size(), 201u);
}

TEST(StyledText, ReadsTagsAndKeepsEverythingElseAsText) {
    // The bold tag closes before the colour opened inside it, so each closing tag must end its own
    // style and not just the latest one.
    const StyledText text = StyledText::FromMarkup("<b>a<color=#FF0000>b</b></color><link=\"x\">cd</link><alpha=#AA>e");
    EXPECT_EQ(text.characters, u"abcde");
    EXPECT_EQ(text.StyleAt(1), (TextSpanStyle{.bold = true, .color = "#FF0000"}));
    EXPECT_EQ(text.StyleAt(2), TextSpanStyle{});
    // AA is 170, and 170 / 255 is 0.667.
    EXPECT_NEAR(text.StyleAt(4).alpha, 0.667f, 0.001f);
    ASSERT_EQ(text.links.size(), 1u);
    EXPECT_EQ(text.links[0].id, "x");

    const TextLayout layout(text, FORMAT, Vec2(UNBOUNDED));
    EXPECT_EQ(layout.LinkAt(CenterOf(layout.Characters()[3])), 0);
    EXPECT_EQ(layout.LinkAt(CenterOf(layout.Characters()[4])), -1);
    EXPECT_NE(layout.Glyphs()[0].id.face, layout.Glyphs()[2].id.face);

    // Closing tags with nothing to close vanish, while unknown, malformed or unfinished tags stay
    // as text.
    const std::pair<const char*, const char16_t*> BROKEN[] = {
        {"1 < 2 <b>and</b> 3 > 2", u"1 < 2 and 3 > 2"},
        {"<i>x</i>", u"<i>x</i>"},
        {"</b></color></link>x<b", u"x<b"},
        {"<alpha=#GG><>", u"<alpha=#GG><>"},
        {"<<b>x", u"<x"},
    };
    for (const auto& [markup, plain] : BROKEN) EXPECT_EQ(StyledText::FromMarkup(markup).characters, plain) << markup;
}

}  // namespace
}  // namespace Velquor
