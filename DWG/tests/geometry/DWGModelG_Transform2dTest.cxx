// The 2D affine transform of the drawing converters.
#include <gtest/gtest.h>

#include <cmath>

#include "DWGModelG_Transform2d.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

void ExpectValues(const Transform2d& t, std::initializer_list<double> expected)
{
    const double actual[] = {t.m00, t.m01, t.m10, t.m11, t.tx, t.ty};
    std::size_t i = 0;
    for (double e : expected) {
        EXPECT_DOUBLE_EQ(actual[i], e) << "value " << i;
        ++i;
    }
}

} // namespace

TEST(Transform2dTest, ApplyMapsByRowsPlusTranslation)
{
    const Transform2d t(1, 2, 3, 4, 5, 6);
    ModelData_Point2d p(1, 1);
    t.Apply(p);
    EXPECT_DOUBLE_EQ(p.X(), 8.0);
    EXPECT_DOUBLE_EQ(p.Y(), 13.0);
}

TEST(Transform2dTest, MatrixConstructorTakesColumns)
{
    const Transform2d t(gp_Mat2d(gp_XY(1, 3), gp_XY(2, 4)), gp_XY(5, 6));
    ExpectValues(t, {1, 2, 3, 4, 5, 6});
}

TEST(Transform2dTest, IdentityToleranceIsBelowOneBillionth)
{
    EXPECT_TRUE(Transform2d().IsIdentity());
    struct Case
    {
        int index;
        double delta;
        bool identity;
    };
    const Case cases[] = {
        {0, 5e-10, true}, {1, -9.9e-10, true}, {4, 1e-9, false}, {5, -1e-9, false}, {3, 2e-9, false}, {2, 1e-3, false},
    };
    for (const Case& c : cases) {
        Transform2d t;
        double* values[] = {&t.m00, &t.m01, &t.m10, &t.m11, &t.tx, &t.ty};
        *values[c.index] += c.delta;
        EXPECT_EQ(t.IsIdentity(), c.identity) << "value " << c.index << " moved by " << c.delta;
    }
}

TEST(Transform2dTest, ComposeAppliesTheSecondFirst)
{
    const Transform2d translate(1, 0, 0, 1, 10, 0);
    const Transform2d rotate(0, -1, 1, 0, 0, 0);
    const Transform2d t = Transform2d::Compose(translate, rotate);
    const gp_XY p = t.Apply(gp_XY(1, 0));
    EXPECT_DOUBLE_EQ(p.X(), 10.0);
    EXPECT_DOUBLE_EQ(p.Y(), 1.0);
    // And the other way round: translation first.
    const gp_XY q = Transform2d::Compose(rotate, translate).Apply(gp_XY(1, 0));
    EXPECT_DOUBLE_EQ(q.X(), 0.0);
    EXPECT_DOUBLE_EQ(q.Y(), 11.0);
}

TEST(Transform2dTest, ScaleActsBeforeTheRest)
{
    Transform2d t;
    t.Scale(2, 3);
    ExpectValues(t, {2, 0, 0, 3, 0, 0});
    Transform2d moved(0, -1, 1, 0, 5, 6);
    moved.Scale(2, 3);
    ExpectValues(moved, {0, -3, 2, 0, 5, 6});
    EXPECT_DOUBLE_EQ(moved.ScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(moved.ScaleY(), 3.0);
}

TEST(Transform2dTest, ApplyToVectorNormalisesUnlessTooShort)
{
    const Transform2d identity;
    const gp_XY v = identity.ApplyToVector(gp_XY(3, 4));
    EXPECT_DOUBLE_EQ(v.X(), 0.6);
    EXPECT_DOUBLE_EQ(v.Y(), 0.8);
    const gp_XY zero = identity.ApplyToVector(gp_XY(0, 0));
    EXPECT_EQ(zero.X(), 0.0);
    EXPECT_EQ(zero.Y(), 0.0);
    // The translation does not move a vector.
    const gp_XY moved = Transform2d(2, 0, 0, 2, 100, 100).ApplyToVector(gp_XY(0, 5));
    EXPECT_DOUBLE_EQ(moved.X(), 0.0);
    EXPECT_DOUBLE_EQ(moved.Y(), 1.0);
    // A vector whose image is a subnormal length is left as mapped.
    const gp_XY tiny = Transform2d(1e-300, 0, 0, 1e-300, 0, 0).ApplyToVector(gp_XY(1e-10, 0));
    EXPECT_EQ(tiny.X(), 1e-300 * 1e-10);
}
