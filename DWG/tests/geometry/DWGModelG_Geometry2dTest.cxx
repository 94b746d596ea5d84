// Plane tests, segments, bulge arcs and the 2D forms of arcs and ellipses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <ElCLib.hxx>
#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <gp_Circ2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Vertex2D.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

gp_Pnt2d Start(const ModelData_Curve2d& c)
{
    return c.Value(c.UMin());
}

gp_Pnt2d End(const ModelData_Curve2d& c)
{
    return c.Value(c.UMax());
}

gp_Pnt2d Middle(const ModelData_Curve2d& c)
{
    return c.Value((c.UMin() + c.UMax()) / 2.0);
}

} // namespace

TEST(Geometry2dTest, IsFlatInXY)
{
    struct Case
    {
        DWGBase_Point3d point;
        DWGBase_Point3d normal;
        bool flat;
    };
    const Case cases[] = {
        {{0, 0, 9e-6}, {0, 0, -1}, true},
        {{0, 0, 1e-5}, {0, 0, 1}, false},
        {{0, 0, 0}, {1e-7, 0, 1}, false},
        {{0, 0, 0}, {0, -1e-7, 1}, false},
        {{5, 6, -9e-6}, {9e-8, -9e-8, 1}, true},
        {{0, 0, kNaN}, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFlatInXY(c.point, c.normal), c.flat)
            << c.point.z << " / " << c.normal.x << ", " << c.normal.y;
    }
}

TEST(Geometry2dTest, MakeSegment2d)
{
    EXPECT_TRUE(MakeSegment2d(gp_XY(0, 0), gp_XY(5e-8, 0)).IsNull());
    EXPECT_TRUE(MakeSegment2d(gp_XY(1, 1), gp_XY(1, 1)).IsNull());
    EXPECT_TRUE(MakeSegment2d(gp_XY(0, 0), gp_XY(kNaN, 0)).IsNull());
    EXPECT_TRUE(MakeSegment2d(gp_XY(kNaN, 0), gp_XY(1, 0)).IsNull());
    const ModelData_TrimmedCurve2d segment = MakeSegment2d(gp_XY(0, 0), gp_XY(3, 4));
    ASSERT_FALSE(segment.IsNull());
    EXPECT_EQ(segment.BasisCurve().Type(), ModelData_Curve2d::Line);
    EXPECT_DOUBLE_EQ(segment.UMin(), 0.0);
    EXPECT_DOUBLE_EQ(segment.UMax(), 5.0);
    ExpectPoint(End(segment), 3, 4);
}

TEST(Geometry2dTest, MakeScaledSegment2d)
{
    const ModelData_TrimmedCurve2d plain = MakeScaledSegment2d(gp_XY(1, 0), gp_XY(2, 0), 10, 1 + 5e-8);
    ExpectPoint(Start(plain), 10, 0);
    ExpectPoint(End(plain), 20, 0);
    const ModelData_TrimmedCurve2d shortened = MakeScaledSegment2d(gp_XY(1, 0), gp_XY(3, 0), 10, 0.25);
    ExpectPoint(Start(shortened), 10, 0);
    ExpectPoint(End(shortened), 15, 0);
    EXPECT_TRUE(MakeScaledSegment2d(gp_XY(1, 0), gp_XY(3, 0), 10, 0).IsNull());
}

TEST(Geometry2dTest, MakeArcFromBulge)
{
    struct Case
    {
        double bulge;
        double midX, midY;
    };
    // A half circle turns counter-clockwise (below the chord) for bulge 1,
    // clockwise (above) for -1; bulge tan(π/8) is a quarter circle.
    const double q = std::tan(M_PI / 8.0);
    const Case cases[] = {
        {1.0, 1, -1},
        {-1.0, 1, 1},
        {q, 1, -(std::sqrt(2.0) - 1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulge);
        const ModelData_TrimmedCurve2d arc = MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), c.bulge, 1);
        ASSERT_FALSE(arc.IsNull());
        EXPECT_EQ(arc.BasisCurve().Type(), ModelData_Curve2d::Circle);
        ExpectPoint(Start(arc), 0, 0);
        ExpectPoint(End(arc), 2, 0);
        ExpectPoint(Middle(arc), c.midX, c.midY);
    }
    const ModelData_TrimmedCurve2d half = MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), 1, 1);
    const ModelData_Circle2d circle = ModelData_Circle2d::Cast(half.BasisCurve());
    ExpectPoint(gp_Pnt2d(circle.Position().Location().XY()), 1, 0);
    EXPECT_NEAR(circle.Radius(), 1.0, 1e-12);
    EXPECT_TRUE(circle.Position().IsDirect());
    // Scaled ends.
    const ModelData_TrimmedCurve2d scaled = MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), 1, 3);
    ExpectPoint(End(scaled), 6, 0);
    ExpectPoint(Middle(scaled), 3, -3);
    // No arc: coincident ends, non-finite values.
    EXPECT_TRUE(MakeArcFromBulge(gp_XY(1, 1), gp_XY(1, 1), 1, 1).IsNull());
    EXPECT_TRUE(MakeArcFromBulge(gp_XY(0, 0), gp_XY(kNaN, 0), 1, 1).IsNull());
    EXPECT_TRUE(MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), kNaN, 1).IsNull());
    // No arc: rounding puts the three points in a line (a vanishing bulge,
    // coordinates whose differences overflow).
    EXPECT_TRUE(MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), 1e-17, 1).IsNull());
    EXPECT_TRUE(MakeArcFromBulge(gp_XY(-1e308, 0), gp_XY(1e308, 1e308), 1, 1).IsNull());
    EXPECT_FALSE(MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), 1e-7, 1).IsNull());
}

