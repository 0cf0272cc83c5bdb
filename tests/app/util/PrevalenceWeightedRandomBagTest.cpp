/*
 * Draws from a weighted bag many times and compares an item's share with its weight, before and
 * after another item is removed. The random generator is seeded first, which makes the draws
 * repeatable.
 */
#include "app/util/PrevalenceWeightedRandomBag.h"

namespace Velquor {
namespace {

struct Item {
    int prevalence;

    int GetPrevalence() const { return prevalence; }
    bool operator==(const Item&) const = default;
};

double ShareOf(const PrevalenceWeightedRandomBag<Item>& bag, Item item) {
    // With 4000 draws a share of 0.3 has a standard deviation of about 0.007, so the tolerance of
    // 0.03 is roughly four of them.
    constexpr int DRAWS = 4000;
    int count = 0;
    for (int i = 0; i < DRAWS; ++i) count += bag.GetRandom() == item;
    return static_cast<double>(count) / DRAWS;
}

TEST(PrevalenceWeightedRandomBagTest, DrawsByWeightAlsoAfterARemoval) {
    Random::Seed(1);
    // The 10 is added to each prevalence, so 0, 50 and 20 weigh 10, 60 and 30. The item -10 comes
    // to 0 and the function sets 5 to 0, so neither is kept. Item 20 has 30 of 100, and 30 of 40
    // once 50 is gone.
    PrevalenceWeightedRandomBag<Item> bag([](Item item, int weight) { return item.prevalence == 5 ? 0 : weight; }, 10);
    bag.AddAll(std::vector<Item>{{0}, {-10}, {50}, {5}, {20}});
    EXPECT_EQ(bag.Count(), 3);
    EXPECT_NEAR(ShareOf(bag, {20}), 0.3, 0.03);

    bag.RemoveItem({50});
    EXPECT_THROW(bag.RemoveItem({50}), std::invalid_argument);
    EXPECT_NEAR(ShareOf(bag, {20}), 0.75, 0.03);
    EXPECT_EQ(bag.GetRandomWhere([](Item item) { return item.prevalence < 20; }), Item{0});
    EXPECT_THROW(bag.GetRandomWhere([](Item) { return false; }), std::out_of_range);
}

}  // namespace
}  // namespace Velquor
