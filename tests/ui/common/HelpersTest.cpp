/*
 * Checks the text, link, time and shell helpers of the shared UI. The fixture replaces the opening
 * of web pages with a list, so the link tests tap real letters on the screen and then compare the
 * addresses collected. The tests at the end need no screen and call the helpers directly, mostly
 * with inputs on an edge, such as an empty string or a time exactly halfway.
 */
#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/KitTest.h"
#include "ui/common/util/ShellHelper.h"
#include "ui/common/util/TextBoundsHelper.h"
#include "ui/common/util/TextUtils.h"
#include "ui/common/util/TimeUtils.h"

namespace Velquor {
namespace {

using TextBoundsHelper::GetBoundsForCharacterRange;

class KitHelpersTest : public KitTest {
protected:
    KitHelpersTest() {
        // Takes the place of the system's browser: addresses are recorded in the order of the taps
        // and no page opens.
        Device::SetDesktopServices({.openUrl = [this](const std::string& url) { opened.push_back(url); }});
    }

    std::vector<std::string> opened;
};

TEST_F(KitHelpersTest, ARangeGetsOneUprightRectangleForEachLineInEitherDirection) {
    const Ref<TextField> text =
        ShowXml(R"(<Object name="Sample" size="600 300"><TextField/></Object>)")->Find<TextField>();
    // Both texts have the same shape, lines of 7, 4 and 3 characters, 16 in all with the two
    // breaks, so the same indices serve both writing directions.
    for (const char* words : {"uno dos\ntres\nfin", "صباح ال\nخيرر\nلكم"}) {
        text->SetText(words);
        // Starts within the first line and runs far past the end, which has to be cut off and not
        // fail.
        const auto lines = GetBoundsForCharacterRange(text, 4, 99);
        ASSERT_EQ(lines.size(), 3);
        for (const auto& line : lines) {
            // Right stays greater than left in the Arabic text too, so the corners describe the
            // rectangle and not the reading direction.
            EXPECT_GT(line.TopRight.x - line.TopLeft.x, 15);
            EXPECT_GT(line.TopLeft.y, line.BottomLeft.y);
        }
        EXPECT_GT(lines[0].TopLeft.y, lines[1].TopLeft.y);
        // Index 16 is one past the last character, so the range covers nothing.
        EXPECT_TRUE(GetBoundsForCharacterRange(text, 16, 20).empty());
    }
}

TEST_F(KitHelpersTest, TheLegalNoticeOpensOnlyItsLinks) {
    const Ref<TextField> text = ShowXml(R"(<Object template="ui/LegalNotice" size="600 100"/>)")->Find<TextField>();
    for (const char* word : {"continuing", "Policy", "Terms"}) {
        // Picks the second letter of the word, so the tap lands within the word and not at its
        // border. The position comes from the plain text, whose indices match the laid-out
        // characters.
        const CharacterInfo letter = text->Info().Characters().at(text->PlainText().find(word) + 1);
        hand.TapAt(UiSpace::LocalToScreen(*text->Self(), (letter.BottomLeft() + letter.TopRight()) / 2.f));
    }
    // Two entries for three taps: the one on "continuing" lies outside the links and opens
    // nothing.
    EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("/privacy"), testing::EndsWith("/terms")));
}

TEST_F(KitHelpersTest, ALinkInATextOpensItsOwnAddressAndTheRestOfTheTextNothing) {
    // The link tag is escaped because it sits in an XML attribute; the field receives it as markup
    // once the XML has been read.
    const Ref<TextField> text = ShowXml(R"(<Object name="Sample" size="600 100"><TextHyperlinksSupport/>
        <TextField markup="true" text="Read &lt;link=https://velquor.example/help>the help&lt;/link> first"/></Object>)")
                                    ->Find<TextField>();
    for (const char* word : {"Read", "help", "first"}) {
        const CharacterInfo letter = text->Info().Characters().at(text->PlainText().find(word) + 1);
        hand.TapAt(UiSpace::LocalToScreen(*text->Self(), (letter.BottomLeft() + letter.TopRight()) / 2.f));
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://velquor.example/help"));
}

TEST_F(KitHelpersTest, ADoubleTapOpensAPageOnce) {
    const Ref<Object> link =
        ShowXml(R"(<Object name="Sample" size="200 80"><OpenURLUI UrlToOpen="https://velquor.example"/></Object>)");
    hand.Tap(link);
    // Follows without a pause and has to be swallowed. After a second's wait a tap counts again,
    // so the guard is a delay and not a one-time lock.
    hand.Tap(link);
    EXPECT_EQ(opened.size(), 1);
    RunFor(1);
    hand.Tap(link);
    EXPECT_EQ(opened.size(), 2);
}

TEST(TextUtilsTest, WordsAndMarks) {
    // Runs of spaces, tabs and line breaks separate words, and those at the ends add no empty
    // ones.
    EXPECT_EQ(TextUtils::CountWords("  uno\tdos\n"), 2);
    EXPECT_EQ(TextUtils::CountWords(""), 0);
    EXPECT_TRUE(TextUtils::IsSentenceDelimiterIgnoreQuotesAndSpaces("es", " . » "));
    // The strict variant rejects even a trailing space, which the lenient one above ignores along
    // with the closing quote.
    EXPECT_FALSE(TextUtils::IsSentenceDelimiter("es", ". "));
    EXPECT_TRUE(TextUtils::ContainsQuestionMark("ar", "كيف حالك؟"));
    // Reversing byte by byte would break up the "ñ" and the emoji, which take several bytes in
    // UTF-8.
    EXPECT_EQ(TextUtils::ReverseString("añ😀"), "😀ña");
}

TEST(TimeUtilsTest, RoundingToAQuarterOfAnHour) {
    const auto at = [](int minute, int second = 0) { return DateTime(2025, 3, 1, 10, minute, second); };
    const TimeSpan quarter = TimeSpan::FromMinutes(15);
    EXPECT_EQ(TimeUtils::RoundUp(at(7), quarter), at(15));
    // A time already on the quarter stays where it is and is not pushed to the next one.
    EXPECT_EQ(TimeUtils::RoundUp(at(15), quarter), at(15));
    // 10:07:30 lies exactly halfway between 10:00 and 10:15 and goes down.
    EXPECT_EQ(TimeUtils::RoundToNearest(at(7, 30), quarter), at(0));
    EXPECT_EQ(TimeUtils::RoundToNearest(at(8), quarter), at(15));
}

TEST(ShellHelperTest, QuotesReachTheShellUnchanged) {
    const auto [exitCode, output, error] = ShellHelper::Bash(R"(echo "a  \"b\""; echo oops >&2; exit 3)");
    // The two spaces inside the quotes and the inner quotes survive, the two output streams are
    // kept apart, and the exit code is passed on as 3.
    EXPECT_EQ(std::tuple(exitCode, output, error), std::tuple(3, "a  \"b\"\n", "oops\n"));
}

}  // namespace
}  // namespace Velquor
