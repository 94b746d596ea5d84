// Mapping 2D curves by a Transform2d, and the segment-against-chord test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <Convert_CircleToBSplineCurve.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <gp_Circ2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_TransformCurve2d.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

ModelData_Circle2d Circle(double cx, double cy, double r)
{
    return ModelData_Circle2d(ModelData_Axis2Placement2d(ModelData_Point2d(cx, cy), ModelData_Direction2d::XDir()), r);
}

} // namespace

TEST(TransformCurve2dTest, UniformScaleKeepsACircle)
{
    ModelData_Curve2d curve = Circle(0, 0, 2);
    DWGModelG_TransformCurve2d(curve, Transform2d(2, 0, 0, 2, 5, 0));
    ASSERT_EQ(curve.Type(), ModelData_Curve2d::Circle);
    const ModelData_Circle2d circle = ModelData_Circle2d::Cast(curve);
    EXPECT_DOUBLE_EQ(circle.Radius(), 4.0);
    ExpectPoint(gp_Pnt2d(circle.Position().Location().XY()), 5, 0);
    EXPECT_TRUE(circle.Position().IsDirect());
}

TEST(TransformCurve2dTest, NonUniformScaleMakesABSplineOfTheConvertedPoles)
{
    ModelData_Curve2d curve = Circle(0, 0, 2);
    DWGModelG_TransformCurve2d(curve, Transform2d(2, 0, 0, 1, 0, 0));
    ASSERT_EQ(curve.Type(), ModelData_Curve2d::BSpline);
    const Convert_CircleToBSplineCurve reference(gp_Circ2d(gp_Ax22d(), 2.0), Convert_TgtThetaOver2);
    const ModelData_BSplineCurve2d bspline = ModelData_BSplineCurve2d::Cast(curve);
    ASSERT_EQ(bspline.NumberOfPoles(), reference.NbPoles());
    for (int i = 1; i <= reference.NbPoles(); ++i) {
        EXPECT_DOUBLE_EQ(bspline.Pole(i).X(), 2 * reference.Pole(i).X());
        EXPECT_DOUBLE_EQ(bspline.Pole(i).Y(), reference.Pole(i).Y());
        EXPECT_DOUBLE_EQ(bspline.Weight(i), reference.Weight(i));
    }
    // Every point lies on the stretched circle (x/4)² + (y/2)² = 1.
    for (double u = bspline.UMin(); u < bspline.UMax(); u += 0.1) {
        const gp_Pnt2d p = bspline.Value(u);
        EXPECT_NEAR(p.X() * p.X() / 16 + p.Y() * p.Y() / 4, 1.0, 1e-12);
    }
}

TEST(TransformCurve2dTest, MirrorKeepsACircleWithAnIndirectPlacement)
{
    const Transform2d mirror(-1, 0, 0, 1, 0, 0);
    ModelData_Curve2d full = Circle(3, 0, 1);
    DWGModelG_TransformCurve2d(full, mirror);
    ASSERT_EQ(full.Type(), ModelData_Curve2d::Circle);
    EXPECT_FALSE(ModelData_Circle2d::Cast(full).Position().IsDirect());

    ModelData_Curve2d arc = ModelData_TrimmedCurve2d(Circle(3, 0, 1), 0, M_PI / 2);
    DWGModelG_TransformCurve2d(arc, mirror);
    ASSERT_EQ(arc.Type(), ModelData_Curve2d::Trimmed);
    EXPECT_DOUBLE_EQ(arc.UMin(), 0.0);
    EXPECT_DOUBLE_EQ(arc.UMax(), M_PI / 2);
    ExpectPoint(arc.Value(arc.UMin()), -4, 0);
    ExpectPoint(arc.Value(arc.UMax()), -3, 1);
}

