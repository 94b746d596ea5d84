#include <gtest/gtest.h>

#include <cmath>

#include "DWGModelG_OcsRotation.hxx"

namespace morva::internal {
namespace {

gp_XYZ Rotate(const DWGBase_Point3d& normal, const gp_XYZ& point)
{
    return OcsRotation(normal).Apply(point);
}

void ExpectNear(const gp_XYZ& actual, const gp_XYZ& expected)
{
    EXPECT_NEAR(actual.X(), expected.X(), 1e-12);
    EXPECT_NEAR(actual.Y(), expected.Y(), 1e-12);
    EXPECT_NEAR(actual.Z(), expected.Z(), 1e-12);
}

TEST(DWGModelG_OcsRotationTest, DownwardNormalMirrorsX)
{
    ExpectNear(Rotate({0, 0, -1}, gp_XYZ(1, 0, 0)), gp_XYZ(-1, 0, 0));
    ExpectNear(Rotate({0, 0, -1}, gp_XYZ(0, 1, 0)), gp_XYZ(0, 1, 0));
    ExpectNear(Rotate({0, 0, -1}, gp_XYZ(0, 0, 1)), gp_XYZ(0, 0, -1));
}

TEST(DWGModelG_OcsRotationTest, NormalsCloseToZGiveTheIdentity)
{
    const double off = 0.0005;
    EXPECT_TRUE(OcsRotation({std::sin(off), 0, std::cos(off)}).IsIdentity());
    EXPECT_TRUE(OcsRotation({0, 0, 5}).IsIdentity());
    EXPECT_TRUE(OcsRotation({0, 0, 0}).IsIdentity());
    EXPECT_FALSE(OcsRotation({std::sin(0.002), 0, std::cos(0.002)}).IsIdentity());
}

TEST(DWGModelG_OcsRotationTest, ArbitraryAxisRuleAwayFromZ)
{
    // Normal +X: Ax = Z x X = Y, Ay = X x Y = Z.
    ExpectNear(Rotate({1, 0, 0}, gp_XYZ(1, 0, 0)), gp_XYZ(0, 1, 0));
    ExpectNear(Rotate({1, 0, 0}, gp_XYZ(0, 1, 0)), gp_XYZ(0, 0, 1));
    ExpectNear(Rotate({1, 0, 0}, gp_XYZ(0, 0, 1)), gp_XYZ(1, 0, 0));
    // Scaling the normal changes nothing.
    ExpectNear(Rotate({7, 0, 0}, gp_XYZ(1, 0, 0)), gp_XYZ(0, 1, 0));
}

TEST(DWGModelG_OcsRotationTest, RotationValuesAreTheAxesAsColumns)
{
    const ModelData_Transformation r = OcsRotation({0, 0, -1});
    EXPECT_NEAR(r.RotationValue(0, 0), -1.0, 1e-12);
    EXPECT_NEAR(r.RotationValue(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(r.RotationValue(2, 2), -1.0, 1e-12);
    EXPECT_NEAR(r.RotationValue(0, 1), 0.0, 1e-12);
}

} // namespace
} // namespace morva::internal
