/*
 * Checks the ranges, limits and repeatability of the seeded generator, and that Guids stay out of
 * it. Tests seed it first, so their draws are the same in each run.
 */
#include "engine/core/Random.h"

#include "engine/core/Guid.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

TEST(Random, StaysInItsRanges) {
    Random::Seed(1);
    std::set<int> integers;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        // The upper end is excluded for integers but allowed for floats.
        integers.insert(Random::Range(-1, 2));
        EXPECT_THAT(Random::Range(2.f, 3.f), testing::AllOf(testing::Ge(2), testing::Le(3)));
        std::vector order{1, 2, 3};
        Random::Shuffle(order);
        orders.insert(order);
    }
    EXPECT_THAT(integers, ElementsAre(-1, 0, 1));
    // Three items have 3! = 6 orders, and 200 shuffles must meet them all.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_THROW(Random::Pick(std::vector<int>()), std::out_of_range);
}

TEST(Random, AFractionNeverReachesOne) {
    // This seed's first draw is the very top of the closed range.
    constexpr uint32_t SEED_OF_A_ONE = 40838795;
    Random::Seed(SEED_OF_A_ONE);
    EXPECT_EQ(Random::Value(), 1);
    // Seeded again so that Fraction starts from the same draw that made Value return 1.
    Random::Seed(SEED_OF_A_ONE);
    EXPECT_LT(Random::Fraction(), 1);

    Random::Seed(1);
    // Each starts at the opposite end, so the first draw replaces both.
    double lowest = 1;
    double highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const double fraction = Random::Fraction();
        lowest = std::min(lowest, fraction);
        highest = std::max(highest, fraction);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
    EXPECT_LT(highest, 1);
}

TEST(Random, ASeedRepeatsDrawsButNotGuids) {
    const auto draw = [] {
        Random::Seed(7);
        return std::pair(Random::Value(), Guid::New());
    };
    const auto first = draw();
    const auto second = draw();
    EXPECT_EQ(first.first, second.first);
    // Guids must not repeat with the seed, or two runs would hand out the same ones.
    EXPECT_NE(first.second, second.second);
    EXPECT_TRUE(Guid::IsValid(first.second));
    // Replacing three characters keeps the length, so the characters themselves must be checked.
    EXPECT_FALSE(Guid::IsValid("../" + first.second.substr(3)));
}

}  // namespace
}  // namespace Velquor
