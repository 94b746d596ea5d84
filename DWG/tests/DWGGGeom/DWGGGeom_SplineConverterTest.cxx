// Splines by control points and by fit points as 2D B-splines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <ModelData_BSplineCurve2d.hxx>

#include "DWGGGeom_SplineConverter.hxx"
#include "DWGSchema_Spline.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// NaN compares false with every number, so an ordering test such as "next < previous" does not
// catch it; the cases below need it refused explicitly.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds a spline that has only the control-point half; fitPoints stays null. The rational flag
// keeps its default of false even when weights are passed, so the tests that use weights depend on
// the weight list and not on the flag.
Base_Handle<DWGSchema_Spline> ControlPointSpline(uint32_t degree, DWGBase_Vector<double> knots,
                                                 DWGBase_Vector<DWGBase_Point3d> poles,
                                                 DWGBase_Vector<double> weights = {})
{
    Base_Handle<DWGSchema_Spline> spline;
    // The handle is empty until Create fills it, so this must come before the first field is set.
    DWGSchema_Spline::Create(spline);
    spline->degree = degree;
    spline->controlPoints = std::make_unique<DWGSchema_Spline::ControlPointsDataType>();
    spline->controlPoints->knots = std::move(knots);
    spline->controlPoints->controlPoints = std::move(poles);
    spline->controlPoints->weights = std::move(weights);
    return spline;
}

// Builds a spline that has only the fit-point half. The kind is a plain integer so that a test can
// also pass a value outside the enumeration.
Base_Handle<DWGSchema_Spline> FitPointSpline(DWGBase_Vector<DWGBase_Point3d> points, uint32_t kind,
                                             DWGBase_Point3d start = {}, DWGBase_Point3d end = {})
{
    Base_Handle<DWGSchema_Spline> spline;
    DWGSchema_Spline::Create(spline);
    spline->degree = 3;
    spline->knotParameterization = kind;
    spline->fitPoints = std::make_unique<DWGSchema_Spline::FitPointsDataType>();
    spline->fitPoints->fitPoints = std::move(points);
    spline->fitPoints->startTangent = start;
    spline->fitPoints->endTangent = end;
    return spline;
}

// With degree 3 these four poles need 4 + 3 + 1 = 8 knots; the cases below rely on that count.
const DWGBase_Vector<DWGBase_Point3d> kFourPoles = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};

// Calls the parameter computation directly, without building a curve, and copies the result into a
// vector that can be compared whole. Only x and y are passed on, so z cannot affect the result.
std::vector<double> Parameters(const DWGBase_Vector<DWGBase_Point3d>& points, uint32_t kind)
{
    TColgp_HArray1OfPnt2d array(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The array starts at 1 and the vector at 0, hence the shift.
        array.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(points[i].x, points[i].y));
    }
    const auto parameters = DWGGGeom_SplineConverter::ComputeFitParameters(array, array.Length(), kind);
    return std::vector<double>(parameters->begin(), parameters->end());
}

} // namespace

// Create leaves both data pointers null, which the converter must answer with a null curve and not
// a dereference.
TEST(SplineConverterTest, NoDataGivesNull)
{
    Base_Handle<DWGSchema_Spline> spline;
    DWGSchema_Spline::Create(spline);
    EXPECT_TRUE(DWGGGeom_SplineConverter::Convert(*spline, 1.0).IsNull());
}

TEST(SplineConverterTest, ClampedCubicKeepsEveryPole)
{
    // Each end knot occurs four times, degree + 1, so the curve is clamped and nothing has to be
    // trimmed. The scale of 10 takes the second pole from (1, 2) to (10, 20).
    const auto spline = ControlPointSpline(3, {0, 0, 0, 0, 1, 1, 1, 1}, kFourPoles);
    const ModelData_BSplineCurve2d curve =
        ModelData_BSplineCurve2d::Cast(DWGGGeom_SplineConverter::Convert(*spline, 10.0));
    ASSERT_FALSE(curve.IsNull());
    ASSERT_EQ(curve.NumberOfPoles(), 4);
    EXPECT_EQ(curve.Degree(), 3);
    EXPECT_FALSE(curve.IsRational());
    EXPECT_EQ(curve.Pole(2), ModelData_Point2d(10, 20));
    EXPECT_EQ(curve.Pole(4), ModelData_Point2d(40, 0));
    // A clamped curve ends on its last pole, here (4, 0) scaled by 10.
    EXPECT_NEAR(curve.Value(curve.UMax()).Distance(gp_Pnt2d(40, 0)), 0, 1e-9);
}