TEST(TransformCurve2dTest, TrimmedArcUnderNonUniformScaleKeepsItsEnds)
{
    // The B-spline of a whole circle is not parameterised by the angle, so
    // the arc's own range is what is converted.
    struct Case
    {
        double first, last;
    };
    const Case cases[] = {{0, M_PI / 2}, {1, 2.5}, {3 * M_PI / 2, M_PI / 2 + 2 * M_PI}, {0.2, 0.2 + 2 * M_PI}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ModelData_Curve2d arc = ModelData_TrimmedCurve2d(Circle(1, 1, 1), c.first, c.last);
        const gp_Pnt2d start = arc.Value(arc.UMin());
        const gp_Pnt2d end = arc.Value(arc.UMax());
        const Transform2d t(2, 0, 0, 1, 0, 0);
        DWGModelG_TransformCurve2d(arc, t);
        ASSERT_EQ(arc.Type(), ModelData_Curve2d::Trimmed);
        EXPECT_EQ(ModelData_TrimmedCurve2d::Cast(arc).BasisCurve().Type(), ModelData_Curve2d::BSpline);
        ExpectPoint(arc.Value(arc.UMin()), 2 * start.X(), start.Y());
        ExpectPoint(arc.Value(arc.UMax()), 2 * end.X(), end.Y());
        for (int i = 0; i <= 10; ++i) {
            const gp_Pnt2d p = arc.Value(arc.UMin() + (arc.UMax() - arc.UMin()) * i / 10);
            EXPECT_NEAR(std::pow((p.X() - 2) / 2, 2) + std::pow(p.Y() - 1, 2), 1.0, 1e-12);
        }
    }
    ModelData_Ellipse2d ellipse(ModelData_Axis2Placement2d(ModelData_Point2d(0, 0), ModelData_Direction2d(1, 1)), 2, 1);
    ModelData_Curve2d piece = ModelData_TrimmedCurve2d(ellipse, 0.5, 2);
    const gp_Pnt2d end = piece.Value(piece.UMax());
    DWGModelG_TransformCurve2d(piece, Transform2d(1, 0, 0, 3, 0, 0));
    ExpectPoint(piece.Value(piece.UMax()), end.X(), 3 * end.Y());
}

