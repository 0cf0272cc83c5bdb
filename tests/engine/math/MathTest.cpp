/*
 * Pins down the conventions of the math types with small numeric cases: the sense of rotations,
 * the range of angles, directions without a unique answer, colour notation, float comparison and
 * curves. Results of rotations are compared with a tolerance, as they carry rounding errors.
 */
#include "engine/math/Curve.h"

namespace Velquor {
namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Math, RotationsAreLeftHandedAndReadBackWithinAFullTurn) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::FORWARD, IsNear(Axis::RIGHT));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::FORWARD, IsNear(-Axis::UP));
    // Angles come back between 0 and 360: -20 as 340 and -90 as 270.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -90})), IsNear(Vec3(340, 200, 270)));
    // At a pitch of 90 degrees, yaw and roll turn about the same axis, so many triples fit; the
    // whole turn has to come back as yaw.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vec3(90, 30, 0)));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::FORWARD, -Axis::RIGHT, Axis::UP), -90);
}

TEST(Math, DegenerateDirectionsStayFinite) {
    // Up and down leave no sideways axis to build a rotation from, and opposite directions have no
    // single axis between them.
    for (const Vec3& direction : {Axis::UP, -Axis::UP, -Axis::FORWARD, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * Axis::FORWARD, IsNear(direction));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
        // The length is interpolated too: halfway between 1 and 3 is 2.
        EXPECT_NEAR(glm::length(Slerp(direction, direction * -3.f, 0.5f)), 2, 1e-4);
    }
    EXPECT_EQ(LookRotation(Vec3(0)), NO_ROTATION);
}

TEST(Math, ColoursSurviveHtmlAndHsv) {
    EXPECT_EQ(Color::FromHsv(Color::FromHtml("#0b7A75").ToHsv()).ToHtml(), "0B7A75");
    // A single digit stands for itself doubled: 8 is 0x88, and 136 / 255 is 8 / 15.
    EXPECT_EQ(Color::FromHtml("#F008").a, 8 / 15.f);
    for (const char* bad : {"", "0B7A75", "#12345", "#-1-1-1", "#GG0000"})
        EXPECT_EQ(Color::FromHtml(bad), Color::Black());
}

TEST(Math, ApproximatelyAllowsAMillionthAndAFewOfTheSmallestFloatsNextToZero) {
    constexpr float SMALLEST = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(Approximately(0, 7 * SMALLEST));
    EXPECT_FALSE(Approximately(0, 8 * SMALLEST));
    EXPECT_TRUE(Approximately(1, 1.0000005f));
    EXPECT_FALSE(Approximately(1, 1.00001f));
}

TEST(Math, ACurveStaysBetweenItsKeys) {
    // The steep rise between 1 and 1.1 tempts a smooth curve to swing past its neighbours; it must
    // stay flat before and never fall after.
    const Curve curve{{{0, 0}, {1, 0}, {1.1f, 1}, {5, 1.2f}}};
    EXPECT_EQ(curve.Evaluate(0.5f), 0);
    for (float time = 1; time < 6; time += 0.05f) {
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.05f) + 1e-6f);
    }
    EXPECT_EQ(curve.Evaluate(9), 1.2f);
}

}  // namespace
}  // namespace Velquor