TEST(SplineConverterTest, UnclampedStartLosesItsFirstKnotAndPole)
{
    // The first knot occurs only once. Dropping it and the first pole leaves 7 knots and 3 poles,
    // which still fit degree 3: 3 + 3 + 1 = 7. The new first pole is (1, 2) scaled by 2.
    const auto plain = ControlPointSpline(3, {0, 1, 2, 3, 4, 5, 6, 7}, kFourPoles);
    const ModelData_BSplineCurve2d trimmed =
        ModelData_BSplineCurve2d::Cast(DWGGGeom_SplineConverter::Convert(*plain, 2.0));
    ASSERT_FALSE(trimmed.IsNull());
    EXPECT_EQ(trimmed.NumberOfPoles(), 3);
    EXPECT_EQ(trimmed.Pole(1), ModelData_Point2d(2, 4));
    EXPECT_EQ(trimmed.NumberOfKnots(), 7);
    EXPECT_DOUBLE_EQ(trimmed.Knot(1), 1.0);

    // With weights, the first weight goes too.
    DWGBase_Vector<DWGBase_Point3d> five = kFourPoles;
    // The extra pole in front and its weight of 9 are the ones that must disappear. Of 9 knots, 5
    // poles and 5 weights, 8, 4 and 4 remain, so each remaining pole must keep its own weight,
    // from 1 to 4.
    five.insert(five.begin(), {-1, -1, 0});
    const auto longer = ControlPointSpline(3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, five, {9, 1, 2, 3, 4});
    const ModelData_BSplineCurve2d curve =
        ModelData_BSplineCurve2d::Cast(DWGGGeom_SplineConverter::Convert(*longer, 1.0));
    ASSERT_FALSE(curve.IsNull());
    EXPECT_EQ(curve.NumberOfPoles(), 4);
    EXPECT_EQ(curve.Pole(1), ModelData_Point2d(0, 0));
    EXPECT_DOUBLE_EQ(curve.Weight(1), 1.0);
    EXPECT_DOUBLE_EQ(curve.Weight(4), 4.0);
    EXPECT_EQ(curve.NumberOfKnots(), 8);
    EXPECT_DOUBLE_EQ(curve.Knot(1), 1.0);
}

