/*
 * Checks the text helpers on UTF-8 strings whose indices and lengths count UTF-16 code units.
 * Strings and Pattern follow the same counting as Utf16, so an index found by one fits the others.
 * Base64 works on raw bytes instead.
 */
#include "engine/core/Base64.h"
#include "engine/core/Pattern.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

TEST(Utf16, IndicesCountCodeUnits) {
    const std::string text = "é😀語x";
    // The emoji takes two units and the others one each: 1 + 2 + 1 + 1 = 5, which puts 語 at index
    // 3.
    EXPECT_EQ(Utf16::Length(text), 5);
    EXPECT_EQ(Utf16::IndexOf(text, "語"), 3);
    EXPECT_EQ(Utf16::IndexOf(text, "é", 1), -1);
    EXPECT_EQ(Utf16::LastIndexOf(text + text, "x"), 9);
    EXPECT_EQ(Utf16::Substring(text, 1, 3), "😀語");
    EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
}

TEST(Utf16, RangesAreClampedAndNeverCutACharacter) {
    const std::string text = "a😀b";
    // The emoji covers units 1 and 2. It belongs to the range that holds its first half, so this
    // one keeps it whole and the next, starting at 2, skips it.
    EXPECT_EQ(Utf16::Substring(text, 0, 2), "a😀");
    EXPECT_EQ(Utf16::Substring(text, 2), "b");
    // The range from -1 to 1 is clamped to 0 to 1, which shortens it.
    EXPECT_EQ(Utf16::Substring(text, -1, 2), "a");
    // Start plus length would overflow an int here.
    EXPECT_EQ(Utf16::Substring(text, 3, std::numeric_limits<int>::max()), "b");
    EXPECT_EQ(Utf16::Substring(text, 9, 1), "");
    EXPECT_EQ(Utf16::Substring(text, 1, -1), "");
}

TEST(Strings, InvalidUtf8IsRepairedAndCountedAlike) {
    const std::string broken = "a\xFF\xE2\x82";
    EXPECT_FALSE(Strings::IsValidUtf8(broken));
    // The stray byte becomes one replacement character, and so does the cut-off sequence of two
    // bytes. Length counts the broken text as if it were repaired.
    EXPECT_EQ(Strings::RepairUtf8(broken), "a\uFFFD\uFFFD");
    EXPECT_EQ(Utf16::Length(broken), 3);
    EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, 0xD83D)), "\uFFFD");
}

TEST(Strings, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Strings::Trim("\u3000 a b\u00A0\n"), "a b");
    // The set is made of characters, not bytes, and the opening mark stays because only the end is
    // trimmed.
    EXPECT_EQ(Strings::TrimEnd("¿qué?»", "»?¿"), "¿qué");
    EXPECT_TRUE(Strings::IsNullOrWhiteSpace("\u2003"));
    EXPECT_THAT(Strings::Split(",a,,b", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::SplitWords(" a\u3000b\n"), ElementsAre("a", "b"));
    // Matches do not overlap and the result is not searched again: the first two letters become
    // one, and the third is left.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Strings::Replace("abc", "", "x"), "abc");
}

TEST(Strings, CasingKeepsIndicesAndKnowsTheDotlessI) {
    // The ß stays, as SS would lengthen the text and shift the indices after it.
    EXPECT_EQ(Strings::ToUpper("straße ñ"), "STRAßE Ñ");
    EXPECT_EQ(Strings::ToLower("SİL I", "tr"), "sil ı");
    EXPECT_EQ(Strings::Capitalize("istanbul", "tr-TR"), "İstanbul");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("ΟΔΟΣ", "οδος"));
    EXPECT_EQ(Strings::IndexOfIgnoreCase("😀 ÉCOLE", "école"), 3);
}

TEST(Strings, OrdersByLanguageOrByCodeUnit) {
    // German sorts ä with a, Swedish after z.
    EXPECT_LT(Strings::Collate("äpfel", "Zebra", "de"), 0);
    EXPECT_GT(Strings::Collate("äpple", "Zebra", "sv"), 0);
    EXPECT_GT(Strings::CompareOrdinal("a", "Z"), 0);
    // By bytes the emoji would come last.
    EXPECT_LT(Strings::CompareOrdinal("😀", "\uFF21"), 0);
}

TEST(Strings, EscapesUrls) {
    EXPECT_EQ(Strings::EscapeUrl("RE: \"é\"\n-._~"), "RE%3A%20%22%C3%A9%22%0A-._~");
    // Hex digits may have either case. Malformed escapes stay as they are written.
    EXPECT_EQ(Strings::UnescapeUrl("%C3%a9%zz%-1%2"), "é%zz%-1%2");
}

TEST(Strings, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(Strings::ParseInt(" +42 "), 42);
    EXPECT_EQ(Strings::ParseFloat("-0.5"), -0.5f);
    EXPECT_EQ(Strings::ParseBool("True"), true);
    // The last is one more than the largest int.
    for (const char* text : {"", "4x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(Strings::ParseInt(text)) << text;
}

TEST(Pattern, SplitsWithLookBehindAndKeepsEmptyPieces) {
    // The look-behind leaves the punctuation on its piece, and the space at the end yields an
    // empty last one.
    EXPECT_THAT(Pattern(R"((?<=[.?])\s)").Split("Hi. Yes? "), ElementsAre("Hi.", "Yes?", ""));
    EXPECT_THAT(Pattern("(?<=。)").Split("はい。いいえ。"), ElementsAre("はい。", "いいえ。", ""));
    // What a group captures is put between the pieces.
    EXPECT_THAT(Pattern("(,)").Split("a,b"), ElementsAre("a", ",", "b"));
}

TEST(Pattern, FindsAndReplaces) {
    const Pattern tag(R"(<(\w+)>)", Pattern::Case::Ignore);
    const auto match = tag.Find("😀<né>");
    ASSERT_TRUE(match);
    // Index 2 because the emoji takes two units. The é counts as a word character.
    EXPECT_EQ(std::tie(match->Index, match->Length, match->Groups[1]), std::tuple(2, 4, "né"));
    EXPECT_EQ(tag.Replace("<a> <b>!", "[$1]"), "[a] [b]!");
    EXPECT_EQ(tag.Replace("<a> <b>!", [](const auto& found) { return Strings::ToUpper(found.Value); }), "<A> <B>!");
    // Unescaped, a-z would be a range that contains m.
    EXPECT_FALSE(Pattern("[" + Pattern::Escape("a-z]") + "]").IsMatch("m"));
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Base64, FollowsTheStandardAndRefusesTheRest) {
    // The last bytes encode to + and /, which tells the standard alphabet from the one for URLs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::DecodeToString(text), bytes);
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(Base64::DecodeToString("Zm9v\r\nYmFy"), "foobar");
    // Missing padding, text after the padding and foreign characters are refused.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z*==", "é=="})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace Velquor