// The segments and three-point arcs of the drawing are built without Open
// CASCADE's makers (their library is not loaded for a drawing), and must be
// the very curves those makers build: same basis, same sense, same
// parameters.
TEST(Geometry2dTest, SegmentsAndThreePointArcsAreTheCurvesOfOpenCascadesMakers)
{
    struct Case
    {
        gp_Pnt2d a, b, c;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, {-1, 0}},          // counter-clockwise half circle
        {{1, 0}, {0, -1}, {-1, 0}},         // clockwise half circle
        {{3, 1}, {2, 5}, {-4, 2.5}},        // more than half a turn
        {{0, 0}, {1, 1}, {2, 0}},           // clockwise
        {{0, 0}, {1, -1}, {2, 0}},          // counter-clockwise
        {{5, 5}, {5.0001, 5.3}, {5.2, 5.1}}, // a small circle far from the origin
        {{1e5, -2e5}, {1e5 + 3, -2e5 + 0.001}, {1e5 + 6, -2e5}}, // almost flat
        {{-7, 2}, {-7.5, 2.5}, {-7, 3}},    // a short arc
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << t.a.X() << "," << t.a.Y() << " " << t.b.X() << "," << t.b.Y() << " "
                                        << t.c.X() << "," << t.c.Y());
        const GCE2d_MakeArcOfCircle expected(t.a, t.b, t.c);
        ASSERT_TRUE(expected.IsDone());
        const Handle(Geom2d_TrimmedCurve) arc = DWGModelG_MakeArc(t.a, t.b, t.c);
        ASSERT_FALSE(arc.IsNull());
        const gp_Circ2d want = Handle(Geom2d_Circle)::DownCast(expected.Value()->BasisCurve())->Circ2d();
        const Handle(Geom2d_Circle) basis = Handle(Geom2d_Circle)::DownCast(arc->BasisCurve());
        ASSERT_FALSE(basis.IsNull());
        const gp_Circ2d got = basis->Circ2d();
        const double scale = 1e-12 * std::max(1.0, want.Location().XY().Modulus());
        EXPECT_NEAR(got.Location().X(), want.Location().X(), scale);
        EXPECT_NEAR(got.Location().Y(), want.Location().Y(), scale);
        EXPECT_NEAR(got.Radius(), want.Radius(), scale);
        EXPECT_EQ(got.IsDirect(), want.IsDirect());
        EXPECT_NEAR(got.XAxis().Direction().Angle(want.XAxis().Direction()), 0.0, 1e-9);
        EXPECT_NEAR(arc->FirstParameter(), expected.Value()->FirstParameter(), 1e-9);
        EXPECT_NEAR(arc->LastParameter(), expected.Value()->LastParameter(), 1e-9);
        // Through the middle point, between the ends.
        const double middle = ElCLib::Parameter(got, t.b);
        EXPECT_GT(middle, arc->FirstParameter());
        EXPECT_LT(middle, arc->LastParameter());

        const GCE2d_MakeSegment segment(t.a, t.c);
        const Handle(Geom2d_TrimmedCurve) mine = DWGModelG_MakeSegment(t.a, t.c);
        ASSERT_FALSE(mine.IsNull());
        const Handle(Geom2d_Line) line = Handle(Geom2d_Line)::DownCast(mine->BasisCurve());
        const Handle(Geom2d_Line) theirs = Handle(Geom2d_Line)::DownCast(segment.Value()->BasisCurve());
        ASSERT_FALSE(line.IsNull());
        EXPECT_TRUE(line->Location().IsEqual(theirs->Location(), 0.0));
        EXPECT_NEAR(line->Direction().Angle(theirs->Direction()), 0.0, 1e-15);
        EXPECT_DOUBLE_EQ(mine->FirstParameter(), segment.Value()->FirstParameter());
        EXPECT_DOUBLE_EQ(mine->LastParameter(), segment.Value()->LastParameter());
    }
    // No segment between meeting points, no arc through points on one line.
    EXPECT_TRUE(DWGModelG_MakeSegment(gp_Pnt2d(2, 3), gp_Pnt2d(2, 3)).IsNull());
    EXPECT_TRUE(DWGModelG_MakeSegment(gp_Pnt2d(kNaN, 3), gp_Pnt2d(2, 3)).IsNull());
    EXPECT_TRUE(DWGModelG_MakeArc(gp_Pnt2d(0, 0), gp_Pnt2d(1, 1), gp_Pnt2d(2, 2)).IsNull());
    EXPECT_TRUE(DWGModelG_MakeArc(gp_Pnt2d(0, 0), gp_Pnt2d(0, 0), gp_Pnt2d(2, 1)).IsNull());
}

