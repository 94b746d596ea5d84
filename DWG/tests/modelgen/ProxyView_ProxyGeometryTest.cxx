// The geometry that proxy-graphics records become: circles and arcs in the
// XY plane, polylines through their points, texts placed above their
// position, solid outlines and the transforms of push records.
#include <gtest/gtest.h>

#include <cmath>

#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>
#include <ModelData_TextProperties.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_ProxyEntityConverter.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicCircularArc.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

using Converter = DWGModelG_ProxyEntityConverter;

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

DWGSchema_ProxyGraphicCircle* MakeCircle(DWGSchema_ProxyGraphicCircle& circle, DWGBase_Point3d center, double radius,
                                         DWGBase_Point3d normal)
{
    circle.center = center;
    circle.radius = radius;
    circle.normal = normal;
    return &circle;
}

std::array<double, 16> Matrix(double scale, double tx, double ty, double tz)
{
    return {scale, 0, 0, tx, 0, scale, 0, ty, 0, 0, scale, tz, 0, 0, 0, 1};
}

} // namespace

// Circles are drawn only in the XY plane; a normal pointing down draws the
// same counter-clockwise circle.
TEST(ProxyView_ProxyGeometry, CirclesOnlyInTheXYPlane)
{
    struct Case
    {
        DWGBase_Point3d center;
        DWGBase_Point3d normal;
        double radius;
        bool drawn;
    };
    const Case cases[] = {
        {{1, 2, 0}, {0, 0, 1}, 3, true},      {{1, 2, 0}, {0, 0, -1}, 3, true},
        {{1, 2, 1e-6}, {0, 0, 1}, 3, false},  {{1, 2, 9e-8}, {0, 0, 1}, 3, true},
        {{1, 2, 0}, {1e-5, 0, 1}, 3, false},  {{1, 2, 0}, {0, 9e-6, 1}, 3, true},
        {{1, 2, 0}, {0, 0, 9e-6}, 3, false},  {{1, 2, 0}, {0, 0, 1}, -3, true},
        {{1, 2, 0}, {0, 0, 1}, 0, false},     {{NAN, 2, 0}, {0, 0, 1}, 3, false},
        {{1, 2, 0}, {0, 0, 1}, INFINITY, false},
    };
    for (const Case& c : cases) {
        DWGSchema_ProxyGraphicCircle record;
        const ModelData_Curve2d curve = Converter::CircleCurve(*MakeCircle(record, c.center, c.radius, c.normal), 2.0);
        ASSERT_EQ(!curve.IsNull(), c.drawn) << c.center.z << " " << c.normal.x << " " << c.normal.z << " " << c.radius;
        if (!c.drawn) {
            continue;
        }
        const ModelData_Circle2d circle = ModelData_Circle2d::Cast(curve);
        EXPECT_DOUBLE_EQ(circle.Radius(), 6.0);
        ExpectPoint(circle.Value(0.0), 2.0 + 6.0, 4.0);
        ExpectPoint(circle.Value(M_PI / 2.0), 2.0, 4.0 + 6.0);
    }
}

// An arc runs from its start vector through its sweep; a clockwise sweep,
// or a counter-clockwise one about a downward normal, gives the short arc on
// the other side, not its complement.
TEST(ProxyView_ProxyGeometry, ArcsRunThroughTheirSweep)
{
    struct Case
    {
        double sweep;
        double normalZ;
        double midX, midY; // the arc's middle point, s = 2
        double length;     // parameter range
    };
    const double h = std::sqrt(0.5) * 2.0;
    const Case cases[] = {
        {M_PI / 2.0, 1.0, 2.0 + h, 2.0 + h, M_PI / 2.0},
        {-M_PI / 2.0, 1.0, 2.0 + h, 2.0 - h, M_PI / 2.0},
        {M_PI / 2.0, -1.0, 2.0 + h, 2.0 - h, M_PI / 2.0},
        {1.5 * M_PI, 1.0, 2.0 - h, 2.0 + h, 1.5 * M_PI},
    };
    for (const Case& c : cases) {
        DWGSchema_ProxyGraphicCircularArc arc;
        arc.center = {1, 1, 0};
        arc.radius = 1;
        arc.normal = {0, 0, c.normalZ};
        arc.startVector = {1, 0, 0};
        arc.sweepAngle = c.sweep;
        const ModelData_Curve2d curve = Converter::ArcCurve(arc, 2.0);
        ASSERT_FALSE(curve.IsNull()) << c.sweep;
        EXPECT_EQ(curve.Type(), ModelData_Curve2d::Trimmed);
        EXPECT_NEAR(curve.UMax() - curve.UMin(), c.length, 1e-9) << c.sweep << " " << c.normalZ;
        ExpectPoint(curve.Value((curve.UMin() + curve.UMax()) / 2.0), c.midX, c.midY);
    }
}

