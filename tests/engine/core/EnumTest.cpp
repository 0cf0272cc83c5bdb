/*
 * Checks that enums declared by macro convert to and from their names.
 */
#include "engine/core/Enum.h"

#include "engine/core/Log.h"

namespace Velquor {
namespace {

// After follows Jump and is 15, so names cannot be looked up by position.
VQ_ENUM(Gapped, First, Jump = 14, After, Below = -1);

struct Holder {
    VQ_MEMBER_ENUM(Inner, Left, Right);
};

TEST(Enum, NamesFollowExplicitValues) {
    EXPECT_EQ(EnumName(Gapped::After), "After");
    EXPECT_EQ(EnumName(static_cast<Gapped>(3)), "3");
    EXPECT_EQ(ParseEnum<Gapped>("Below"), Gapped::Below);
    EXPECT_EQ(ParseEnum<Gapped>("below"), std::nullopt);
    EXPECT_EQ(fmt::format("{}", Holder::Inner::Right), "Right");
}

}  // namespace
}  // namespace Velquor