TEST(Geometry2dTest, ScalePoints2d)
{
    DWGBase_Vector<DWGBase_Point3d> points = {{1, 2, 3}, {-4, 5, 6}};
    const auto scaled = ScalePoints2d(points, 10);
    ASSERT_EQ(scaled.size(), 2u);
    EXPECT_EQ(scaled[0], ModelData_Point2d(10, 20));
    EXPECT_EQ(scaled[1], ModelData_Point2d(-40, 50));
    EXPECT_TRUE(ScalePoints2d({}, 2).empty());
}

TEST(Geometry2dTest, ConvertArc2dFollowsTheExtrusion)
{
    auto arc = Base_MakeHandled<DWGSchema_Arc>();
    arc->center = {5, 0, 0};
    arc->radius = 1;
    arc->startAngle = 0;
    arc->endAngle = M_PI / 2;
    arc->extrusion = {0, 0, 1};
    const ModelData_Curve2d up = ConvertArc2d(*arc, 2);
    ASSERT_EQ(up.Type(), ModelData_Curve2d::Trimmed);
    ExpectPoint(Start(up), 12, 0);
    ExpectPoint(End(up), 10, 2);

    arc->extrusion = {0, 0, -1};
    const ModelData_Curve2d down = ConvertArc2d(*arc, 1);
    ASSERT_EQ(down.Type(), ModelData_Curve2d::Trimmed);
    ExpectPoint(Start(down), -6, 0);
    ExpectPoint(End(down), -5, 1);
    const ModelData_Circle2d circle = ModelData_Circle2d::Cast(ModelData_TrimmedCurve2d::Cast(down).BasisCurve());
    ExpectPoint(gp_Pnt2d(circle.Position().Location().XY()), -5, 0);
    EXPECT_FALSE(circle.Position().IsDirect()) << "a mirrored arc runs clockwise";
    // Clockwise: the middle lies at 45 degrees on the mirrored side.
    ExpectPoint(Middle(down), -5 - std::sqrt(0.5), std::sqrt(0.5));
}

TEST(Geometry2dTest, ConvertArc2dOfDegenerateArcsIsNull)
{
    struct Case
    {
        const char* what;
        double radius, start, end, cx;
    };
    const Case cases[] = {
        {"zero radius", 0, 0, 1, 0},       {"negative radius", -1, 0, 1, 0}, {"no sweep", 1, 1, 1, 0},
        {"NaN radius", kNaN, 0, 1, 0},     {"NaN angle", 1, kNaN, 1, 0},     {"NaN centre", 1, 0, 1, kNaN},
    };
    for (const Case& c : cases) {
        auto arc = Base_MakeHandled<DWGSchema_Arc>();
        arc->radius = c.radius;
        arc->startAngle = c.start;
        arc->endAngle = c.end;
        arc->center.x = c.cx;
        arc->extrusion = {0, 0, 1};
        EXPECT_TRUE(ConvertArc2d(*arc, 1).IsNull()) << c.what;
    }
    // A start angle above the end angle runs on through 2π.
    auto wrap = Base_MakeHandled<DWGSchema_Arc>();
    wrap->radius = 1;
    wrap->startAngle = 3 * M_PI / 2;
    wrap->endAngle = M_PI / 2;
    wrap->extrusion = {0, 0, 1};
    const ModelData_Curve2d right = ConvertArc2d(*wrap, 1);
    ASSERT_FALSE(right.IsNull());
    ExpectPoint(Middle(right), 1, 0);
}

