/*
 * Checks number formatting against patterns and cultures, and both ways of rounding a half.
 */
#include "engine/core/NumberFormat.h"

namespace Velquor {
namespace {

using namespace NumberFormat;

TEST(NumberFormat, FormatsRoundHalvesAwayFromZero) {
    // Halves are judged by the shortest decimal digits, not the binary value: the double 1.005
    // lies just below the half and still gives 1.01. A negative number that rounds to zero loses
    // its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1.0, "0.#", "1"},     {1.25, "0.#", "1.3"},  {999.999, "0.#", "1000"},
        {-0.04, "0.#", "0"},   {2, "0.0", "2.0"},     {-2.5, "0.", "-3"},
        {12.5, "0\\%", "13%"}, {1.005, "F2", "1.01"}, {-1234567.5, "n0", "-1,234,568"},
        {999, "n0", "999"},    {7, "D2", "07"},       {1234.5, "#,##0.00", "1,234.50"},
        {0.5, "+0.0", "+0.5"}, {5e-324, "F1", "0.0"}, {NAN, "0.0", "NaN"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(Format(value, format, Culture::Invariant()), text);
    // Widened to a double, this float lies just below the half.
    EXPECT_EQ(Format(0.35f, "0.0", Culture::Invariant()), "0.4");
}

TEST(NumberFormat, OnlyFormatFollowsTheCurrentCulture) {
    Culture::SetCurrent("de");
    EXPECT_EQ(Format(12345.678, "N1"), "12.345,7");
    // Shortest keeps the point even while German is current.
    EXPECT_EQ(Shortest(0.9f), "0.9");
    EXPECT_EQ(Shortest(1.0f), "1");
    // The current culture is global, so it is reset for later tests.
    Culture::SetCurrent("");
}

TEST(NumberFormat, Rounds) {
    EXPECT_EQ(RoundHalfToEven(20.5), 20);
    EXPECT_EQ(RoundHalfToEven(1.25f, 1), 1.2);
    EXPECT_EQ(RoundHalfToEven(1.35f, 1), 1.4);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
}

}  // namespace
}  // namespace Velquor