TEST(SplineConverterTest, ControlPointDataThatMakeNoCurveAreLoggedAndNull)
{
    struct Case
    {
        const char* what;
        uint32_t degree;
        DWGBase_Vector<double> knots;
        DWGBase_Vector<DWGBase_Point3d> poles;
        DWGBase_Vector<double> weights;
    };
    // Most rows spoil one thing and keep the rest consistent. The decreasing row has five poles,
    // so its 9 knots are the right number and only the step from 2 to 1 is wrong. The huge degree
    // fits uint32_t but exceeds the largest 32-bit int, 2147483647, so it has to be refused before
    // it is narrowed.
    const Case cases[] = {
        {"no knots", 3, {}, kFourPoles, {}},
        {"no poles", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {}, {}},
        {"too few knots", 3, {0, 0, 0, 0, 1, 1, 1}, kFourPoles, {}},
        {"decreasing knots", 3, {0, 0, 0, 0, 2, 1, 1, 1, 1},
         {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {5, 0, 0}}, {}},
        {"degree 0", 0, {0, 1, 2, 3}, kFourPoles, {}},
        {"huge degree", 4000000000u, {0, 0, 1, 1}, kFourPoles, {}},
        {"weights short", 3, {0, 0, 0, 0, 1, 1, 1, 1}, kFourPoles, {1, 1}},
        {"zero weight", 3, {0, 0, 0, 0, 1, 1, 1, 1}, kFourPoles, {1, 0, 1, 1}},
        {"NaN knot", 3, {0, 0, 0, 0, kNaN, 1, 1, 1}, kFourPoles, {}},
        {"NaN pole", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0, 0}, {kNaN, 2, 0}, {3, 2, 0}, {4, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so that the single expected record belongs to that row alone.
        dwgtest::LogCapture log;
        const auto spline = ControlPointSpline(c.degree, c.knots, c.poles, c.weights);
        EXPECT_TRUE(DWGGGeom_SplineConverter::Convert(*spline, 1.0).IsNull()) << c.what;
        EXPECT_EQ(log.records.size(), 1u) << c.what;
    }
}

TEST(SplineConverterTest, FitParameters)
{
    // In x and y each step is 3 by 4, so its length is 5 and the sums are 0, 5 and 10. The z
    // values differ so that a length taken in 3D would fail the test.
    const DWGBase_Vector<DWGBase_Point3d> points = {{0, 0, 0}, {3, 4, 7}, {6, 8, -2}};
    EXPECT_EQ(Parameters(points, DWGSchema_Spline::ChordLength), (std::vector<double>{0, 5, 10}));
    const auto root = Parameters(points, DWGSchema_Spline::SquareRootChordLength);
    EXPECT_DOUBLE_EQ(root[1], std::sqrt(5.0));
    // The root is taken of the accumulated length, 5 + 5 = 10, and is not the sum of two roots of
    // 5.
    EXPECT_DOUBLE_EQ(root[2], std::sqrt(10.0));
    EXPECT_EQ(Parameters(points, DWGSchema_Spline::Uniform), (std::vector<double>{0, 1, 2}));
    // Custom and unknown kinds fall back to the chord length.
    EXPECT_EQ(Parameters(points, DWGSchema_Spline::Custom), (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(Parameters(points, 99), (std::vector<double>{0, 5, 10}));
}

TEST(SplineConverterTest, FitPointsAreInterpolatedAndScaled)
{
    const auto spline = FitPointSpline({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}, {9, 4, 0}}, DWGSchema_Spline::ChordLength);
    const ModelData_Curve2d curve = DWGGGeom_SplineConverter::Convert(*spline, 10.0);
    ASSERT_EQ(curve.Type(), ModelData_Curve2d::BSpline);
    EXPECT_DOUBLE_EQ(curve.UMin(), 0.0);
    // Parameters follow the scaled points: each chord of 5 becomes 50, so the four points lie at
    // 0, 50, 100 and 150. The checks at 50 and 150 must therefore hit the second and the last
    // point.
    EXPECT_DOUBLE_EQ(curve.UMax(), 50 + 50 + 50);
    EXPECT_NEAR(curve.Value(50).Distance(gp_Pnt2d(30, 40)), 0, 1e-9);
    EXPECT_NEAR(curve.Value(150).Distance(gp_Pnt2d(90, 40)), 0, 1e-9);
}

TEST(SplineConverterTest, TangentsAreUsedOnlyWhenBothAreGiven)
{
    const DWGBase_Vector<DWGBase_Point3d> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    struct Case
    {
        const char* what;
        DWGBase_Point3d start, end;
        bool used;
    };
    // The second row's end tangent has only a z part, which vanishes in 2D, so it counts as not
    // given and the start tangent is ignored too.
    const Case cases[] = {
        {"both zero", {0, 0, 0}, {0, 0, 0}, false},
        {"only the start", {0, 1, 0}, {0, 0, 5}, false},
        {"both", {0, 1, 0}, {0, -1, 0}, true},
    };
    // The reference curve without tangents; rows whose tangents are ignored must start in the same
    // direction as this one.
    const ModelData_Curve2d plain = DWGGGeom_SplineConverter::Convert(*FitPointSpline(points, 0), 1.0);
    for (const Case& c : cases) {
        const ModelData_Curve2d curve =
            DWGGGeom_SplineConverter::Convert(*FitPointSpline(points, 0, c.start, c.end), 1.0);
        ASSERT_FALSE(curve.IsNull()) << c.what;
        gp_Pnt2d p;
        gp_Vec2d d, dPlain;
        curve.Data()->D1(curve.UMin(), p, d);
        plain.Data()->D1(plain.UMin(), p, dPlain);
        if (c.used) {
            // Only the angle is compared, because the length of the derivative depends on the
            // parameterization.
            EXPECT_NEAR(d.Angle(gp_Vec2d(0, 1)), 0.0, 1e-9) << c.what;
        } else {
            EXPECT_NEAR(d.Angle(dPlain), 0.0, 1e-12) << c.what;
        }
    }
    // Tangents are directions: the length scale leaves them alone.
    const ModelData_Curve2d scaled =
        DWGGGeom_SplineConverter::Convert(*FitPointSpline(points, 0, {0, 1, 0}, {0, -1, 0}), 100.0);
    gp_Pnt2d p;
    gp_Vec2d d;
    scaled.Data()->D1(scaled.UMin(), p, d);
    EXPECT_NEAR(d.Angle(gp_Vec2d(0, 1)), 0.0, 1e-9);
}

TEST(SplineConverterTest, FitPointsThatCannotBeInterpolatedGiveNull)
{
    struct Case
    {
        const char* what;
        DWGBase_Vector<DWGBase_Point3d> points;
        uint32_t kind;
    };
    // A repeated point gives a chord of length 0 and so two equal parameters. The uniform row
    // shows that this is not the only ground for refusal: its parameters 0, 1, 2, 3 are distinct,
    // yet the result must still be null.
    const Case cases[] = {
        {"no points", {}, 0},
        {"one point", {{1, 1, 0}}, 0},
        {"repeated point", {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}}, 0},
        {"repeated point, uniform", {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}}, 2},
        {"all one point", {{1, 1, 0}, {1, 1, 0}}, 1},
        {"NaN point", {{0, 0, 0}, {kNaN, 1, 0}, {2, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        dwgtest::LogCapture log;
        EXPECT_TRUE(DWGGGeom_SplineConverter::Convert(*FitPointSpline(c.points, c.kind), 1.0).IsNull()) << c.what;
        // Unlike bad control-point data, which logs one record, fit points that fail leave the log
        // empty.
        EXPECT_TRUE(log.records.empty()) << c.what;
    }
}