TEST(Geometry2dTest, ConvertEllipse2dFullOrTrimmed)
{
    struct Case
    {
        double start, end;
        bool full;
    };
    const Case cases[] = {
        {0, 2 * M_PI, true},      {1, 1, true},  {0, M_PI, false},
        {1, 1 + 2 * M_PI, true},  {2, 1, false}, {0, 2 * M_PI - 1e-6, false},
    };
    for (const Case& c : cases) {
        Base_Handle<DWGSchema_Ellipse> ellipse;
        DWGSchema_Ellipse::Create(ellipse);
        ellipse->center = {1, 2, 0};
        ellipse->majorAxis = {3, 0, 0};
        ellipse->axisRatio = 0.5;
        ellipse->extrusion = {0, 0, 1};
        ellipse->startAngle = c.start;
        ellipse->endAngle = c.end;
        const ModelData_Curve2d curve = ConvertEllipse2d(*ellipse, 1);
        EXPECT_EQ(curve.Type(), c.full ? ModelData_Curve2d::Ellipse : ModelData_Curve2d::Trimmed)
            << c.start << " to " << c.end;
    }
}

TEST(Geometry2dTest, ConvertEllipse2dPlacementAndDownwardExtrusion)
{
    Base_Handle<DWGSchema_Ellipse> ellipse;
    DWGSchema_Ellipse::Create(ellipse);
    ellipse->center = {1, 2, 0};
    ellipse->majorAxis = {0, 3, 0};
    ellipse->axisRatio = 0.5;
    ellipse->extrusion = {0, 0, 1};
    ellipse->startAngle = 0;
    ellipse->endAngle = M_PI / 2;
    const ModelData_Curve2d up = ConvertEllipse2d(*ellipse, 2);
    ASSERT_EQ(up.Type(), ModelData_Curve2d::Trimmed);
    const ModelData_Ellipse2d basis = ModelData_Ellipse2d::Cast(ModelData_TrimmedCurve2d::Cast(up).BasisCurve());
    EXPECT_DOUBLE_EQ(basis.MajorRadius(), 6.0);
    EXPECT_DOUBLE_EQ(basis.MinorRadius(), 3.0);
    // From the end of the major axis, counter-clockwise to the minor axis.
    ExpectPoint(Start(up), 2, 10);
    ExpectPoint(End(up), -1, 4);

    // Seen from below the same parameters run clockwise: the ellipse is
    // stored in world coordinates, so it keeps its centre and axis.
    ellipse->extrusion = {0, 0, -1};
    const ModelData_Curve2d down = ConvertEllipse2d(*ellipse, 2);
    ASSERT_EQ(down.Type(), ModelData_Curve2d::Trimmed);
    EXPECT_DOUBLE_EQ(down.UMin(), M_PI / 2);
    EXPECT_DOUBLE_EQ(down.UMax(), M_PI);
    ExpectPoint(Start(down), 5, 4);
    ExpectPoint(End(down), 2, 10);
}

TEST(Geometry2dTest, ConvertEllipse2dOfDegenerateEllipsesIsNull)
{
    struct Case
    {
        const char* what;
        DWGBase_Point3d axis;
        double ratio;
        bool null;
    };
    const Case cases[] = {
        {"zero major axis", {0, 0, 5}, 0.5, true},
        {"ratio above 1", {1, 0, 0}, 1.5, true},
        {"ratio 0", {1, 0, 0}, 0, true},
        {"negative ratio", {1, 0, 0}, -0.5, true},
        {"NaN axis", {kNaN, 0, 0}, 0.5, true},
        {"NaN ratio", {1, 0, 0}, kNaN, true},
        {"ratio a rounding step above 1", {1, 0, 0}, 1 + 1e-12, false},
        {"circle", {1, 0, 0}, 1, false},
    };
    for (const Case& c : cases) {
        Base_Handle<DWGSchema_Ellipse> ellipse;
        DWGSchema_Ellipse::Create(ellipse);
        ellipse->majorAxis = c.axis;
        ellipse->axisRatio = c.ratio;
        ellipse->extrusion = {0, 0, 1};
        ellipse->endAngle = 2 * M_PI;
        EXPECT_EQ(ConvertEllipse2d(*ellipse, 1).IsNull(), c.null) << c.what;
    }
}

TEST(Geometry2dTest, Polyline2DVerticesKeepsOneEntryPerChild)
{
    auto polyline = Base_MakeHandled<DWGSchema_Polyline2D>();
    auto vertex = Base_MakeHandled<DWGSchema_Vertex2D>();
    auto line = Base_MakeHandled<DWGSchema_Line>();
    polyline->children = {vertex.get(), line.get(), vertex.get()};
    const auto vertices = Polyline2DVertices(*polyline);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[0], vertex.get());
    EXPECT_EQ(vertices[1], nullptr);
    EXPECT_EQ(vertices[2], vertex.get());
}

TEST(Geometry2dTest, Rotation2dTurnsCounterClockwiseAboutTheCentre)
{
    gp_Pnt2d p(2, 1);
    p.Transform(DWGModelG_Rotation2d(gp_Pnt2d(1, 1), M_PI / 2));
    ExpectPoint(p, 1, 2);
}