// A whole turn is the full circle; no sweep, or a start vector off the
// plane, draws nothing.
TEST(ProxyView_ProxyGeometry, ArcsOfAWholeTurnOrNoSweep)
{
    DWGSchema_ProxyGraphicCircularArc arc;
    arc.center = {0, 0, 0};
    arc.radius = 1;
    arc.normal = {0, 0, 1};
    arc.startVector = {0, 1, 0};
    arc.sweepAngle = 2.0 * M_PI;
    EXPECT_EQ(Converter::ArcCurve(arc, 1.0).Type(), ModelData_Curve2d::Circle);
    arc.sweepAngle = 0.0;
    EXPECT_TRUE(Converter::ArcCurve(arc, 1.0).IsNull());
    arc.sweepAngle = 1.0;
    arc.startVector.z = 1e-6;
    EXPECT_TRUE(Converter::ArcCurve(arc, 1.0).IsNull());
    arc.startVector.z = 0.0;
    arc.center.z = 1e-7;
    EXPECT_TRUE(Converter::ArcCurve(arc, 1.0).IsNull());
}

// A polyline is a degree-1 B-spline through every scaled point in order,
// back to the first when closed; too few or non-finite points give none.
TEST(ProxyView_ProxyGeometry, PolylinesRunThroughTheirPoints)
{
    const DWGBase_Vector<DWGBase_Point3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    const ModelData_Curve2d open = Converter::AddPolyline(points, 3.0, false);
    ASSERT_EQ(open.Type(), ModelData_Curve2d::BSpline);
    ExpectPoint(open.Value(open.UMin()), 0, 0);
    ExpectPoint(open.Value(open.UMin() + 1.0), 3, 0);
    ExpectPoint(open.Value(open.UMax()), 3, 6);
    EXPECT_DOUBLE_EQ(open.UMax() - open.UMin(), 2.0);

    const ModelData_Curve2d closed = Converter::AddPolyline(points, 3.0, true);
    ASSERT_EQ(closed.Type(), ModelData_Curve2d::BSpline);
    ExpectPoint(closed.Value(closed.UMin() + 2.0), 3, 6);
    ExpectPoint(closed.Value(closed.UMax()), 0, 0);
    EXPECT_DOUBLE_EQ(closed.UMax() - closed.UMin(), 3.0);

    EXPECT_TRUE(Converter::AddPolyline({}, 1.0, true).IsNull());
    EXPECT_TRUE(Converter::AddPolyline({{1, 1, 0}}, 1.0, false).IsNull());
    EXPECT_TRUE(Converter::AddPolyline({{0, 0, 0}, {NAN, 1, 0}}, 1.0, false).IsNull());
}

// Texts sit one font size above their position across their direction; an
// unrotated one moves a quarter font size along it.
TEST(ProxyView_ProxyGeometry, TextsArePlacedAboveTheirPosition)
{
    const Base_UTF16String stored(std::u16string(u"Door\0", 5));
    {
        const ModelData_DrawingText text = Converter::AddText({10, 20, 0}, {0, 1, 0}, stored, 2.0, 3.0);
        ASSERT_FALSE(text.IsNull());
        EXPECT_FLOAT_EQ(text.FontSize(), 6.0f);
        EXPECT_NEAR(text.TextProperties().Rotation(), 90.0f, 1e-5);
        ExpectPoint(gp_Pnt2d(text.TextOrigin().XY()), 30.0 - 6.0, 60.0, 1e-9);
        EXPECT_EQ(text.Text(), Base_UTF16String("Door"));
    }
    {
        const ModelData_DrawingText text = Converter::AddText({10, 20, 0}, {5, 0, 0}, stored, 2.0, 3.0);
        EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 0.0f);
        ExpectPoint(gp_Pnt2d(text.TextOrigin().XY()), 30.0 + 1.5, 60.0 + 6.0);
    }
    {
        // No usable direction: unrotated.
        const ModelData_DrawingText text = Converter::AddText({0, 0, 0}, {1e-7, 0, 0}, stored, 1.0, 1.0);
        EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 0.0f);
        ExpectPoint(gp_Pnt2d(text.TextOrigin().XY()), 0.25, 1.0);
    }
    {
        // Turned clockwise: a negative rotation.
        const ModelData_DrawingText text = Converter::AddText({0, 0, 0}, {0, -1, 0}, stored, 1.0, 1.0);
        EXPECT_NEAR(text.TextProperties().Rotation(), -90.0f, 1e-5);
        ExpectPoint(gp_Pnt2d(text.TextOrigin().XY()), 1.0, 0.0);
    }
    EXPECT_TRUE(Converter::AddText({NAN, 0, 0}, {1, 0, 0}, stored, 1.0, 1.0).IsNull());
    EXPECT_TRUE(Converter::AddText({0, 0, 0}, {1, 0, 0}, stored, INFINITY, 1.0).IsNull());
}

