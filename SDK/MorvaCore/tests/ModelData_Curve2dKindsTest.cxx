// The 2D curve kinds: what their constructors refuse, and the few values
// they compute themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <Geom2d_Circle.hxx>
#include <Standard_ConstructionError.hxx>

#include "ModelData_BSplineCurve2d.hxx"
#include "ModelData_Circle2d.hxx"
#include "ModelData_Ellipse2d.hxx"
#include "ModelData_Factory.hxx"
#include "ModelData_Line2d.hxx"
#include "ModelData_TrimmedCurve2d.hxx"

namespace morva {
namespace {

// Ordered comparisons with NaN are false, so a check such as "radius < 0" would let it through.
// That is why the constructors are tried with it separately from negative values.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The main axis is X in each placement built here; passing false for ccw turns only the Y axis
// round, which makes angles run clockwise.
ModelData_Axis2Placement2d At(double x, double y, bool ccw = true)
{
    return ModelData_Axis2Placement2d(ModelData_Point2d(x, y), ModelData_Direction2d::XDir(), ccw);
}

// Cast succeeds for the curve's own kind and for a wider kind that includes it, so a circle is
// also a conic. A mismatch or a null curve gives a null handle instead of an exception.
TEST(ModelData_Curve2dKindsTest, CastKeepsTheKindOrGivesNull)
{
    const ModelData_Curve2d circle = ModelData_Circle2d(At(0, 0), 1);
    EXPECT_FALSE(ModelData_Circle2d::Cast(circle).IsNull());
    EXPECT_FALSE(ModelData_Conic2d::Cast(circle).IsNull());
    EXPECT_TRUE(ModelData_Ellipse2d::Cast(circle).IsNull());
    EXPECT_TRUE(ModelData_Line2d::Cast(circle).IsNull());
    EXPECT_TRUE(ModelData_TrimmedCurve2d::Cast(ModelData_Curve2d()).IsNull());
    EXPECT_EQ(ModelData_Factory::Create(new Geom2d_Circle(gp_Ax22d(), 2)).Type(), ModelData_Curve2d::Circle);
    EXPECT_TRUE(ModelData_Factory::Create(Handle(Geom2d_Curve)()).IsNull());
}

TEST(ModelData_Curve2dKindsTest, PlacementDirections)
{
    // The direction (0, 2) is reduced to the unit vector (0, 1). Y lies a quarter turn
    // counterclockwise from it, at (-1, 0), or clockwise, at (1, 0), when the last argument is
    // false.
    const ModelData_Axis2Placement2d direct(ModelData_Point2d(1, 2), ModelData_Direction2d(0, 2), true);
    EXPECT_TRUE(direct.IsDirect());
    EXPECT_NEAR(direct.YDirection().X(), -1.0, 1e-15);
    const ModelData_Axis2Placement2d indirect(ModelData_Point2d(1, 2), ModelData_Direction2d(0, 2), false);
    EXPECT_FALSE(indirect.IsDirect());
    EXPECT_NEAR(indirect.YDirection().X(), 1.0, 1e-15);
    // No direction to follow: X.
    const ModelData_Axis2Placement2d zero(ModelData_Point2d(), ModelData_Direction2d(0, 0));
    EXPECT_EQ(zero.XDirection().X(), 1.0);
    // One NaN component is enough to make the whole direction unusable, so it falls back to X like
    // the zero vector.
    const ModelData_Axis2Placement2d nan(ModelData_Point2d(), ModelData_Direction2d(kNaN, 1));
    EXPECT_EQ(nan.XDirection().X(), 1.0);
}

TEST(ModelData_Curve2dKindsTest, ConicParameterOfAPoint)
{
    const ModelData_Circle2d circle(At(1, 1), 2);
    // Seen from the centre (1, 1), the first point lies at (0, 2), a quarter turn from X. The
    // second lies at (0, -2) and must be reported as 3 * pi / 2, not as -pi / 2.
    EXPECT_NEAR(circle.Parameter(ModelData_Point2d(1, 3)), M_PI / 2, 1e-12);
    EXPECT_NEAR(circle.Parameter(ModelData_Point2d(1, -1)), 3 * M_PI / 2, 1e-12);
    const ModelData_Circle2d clockwise(At(0, 0, false), 1);
    // With the Y axis pointing down, (0, -1) is a quarter turn along the curve, not three
    // quarters.
    EXPECT_NEAR(clockwise.Parameter(ModelData_Point2d(0, -1)), M_PI / 2, 1e-12);
    const ModelData_Ellipse2d ellipse(At(0, 0), 2, 1);
    EXPECT_NEAR(ellipse.Parameter(ModelData_Point2d(0, 1)), M_PI / 2, 1e-12);
}

TEST(ModelData_Curve2dKindsTest, ConstructorsRefuseWhatMakesNoCurve)
{
    EXPECT_THROW(ModelData_Circle2d(At(0, 0), -1), Standard_ConstructionError);
    EXPECT_THROW(ModelData_Circle2d(At(0, 0), kNaN), Standard_ConstructionError);
    // The major radius comes first and may not be smaller than the minor one.
    EXPECT_THROW(ModelData_Ellipse2d(At(0, 0), 1, 2), Standard_ConstructionError);
    EXPECT_THROW(ModelData_Ellipse2d(At(0, 0), kNaN, 0), Standard_ConstructionError);
    const ModelData_Circle2d circle(At(0, 0), 1);
    EXPECT_THROW(ModelData_TrimmedCurve2d(ModelData_Curve2d(), 0, 1), Standard_ConstructionError);
    EXPECT_THROW(ModelData_TrimmedCurve2d(circle, kNaN, 1), Standard_ConstructionError);
    // Equal bounds leave no length to trim, even though the basis is periodic and a full turn
    // could be imagined.
    EXPECT_THROW(ModelData_TrimmedCurve2d(circle, 1, 1), Standard_ConstructionError);
    // A line with no direction follows X.
    EXPECT_EQ(ModelData_Line2d(ModelData_Point2d(), ModelData_Direction2d(0, 0)).Direction().X(), 1.0);
}

TEST(ModelData_Curve2dKindsTest, TrimmedCurveOnAPeriodicBasisRunsForward)
{
    const ModelData_Circle2d circle(At(0, 0), 1);
    // The start lies after the end, so the end is taken one turn later: from 3 * pi / 2 to 5 * pi
    // / 2, a length of pi. The middle is then at 2 * pi, where X is 1. An arc with its bounds
    // swapped would have its middle at X = -1.
    const ModelData_TrimmedCurve2d arc(circle, 3 * M_PI / 2, M_PI / 2);
    EXPECT_NEAR(arc.UMax() - arc.UMin(), M_PI, 1e-12);
    EXPECT_NEAR(arc.Value((arc.UMin() + arc.UMax()) / 2).X(), 1.0, 1e-12);
    EXPECT_EQ(arc.BasisCurve().Type(), ModelData_Curve2d::Circle);
}

TEST(ModelData_Curve2dKindsTest, BSplineFromArrays)
{
    const ModelData_Point2d poles[] = {{0, 0}, {1, 2}, {2, 0}};
    const double weights[] = {1, 2, 1};
    const double knots[] = {0, 1};
    // For a curve that is not periodic, the multiplicities must add up to poles + degree + 1, here
    // 3 + 3 = 3 + 2 + 1.
    const int mults[] = {3, 3};
    const ModelData_BSplineCurve2d rational(poles, weights, 3, knots, 2, mults, 2, false);
    EXPECT_TRUE(rational.IsRational());
    EXPECT_EQ(rational.Degree(), 2);
    // Indices of weights start at 1, so Weight(2) is weights[1].
    EXPECT_DOUBLE_EQ(rational.Weight(2), 2.0);
    EXPECT_EQ(rational.Type(), ModelData_Curve2d::BSpline);
    // Null weights are allowed and give a curve that is not rational.
    const ModelData_BSplineCurve2d plain(poles, nullptr, 3, knots, 2, mults, 2, false);
    EXPECT_FALSE(plain.IsRational());
    // At 0.5 the quadratic weighs its poles by 0.25, 0.5 and 0.25, so Y is 0.5 * 2 = 1.
    EXPECT_NEAR(plain.Value(0.5).Y(), 1.0, 1e-12);
}

TEST(ModelData_Curve2dKindsTest, BSplineRefusesDataThatMakeNoCurve)
{
    const ModelData_Point2d poles[] = {{0, 0}, {1, 2}, {2, 0}};
    const ModelData_Point2d nanPoles[] = {{0, 0}, {kNaN, 2}, {2, 0}};
    const double weights[] = {1, 2, 1};
    const double badWeights[] = {1, 0, 1};
    const double nanWeights[] = {1, kNaN, 1};
    const double knots[] = {0, 1};
    const double nanKnots[] = {0, kNaN};
    const double backwards[] = {1, 0};
    const int mults[] = {3, 3};
    // These add up to 5 where three poles of degree 2 need 6.
    const int wrongMults[] = {3, 2};
    // A row spoils one argument and leaves the others usable, so a missing exception points at the
    // check for that argument. The knot count isn't in the table: it is 2 for every row, and new
    // rows must supply arrays that fit it.
    struct Case
    {
        const char* what;
        const ModelData_Point2d* poles;
        const double* weights;
        int nPoles;
        const double* knots;
        const int* mults;
        int degree;
    };
    const Case cases[] = {
        {"one pole", poles, nullptr, 1, knots, mults, 2},
        {"negative count", poles, nullptr, -3, knots, mults, 2},
        {"null poles", nullptr, nullptr, 3, knots, mults, 2},
        {"null knots", poles, nullptr, 3, nullptr, mults, 2},
        {"NaN pole", nanPoles, nullptr, 3, knots, mults, 2},
        {"NaN knot", poles, nullptr, 3, nanKnots, mults, 2},
        {"NaN weight", poles, nanWeights, 3, knots, mults, 2},
        {"zero weight", poles, badWeights, 3, knots, mults, 2},
        {"knots backwards", poles, weights, 3, backwards, mults, 2},
        {"multiplicities disagree", poles, nullptr, 3, knots, wrongMults, 2},
        {"degree 0", poles, nullptr, 3, knots, mults, 0},
        {"degree 30", poles, nullptr, 3, knots, mults, 30},
    };
    for (const Case& c : cases) {
        // Standard_Failure is the base of the Open CASCADE exceptions, so the test asks only for a
        // refusal, not for a particular type.
        EXPECT_THROW(ModelData_BSplineCurve2d(c.poles, c.weights, c.nPoles, c.knots, 2, c.mults, c.degree, false),
                     Standard_Failure)
            << c.what;
    }
}

TEST(ModelData_Curve2dKindsTest, TransformedLeavesTheSourceAndPointsTransform)
{
    const ModelData_Curve2d circle = ModelData_Circle2d(At(1, 0), 1);
    ModelData_Transformation2d shift;
    shift.SetTranslation(gp_XY(5, 0));
    const ModelData_Curve2d moved = circle.Transformed(shift);
    // The circle around (1, 0) starts at X = 2. Shifted by 5 it starts at 7, while the source must
    // still give 2.
    EXPECT_NEAR(moved.Value(0).X(), 7.0, 1e-12);
    EXPECT_NEAR(circle.Value(0).X(), 2.0, 1e-12);

    ModelData_Transformation2d scale;
    scale.SetScaleFactor(2);
    ModelData_Point2d p(1, 2);
    p.Transform(scale);
    EXPECT_EQ(p, ModelData_Point2d(2, 4));
    ModelData_Vector2d v(1, 2);
    v.Transform(shift.Data());
    EXPECT_EQ(v.X(), 1.0) << "a translation does not move a vector";
    // The shift left v at (1, 2), so doubling gives Y = 4.
    v.Transform(scale.Data());
    EXPECT_EQ(v.Y(), 4.0);
}

} // namespace
} // namespace morva