TEST(TransformCurve2dTest, TrimmedLineBecomesASegment)
{
    ModelData_Curve2d half = MakeSegment2d(gp_XY(0, 0), gp_XY(1, 0));
    DWGModelG_TransformCurve2d(half, Transform2d(0.5, 0, 0, 0.5, 0, 0));
    ASSERT_EQ(half.Type(), ModelData_Curve2d::Trimmed);
    EXPECT_DOUBLE_EQ(half.UMin(), 0.0);
    EXPECT_DOUBLE_EQ(half.UMax(), 0.5);

    ModelData_Curve2d flattened = MakeSegment2d(gp_XY(0, 0), gp_XY(1, 0));
    DWGModelG_TransformCurve2d(flattened, Transform2d(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(flattened.IsNull());

    // A segment that OCCT made itself (parameters not starting at 0).
    ModelData_Curve2d segment(GCE2d_MakeSegment(gp_Pnt2d(1, 1), gp_Pnt2d(2, 1)).Value());
    DWGModelG_TransformCurve2d(segment, Transform2d(0, -1, 1, 0, 0, 0));
    ExpectPoint(segment.Value(segment.UMin()), -1, 1);
    ExpectPoint(segment.Value(segment.UMax()), -1, 2);
}

TEST(TransformCurve2dTest, LineAndEllipse)
{
    ModelData_Curve2d line = ModelData_Line2d(ModelData_Point2d(1, 0), ModelData_Direction2d(1, 0));
    DWGModelG_TransformCurve2d(line, Transform2d(0, -3, 3, 0, 1, 1));
    ASSERT_EQ(line.Type(), ModelData_Curve2d::Line);
    ExpectPoint(gp_Pnt2d(ModelData_Line2d::Cast(line).Location().XY()), 1, 4);
    EXPECT_NEAR(ModelData_Line2d::Cast(line).Direction().Y(), 1.0, 1e-15);

    ModelData_Curve2d ellipse =
        ModelData_Ellipse2d(ModelData_Axis2Placement2d(ModelData_Point2d(0, 0), ModelData_Direction2d::XDir()), 2, 1);
    DWGModelG_TransformCurve2d(ellipse, Transform2d(0, -2, 2, 0, 0, 0));
    ASSERT_EQ(ellipse.Type(), ModelData_Curve2d::Ellipse);
    EXPECT_DOUBLE_EQ(ModelData_Ellipse2d::Cast(ellipse).MajorRadius(), 4.0);
    EXPECT_DOUBLE_EQ(ModelData_Ellipse2d::Cast(ellipse).MinorRadius(), 2.0);
    ExpectPoint(ellipse.Value(0), 0, 4);

    ModelData_Curve2d stretched =
        ModelData_Ellipse2d(ModelData_Axis2Placement2d(ModelData_Point2d(0, 0), ModelData_Direction2d::XDir()), 2, 1);
    DWGModelG_TransformCurve2d(stretched, Transform2d(1, 0, 0, 5, 0, 0));
    EXPECT_EQ(stretched.Type(), ModelData_Curve2d::BSpline);
}

TEST(TransformCurve2dTest, BSplinePolesMoveOnACopy)
{
    const ModelData_Point2d poles[] = {{0, 0}, {1, 1}, {2, 0}};
    const double knots[] = {0, 1};
    const int mults[] = {3, 3};
    const ModelData_BSplineCurve2d original(poles, nullptr, 3, knots, 2, mults, 2, false);
    ModelData_Curve2d moved = original;
    DWGModelG_TransformCurve2d(moved, Transform2d(1, 0, 0, 1, 10, 0));
    ASSERT_EQ(moved.Type(), ModelData_Curve2d::BSpline);
    EXPECT_DOUBLE_EQ(ModelData_BSplineCurve2d::Cast(moved).Pole(2).X(), 11.0);
    EXPECT_DOUBLE_EQ(original.Pole(2).X(), 1.0) << "another holder of the geometry keeps it";
}

TEST(TransformCurve2dTest, OtherKindsAndNullCurvesAreLeftAlone)
{
    ModelData_Curve2d offset(new Geom2d_OffsetCurve(Circle(0, 0, 1).Data(), 1.0));
    const Handle(Geom2d_Curve) before = offset.Data();
    DWGModelG_TransformCurve2d(offset, Transform2d(2, 0, 0, 2, 1, 1));
    EXPECT_EQ(offset.Data(), before);
    ModelData_Curve2d null;
    DWGModelG_TransformCurve2d(null, Transform2d(2, 0, 0, 2, 1, 1));
    EXPECT_TRUE(null.IsNull());
}

TEST(TransformCurve2dTest, NonFiniteTransformGivesNull)
{
    ModelData_Curve2d circle = Circle(0, 0, 1);
    DWGModelG_TransformCurve2d(circle, Transform2d(1, 0, 0, 1, std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_TRUE(circle.IsNull());
}

TEST(TransformCurve2dTest, PlacementUnderAMirrorIsIndirect)
{
    ModelData_Axis2Placement2d placement(ModelData_Point2d(1, 2), ModelData_Direction2d(1, 0));
    DWGModelG_TransformPlacement2d(placement, Transform2d(1, 0, 0, -1, 0, 0));
    ExpectPoint(gp_Pnt2d(placement.Location().XY()), 1, -2);
    EXPECT_DOUBLE_EQ(placement.XDirection().X(), 1.0);
    EXPECT_DOUBLE_EQ(placement.YDirection().Y(), -1.0);
    EXPECT_FALSE(placement.IsDirect());
}

TEST(TransformCurve2dTest, SegmentCrossesChord)
{
    struct Case
    {
        const char* what;
        gp_Pnt2d q0, q1;
        bool crosses;
        double x, y;
    };
    const Case cases[] = {
        {"across", {1, -1}, {1, 1}, true, 1, 0},
        {"beyond the end", {3, -1}, {3, 1}, false, 0, 0},
        {"parallel", {0, 1}, {2, 1}, false, 0, 0},
        {"touching the segment's end", {2, -1}, {2, 1}, true, 2, 0},
        {"short of the chord", {1, 0.5}, {1, 2}, false, 0, 0},
    };
    for (const Case& c : cases) {
        gp_Pnt2d crossing;
        const Handle(Geom2d_TrimmedCurve) chord = GCE2d_MakeSegment(c.q0, c.q1).Value();
        EXPECT_EQ(DWGModelG_SegmentCrossesChord(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0), chord, crossing), c.crosses)
            << c.what;
        if (c.crosses) {
            ExpectPoint(crossing, c.x, c.y);
        }
    }
    gp_Pnt2d crossing;
    // A vertical segment (d.x = 0) and a closed curve (no chord).
    EXPECT_TRUE(DWGModelG_SegmentCrossesChord(gp_Pnt2d(1, -1), gp_Pnt2d(1, 1),
                                              GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)).Value(), crossing));
    ExpectPoint(crossing, 1, 0);
    EXPECT_FALSE(DWGModelG_SegmentCrossesChord(gp_Pnt2d(-5, 0), gp_Pnt2d(5, 0), Circle(0, 0, 1).Data(), crossing));
    EXPECT_FALSE(DWGModelG_SegmentCrossesChord(gp_Pnt2d(1, 1), gp_Pnt2d(1, 1),
                                               GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 2)).Value(), crossing));
}