// A filled outline becomes a solid hatch with it as its one outer contour.
TEST(ProxyView_ProxyGeometry, SolidHatchOfAnOutline)
{
    const ModelData_Curve2d outline = Converter::AddPolyline({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1.0, true);
    const ModelData_DrawingHatch hatch = Converter::SolidHatch(outline);
    ASSERT_FALSE(hatch.IsNull());
    ASSERT_EQ(hatch.NumberOfContours(), 1u);
    EXPECT_EQ(hatch.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    EXPECT_EQ(hatch.Pattern(), ModelData_DrawingHatch::Solid);
    EXPECT_EQ(hatch.Contour(0).NumberOfCurves(), 1u);
    EXPECT_TRUE(Converter::SolidHatch(MakeSegment2d(gp_XY(0, 0), gp_XY(1, 0))).IsNull());
    EXPECT_TRUE(Converter::SolidHatch(ModelData_Curve2d()).IsNull());
}

// A push record's translation (times s) and uniform scale act before the
// transform already on the stack.
TEST(ProxyView_ProxyGeometry, PushedTransformActsBeforeTheCurrentOne)
{
    const Transform2d identity;
    {
        const Transform2d t = Converter::PushedTransform(identity, Matrix(2, 10, 0, 0), 3.0);
        ExpectPoint(gp_Pnt2d(t.Apply(gp_XY(0, 0))), 30, 0);
        ExpectPoint(gp_Pnt2d(t.Apply(gp_XY(1, 0))), 32, 0);
    }
    {
        // Inside an insert that moves by (100, 0): the proxy's own placement
        // comes first.
        const Transform2d insert(1, 0, 0, 1, 100, 0);
        const Transform2d t = Converter::PushedTransform(insert, Matrix(2, 10, 0, 0), 1.0);
        ExpectPoint(gp_Pnt2d(t.Apply(gp_XY(1, 1))), 112, 2);
    }
    {
        // The rotation of the matrix is not applied.
        const std::array<double, 16> turned = {0, -1, 0, 5, 1, 0, 0, 6, 0, 0, 1, 0, 0, 0, 0, 1};
        const Transform2d t = Converter::PushedTransform(identity, turned, 1.0);
        ExpectPoint(gp_Pnt2d(t.Apply(gp_XY(1, 0))), 6, 6);
    }
    const Transform2d top(2, 0, 0, 2, 1, 1);
    for (const std::array<double, 16>& degenerate :
         {Matrix(0, 10, 0, 0), std::array<double, 16>{}, Matrix(NAN, 0, 0, 0), Matrix(1, INFINITY, 0, 0)}) {
        const Transform2d t = Converter::PushedTransform(top, degenerate, 1.0);
        EXPECT_EQ(t.m00, 2.0);
        EXPECT_EQ(t.m11, 2.0);
        EXPECT_EQ(t.tx, 1.0);
        EXPECT_EQ(t.ty, 1.0);
    }
}

// Only the three listed class names are skipped, exactly as written.
TEST(ProxyView_ProxyGeometry, SkippedClassesMatchExactly)
{
    const auto& skipped = DWGModelG_ProxyClassesToSkip();
    EXPECT_EQ(skipped.count("AcDbWipeout"), 1u);
    EXPECT_EQ(skipped.count("AecDbMassElem"), 1u);
    EXPECT_EQ(skipped.count("AcDbLight"), 1u);
    EXPECT_EQ(skipped.count("ACDBWIPEOUT"), 0u);
    EXPECT_EQ(skipped.size(), 3u);
}
